#pragma once
// A listening loopback TCP socket on a free port: enough for "the web service answers". Connections
// wait in the backlog; nothing is ever read. With its backlog filled, further connects hang: a service
// that resolves but does not answer.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace veil_test {

class LoopbackListener {
public:
    explicit LoopbackListener(int backlog = 16) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd_, backlog);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~LoopbackListener() {
        for (int client : clients_)
            close(client);
        close(fd_);
    }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    // Connects clients until one is left waiting: the accept queue is then full. True when it is.
    bool fillBacklog() {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port_));
        for (int i = 0; i < 64; ++i) {
            const int client = socket(AF_INET, SOCK_STREAM, 0);
            fcntl(client, F_SETFL, O_NONBLOCK);
            clients_.push_back(client);
            if (connect(client, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) continue;
            pollfd p{client, POLLOUT, 0};
            if (poll(&p, 1, 200) == 0) return true; // still connecting
        }
        return false;
    }

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> clients_;
};

} // namespace veil_test
