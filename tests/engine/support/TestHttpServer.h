#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 with a port chosen by the system, for the HTTP client tests.
// Each path answers with a scripted reply; a connection serves one request and closes.
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace veil_test {

class TestHttpServer {
public:
    enum class Kind {
        Normal,    // status, headers and body, with Content-Length
        Chunked,   // body sent with chunked encoding (no length announced up front)
        Reset,     // read the request, then reset the connection without answering
        Hang,      // read the request, then never answer
        Truncated, // announce the whole body's length, send half of it, then close
        Held,      // answer as Normal once release() names the path (or never, if the server stops first)
    };
    // One request in the order the server read it; `start` and `end` count the server's events (a
    // request read, an answer begun), so two requests overlapped when one started before the other ended.
    struct LogEntry {
        std::string path;
        int start = 0;
        int end = 0; // 0 while unanswered
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        int delayMs = 0; // before the answer starts
        Kind kind = Kind::Normal;
    };

    TestHttpServer(); // also bypasses proxies
    // Proxy settings of the environment would send loopback requests elsewhere; tests drop them.
    static void bypassProxies();
    ~TestHttpServer();

    void route(const std::string& path, Reply reply);
    int port() const { return port_; }
    std::string url(const std::string& path) const;
    int hits(const std::string& path) const;
    // The request line and headers (each ending in CRLF) of the last request for the path; empty if none.
    std::string lastRequest(const std::string& path) const;
    // Lets the held replies of the path (waiting now or to come) answer.
    void release(const std::string& path);
    // Every request so far, in the order read.
    std::vector<LogEntry> log() const;

private:
    void acceptLoop();
    void serve(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    std::map<std::string, Reply> routes_;
    std::map<std::string, int> hits_;
    std::map<std::string, std::string> lastRequests_;
    std::vector<std::string> released_;
    std::vector<LogEntry> log_;
    int events_ = 0;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

} // namespace veil_test
