#pragma once
// The real HTTP client: libcurl transfers on one worker thread (a multi handle runs them side by
// side), completions handed to the main thread's task queue. Certificates are always verified; only
// http and https are spoken, also across redirects; body size, redirects and time are capped.
#include "engine/base/TaskQueue.h"
#include "engine/platform/http/HttpClient.h"

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class CurlHttpClient : public HttpClient {
public:
    // Completions are posted to mainQueue, which must outlive the client or stop being drained first.
    explicit CurlHttpClient(TaskQueue& mainQueue, HttpSettings settings = {});
    ~CurlHttpClient() override; // aborts running transfers; their completions never run

    RequestId send(HttpRequest request) override;
    void cancel(RequestId id) override;

    const HttpSettings& settings() const { return settings_; }

    struct Transfer; // one request in flight (the libcurl callbacks see it)

private:
    struct Shared;

    void run();
    void start(std::unique_ptr<Transfer> transfer);
    void finish(Transfer& transfer, int curlResult);
    void post(RequestId id, HttpRequest request, HttpResponse response);

    TaskQueue& queue_;
    const HttpSettings settings_;
    std::shared_ptr<Shared> shared_;
    void* multi_ = nullptr; // CURLM*

    std::mutex pendingMutex_;
    std::vector<std::unique_ptr<Transfer>> pending_;
    bool stopping_ = false;
    std::vector<std::unique_ptr<Transfer>> running_; // worker thread only
    std::thread worker_;
};

} // namespace eng
