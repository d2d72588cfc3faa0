#pragma once
// Files that would hold a reader in place of a file the game keeps: a FIFO (opening it for reading waits
// for a writer) and a link to /dev/zero (it never ends), a folder and a file beyond the read limit.
#include "engine/platform/files/FileUtils.h"

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace veil_test {

enum class Unreadable { Fifo, LinkToDevZero, Folder, Oversized };

struct UnreadableCase {
    const char* name;
    Unreadable kind;
};

inline const std::vector<UnreadableCase>& unreadableCases() {
    static const std::vector<UnreadableCase> cases = {{"a FIFO", Unreadable::Fifo},
                                                      {"a link to /dev/zero", Unreadable::LinkToDevZero},
                                                      {"a folder", Unreadable::Folder},
                                                      {"an oversized file", Unreadable::Oversized}};
    return cases;
}

// Puts that kind of file at path (replacing what is there). The oversized one is sparse: no disk is used.
inline bool placeUnreadable(const std::filesystem::path& path, Unreadable kind) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    switch (kind) {
    case Unreadable::Fifo:
        return ::mkfifo(path.c_str(), 0644) == 0;
    case Unreadable::LinkToDevZero:
        std::filesystem::create_symlink("/dev/zero", path, ec);
        return !ec;
    case Unreadable::Folder:
        return std::filesystem::create_directory(path, ec);
    case Unreadable::Oversized: {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool sized = fd >= 0 && ::ftruncate(fd, off_t(eng::FileUtils::kMaxReadBytes) + 1) == 0;
        if (fd >= 0) ::close(fd);
        return sized;
    }
    }
    return false;
}

// Frees a reader stuck in open() of a FIFO after a while, so that a regression fails its test instead of
// hanging it. rescued() says whether a reader had to be freed.
class FifoRescue {
public:
    explicit FifoRescue(std::filesystem::path fifo, std::chrono::seconds after = std::chrono::seconds(10))
        : fifo_(std::move(fifo)), thread_([this, after] {
              std::unique_lock lock(mutex_);
              if (stopped_.wait_for(lock, after, [this] { return stop_; })) return;
              // A reader is waiting in open(): a writer that comes and goes lets it read an empty file.
              const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0) {
                  rescued_ = true;
                  ::close(fd);
              }
          }) {}
    ~FifoRescue() { stop(); }
    bool rescued() {
        stop();
        return rescued_;
    }

private:
    void stop() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        stopped_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    std::filesystem::path fifo_;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    bool rescued_ = false;
    std::thread thread_;
};

} // namespace veil_test
