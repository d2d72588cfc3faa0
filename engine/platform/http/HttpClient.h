#pragma once
// HTTP GET requests whose completions run on the main thread. The interface has two backends:
// CurlHttpClient (libcurl on a worker thread) and FakeHttpClient (tests answer requests by hand).
//
// A completion is never delivered for a cancelled request, nor when the request's owner has gone:
// an object that sends requests keeps an HttpOwner member and passes its token, so a node removed
// while its request ran is never called back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class HttpClient;

struct HttpResponse {
    long responseCode = 0;   // HTTP status, 0 when no answer came
    bool succeed = false;    // transfer completed and the status is 2xx
    std::string errorBuffer; // why it failed, empty on success
    bool overCap = false;    // the body grew past the client's cap and was dropped (succeed is false)
    std::vector<char> body;
    std::string url; // as requested
    std::string tag;
};

using HttpCallback = std::function<void(HttpClient* client, const HttpResponse& response)>;

// Held by whatever sends requests; its destruction cuts off their completions.
class HttpOwner {
public:
    HttpOwner() : alive_(std::make_shared<char>(0)) {}
    HttpOwner(const HttpOwner&) : HttpOwner() {} // a copy is a new owner
    HttpOwner& operator=(const HttpOwner&) { return *this; }
    std::weak_ptr<const void> token() const { return alive_; }

private:
    std::shared_ptr<const void> alive_;
};

struct HttpRequest {
    std::string url;
    std::string tag;
    HttpCallback callback;
    // Set through setOwner: the completion is dropped once the owner is destroyed.
    std::weak_ptr<const void> owner;
    bool hasOwner = false;

    void setOwner(const HttpOwner& o) {
        owner = o.token();
        hasOwner = true;
    }
};

// Limits and trust settings of a client.
struct HttpSettings {
    long connectTimeoutMs = 30000;
    long totalTimeoutMs = 60000;
    std::size_t maxBodyBytes = 16 * 1024 * 1024;
    long maxRedirects = 5;
    std::string caFile;    // extra trust anchors (tests); empty = the system's store
    std::string userAgent; // sent as User-Agent; empty = no such header
};

class HttpClient {
public:
    using RequestId = std::uint64_t;

    virtual ~HttpClient() = default;

    // Starts the request; its completion runs later on the main thread. URLs other than absolute
    // http and https ones are refused: their completion reports failure.
    virtual RequestId send(HttpRequest request) = 0;
    // The completion of that request will not run. Unknown or finished ids are ignored.
    virtual void cancel(RequestId id) = 0;

    // The shared client the game uses; the host installs one. nullptr until then.
    static HttpClient* getInstance();
    static void setInstance(std::unique_ptr<HttpClient> client);
    static void destroyInstance();

    // "http://" or "https://" (any letter case), a host, no spaces or control bytes, bounded length.
    static bool isAcceptedUrl(const std::string& url);
    static constexpr std::size_t kMaxUrlLength = 8192;

protected:
    // Runs the request's completion unless its owner has gone. Main thread.
    static void complete(HttpClient* client, const HttpRequest& request, const HttpResponse& response);
    static HttpResponse refusedResponse(const HttpRequest& request);
};

} // namespace eng
