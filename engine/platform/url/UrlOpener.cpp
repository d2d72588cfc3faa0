/*
 * Checks a link and hands it to the one installed opener. openURL() turns away empty links and
 * those parseHttpUrl() rejects, and only then calls the virtual launch(), so a backend gets no
 * unchecked link from it. The recording backend appends the link to a list; the desktop one starts
 * a program and returns without waiting for it.
 */
#include "engine/platform/url/UrlOpener.h"

#include "engine/base/Log.h"
#include "engine/platform/http/HttpUrl.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace eng {

namespace {
std::unique_ptr<UrlOpener>& instance() {
    static std::unique_ptr<UrlOpener> current = std::make_unique<RecordingUrlOpener>();
    return current;
}
} // namespace

UrlOpener* UrlOpener::getInstance() {
    return instance().get();
}

void UrlOpener::setInstance(std::unique_ptr<UrlOpener> opener) {
    // A null opener puts a fresh recording one in place, which keeps getInstance() non-null. The
    // previous opener is destroyed here, so pointers to it obtained earlier dangle.
    instance() = opener ? std::move(opener) : std::make_unique<RecordingUrlOpener>();
}

bool UrlOpener::openURL(const std::string& url) {
    if (url.empty()) {
        log("url opener: empty link, nothing opened");
        return false;
    }
    if (!parseHttpUrl(url, kMaxLength)) {
        // Only the start of a refused link goes to the log.
        log("url opener: refused \"%.80s\" (only http and https links are opened)", url.c_str());
        return false;
    }
    return launch(url);
}

bool RecordingUrlOpener::launch(const std::string& url) {
    log("url opener: %s", url.c_str());
    opened_.push_back(url);
    return true;
}

bool XdgUrlOpener::launch(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::string program = program_;
    std::string argument = url;
    // argv needs writable char pointers, hence the two local copies.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value, not errno. Zero means the child was started; its exit
    // status is dropped.
    int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        log("url opener: cannot start %s: %s", program_.c_str(), std::strerror(error));
        return false;
    }
    // The opener hands the link to the browser and exits; collect it so no zombie stays behind.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace eng
