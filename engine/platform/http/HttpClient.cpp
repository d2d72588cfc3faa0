/*
 * Holds the shared client and the steps both backends use: the URL check, the ready-made failure
 * for a refused URL, and the owner check made just before a callback runs.
 */
#include "engine/platform/http/HttpClient.h"

#include "engine/platform/http/HttpUrl.h"

namespace eng {

namespace {
std::unique_ptr<HttpClient>& instance() {
    static std::unique_ptr<HttpClient> current;
    return current;
}
} // namespace

HttpClient* HttpClient::getInstance() {
    return instance().get();
}
void HttpClient::setInstance(std::unique_ptr<HttpClient> client) {
    instance() = std::move(client);
}
void HttpClient::destroyInstance() {
    instance().reset();
}

bool HttpClient::isAcceptedUrl(const std::string& url) {
    return parseHttpUrl(url, kMaxUrlLength);
}

void HttpClient::complete(HttpClient* client, const HttpRequest& request, const HttpResponse& response) {
    // hasOwner is tested first because an unset weak_ptr also counts as expired, which would
    // silence every request sent without an owner.
    if (request.hasOwner && request.owner.expired()) return;
    if (request.callback) request.callback(client, response);
}

HttpResponse HttpClient::refusedResponse(const HttpRequest& request) {
    HttpResponse response;
    response.url = request.url;
    response.tag = request.tag;
    response.errorBuffer = "refused: only absolute http and https URLs are fetched";
    return response;
}

} // namespace eng
