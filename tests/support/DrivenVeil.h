#pragma once
// A headless `veil` process that reads its commands from a pipe, as a driver program runs it.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace veil_test {

class DrivenVeil {
public:
    // `extraArgs` follow the fixed ones; `inChild` runs in the child just before the program starts
    // (limits, redirections).
    explicit DrivenVeil(const std::string& dataDir, std::vector<std::string> extraArgs = {},
                        const std::function<void()>& inChild = {}) {
        static const std::string veil = VEIL_BINARY_DIR "/veil";
        std::vector<std::string> args = {veil, "--headless", "--data", dataDir, "--script", "-"};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[0], 0);
            ::close(fds[1]);
            if (inChild) inChild();
            ::execv(veil.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(fds[0]);
        in_ = fds[1];
    }
    ~DrivenVeil() {
        if (in_ >= 0) ::close(in_);
        if (pid_ > 0 && !waited_) ::waitpid(pid_, nullptr, 0);
    }
    DrivenVeil(const DrivenVeil&) = delete;
    DrivenVeil& operator=(const DrivenVeil&) = delete;

    bool started() const { return pid_ > 0 && in_ >= 0; }
    pid_t pid() const { return pid_; }
    bool send(const std::string& lines) {
        return ::write(in_, lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
    }
    void closeInput() {
        ::close(in_);
        in_ = -1;
    }
    // The raw wait status.
    int wait() {
        int raw = 0;
        ::waitpid(pid_, &raw, 0);
        waited_ = true;
        return raw;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    bool waited_ = false;
};

// Polls every millisecond, for up to 30 s.
inline bool waitForFile(const std::string& path) {
    for (int i = 0; i < 30000 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::filesystem::exists(path);
}

} // namespace veil_test
