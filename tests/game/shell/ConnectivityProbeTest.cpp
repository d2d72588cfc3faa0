#include "game/shell/ConnectivityProbe.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// A listening loopback socket on a free port; connections queue in the backlog.
struct Listener {
    int fd = -1;
    int port = 0;
    Listener() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd, 4);
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ~Listener() { close(fd); }
};
} // namespace

TEST(ConnectivityProbe, AnswersWhenTheServiceListensAndNotOtherwise) {
    int closedPort;
    {
        Listener listener;
        EXPECT_TRUE(webServiceAnswers("http://127.0.0.1:" + std::to_string(listener.port)));
        closedPort = listener.port;
    }
    EXPECT_FALSE(webServiceAnswers("http://127.0.0.1:" + std::to_string(closedPort)));
    EXPECT_FALSE(webServiceAnswers("ftp://127.0.0.1:21"));
}
