/*
 * Answers requests without a network: send() parks them in pending_, and respond() or fail()
 * passes a response to deliver(), which moves the id to queued_ and posts the completion. An id
 * sits in one of the two containers at most, so a second answer finds nothing. There is no lock,
 * so calls and queue tasks belong on one thread.
 */
#include "engine/platform/http/FakeHttpClient.h"

#include <memory>

namespace eng {

HttpClient::RequestId FakeHttpClient::send(HttpRequest request) {
    RequestId id = nextId_++;
    sent_.push_back({id, request.url, request.tag});
    if (!isAcceptedUrl(request.url)) {
        // Parked first, because deliver() answers only ids it finds in pending_.
        pending_.emplace(id, request);
        deliver(id, refusedResponse(request));
        return id;
    }
    pending_.emplace(id, std::move(request));
    return id;
}

void FakeHttpClient::cancel(RequestId id) {
    pending_.erase(id);
    queued_.erase(id);
}

std::vector<HttpClient::RequestId> FakeHttpClient::pending() const {
    std::vector<RequestId> ids;
    for (const auto& [id, request] : pending_)
        ids.push_back(id);
    return ids;
}

bool FakeHttpClient::respond(RequestId id, long code, std::string body) {
    HttpResponse response;
    response.responseCode = code;
    response.succeed = code >= 200 && code < 300;
    // Code 404 gives "HTTP status 404", and the body is still delivered.
    if (!response.succeed) response.errorBuffer = "HTTP status " + std::to_string(code);
    response.body.assign(body.begin(), body.end());
    return deliver(id, std::move(response));
}

bool FakeHttpClient::fail(RequestId id, std::string errorText) {
    HttpResponse response;
    response.errorBuffer = std::move(errorText);
    return deliver(id, std::move(response));
}

bool FakeHttpClient::deliver(RequestId id, HttpResponse response) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return false;
    auto request = std::make_shared<HttpRequest>(std::move(it->second));
    pending_.erase(it);
    response.url = request->url;
    response.tag = request->tag;
    queued_.insert(id);
    queue_.post([this, id, request, response = std::move(response)] {
        if (queued_.erase(id) == 0) return; // cancelled after the answer
        complete(this, *request, response);
    });
    return true;
}

} // namespace eng
