#pragma once
// The HTTP client of tests: it records every request and lets the test answer them in any order at
// any time. Answers are delivered through the main-thread queue like the real client's, and cancelled
// requests or requests whose owner has gone get nothing. It must outlive the queue's next drain.
#include "engine/base/TaskQueue.h"
#include "engine/platform/http/HttpClient.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

class FakeHttpClient : public HttpClient {
public:
    explicit FakeHttpClient(TaskQueue& mainQueue) : queue_(mainQueue) {}

    RequestId send(HttpRequest request) override;
    void cancel(RequestId id) override;

    struct Sent {
        RequestId id;
        std::string url;
        std::string tag;
    };
    // Every request in the order sent, answered or not.
    const std::vector<Sent>& sent() const { return sent_; }
    // Requests not yet answered or cancelled, oldest first.
    std::vector<RequestId> pending() const;

    // Queues the answer of a pending request (false when it is not pending).
    bool respond(RequestId id, long code, std::string body);
    bool fail(RequestId id, std::string errorText);

private:
    bool deliver(RequestId id, HttpResponse response);

    TaskQueue& queue_;
    RequestId nextId_ = 1;
    std::vector<Sent> sent_;
    std::map<RequestId, HttpRequest> pending_;
    std::set<RequestId> queued_; // answered, completion waiting in the queue
};

} // namespace eng
