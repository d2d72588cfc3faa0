/*
 * Runs one thread that accepts connections and one more per connection, which reads a request,
 * logs it, looks up the scripted reply and plays it out. One mutex guards the routes, counters and
 * log shared with the test's thread. One condition variable wakes the replies that are held,
 * delayed or hanging, both on release and on shutdown.
 */
#include "tests/engine/support/TestHttpServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace veil_test {

namespace {
void sendAll(int fd, const std::string& data) {
    std::size_t off = 0;
    while (off < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that
        // has gone away into an error return, where SIGPIPE would end the test process.
        ssize_t n = ::send(fd, data.data() + off, data.size() - off, MSG_NOSIGNAL);
        if (n <= 0) return;
        off += static_cast<std::size_t>(n);
    }
}
const char* reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}
} // namespace

void TestHttpServer::bypassProxies() {
    for (const char* name :
         {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
        ::unsetenv(name);
}

TestHttpServer::TestHttpServer() {
    bypassProxies();
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 64) != 0)
        throw std::runtime_error("test server: cannot listen on 127.0.0.1");
    // Binding to port 0 let the system choose, so the real port has to be asked for before url()
    // can be used.
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, since the thread uses the listening socket at once.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
    {
        // Set under the mutex so that a waiting thread cannot miss the change between testing its
        // condition and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    // Only the acceptor adds to connections_, so once it is joined the list can be walked without
    // the lock.
    acceptor_.join();
    for (auto& t : connections_)
        t.join();
    ::close(listenFd_);
}

void TestHttpServer::route(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier reply for the path. Requests already read keep the copy they took.
    routes_[path] = std::move(reply);
}

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int TestHttpServer::hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

std::string TestHttpServer::lastRequest(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = lastRequests_.find(path);
    return it == lastRequests_.end() ? std::string() : it->second;
}

void TestHttpServer::release(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        // The path stays in the list, so later held requests for it pass without waiting.
        released_.push_back(path);
    }
    stopped_.notify_all();
}

std::vector<TestHttpServer::LogEntry> TestHttpServer::log() const {
    std::lock_guard lock(mutex_);
    return log_;
}

void TestHttpServer::acceptLoop() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 20 ms limit lets the loop notice stopping_ even when nobody connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] { serve(fd); });
    }
}

void TestHttpServer::serve(int fd) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            ::close(fd);
            return;
        }
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // For "GET /a HTTP/1.1" start is 4 and the next space is at 6, giving "/a". A query string
    // stays part of the path, so a route must include it.
    std::size_t start = request.find(' ') + 1;
    std::string path = request.substr(start, request.find(' ', start) - start);
    Reply reply;
    std::size_t entry = 0;
    {
        std::unique_lock lock(mutex_);
        // An index, not a reference: other connections may grow the log while this one waits, but
        // entries are never removed.
        entry = log_.size();
        // Two requests served side by side may get starts 1 and 2 and ends 3 and 4; the second
        // started before the first ended, so they overlapped.
        log_.push_back(LogEntry{path, ++events_, 0});
        ++hits_[path];
        lastRequests_[path] = request.substr(0, request.find("\r\n\r\n") + 2);
        auto it = routes_.find(path);
        if (it != routes_.end())
            reply = it->second;
        else
            reply = Reply{404, "no such page", {}, 0, Kind::Normal};
        if (reply.kind == Kind::Hang) {
            // Waiting gives up the mutex, so other requests go on being served. The entry keeps
            // end 0.
            stopped_.wait(lock, [this] { return stopping_.load(); });
            ::close(fd);
            return;
        }
        if (reply.kind == Kind::Held) {
            stopped_.wait(lock, [&] {
                return stopping_.load() ||
                       std::find(released_.begin(), released_.end(), path) != released_.end();
            });
            if (stopping_) {
                ::close(fd);
                return;
            }
        }
        // Stopping cuts the delay short, but the reply is still sent.
        if (reply.delayMs > 0)
            stopped_.wait_for(lock, std::chrono::milliseconds(reply.delayMs),
                              [this] { return stopping_.load(); });
        // Marked before the first byte goes out: the client cannot have its answer any earlier.
        log_[entry].end = ++events_;
    }
    if (reply.kind == Kind::Reset) {
        linger l{1, 0}; // close with RST
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
        ::close(fd);
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n";
    if (reply.kind == Kind::Chunked) {
        head += "Transfer-Encoding: chunked\r\n\r\n";
        sendAll(fd, head);
        const std::size_t piece = 64 * 1024;
        for (std::size_t off = 0; off < reply.body.size(); off += piece) {
            std::string chunk = reply.body.substr(off, piece);
            char size[32];
            std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
            sendAll(fd, size + chunk + "\r\n");
        }
        sendAll(fd, "0\r\n\r\n");
    } else if (reply.kind == Kind::Truncated) {
        head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n";
        sendAll(fd, head + reply.body.substr(0, reply.body.size() / 2));
        ::close(fd);
        return;
    } else {
        head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n";
        sendAll(fd, head + reply.body);
    }
    ::shutdown(fd, SHUT_WR);
    // Reads until the client closes its side, because closing a socket with unread input can reset
    // the connection and lose the end of the reply.
    while (::recv(fd, buffer, sizeof buffer, 0) > 0) {
    }
    ::close(fd);
}

} // namespace veil_test
