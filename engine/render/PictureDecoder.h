#pragma once
// Pictures decoded and premultiplied on worker threads: a scene's build only reads its files and lays its
// sprites out, and the pixels are waited for where they are first needed (the upload, on the main thread).
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

// Premultiplies straight-alpha RGBA in place: every blend downstream works on (c * a, a).
void premultiplyAlpha(std::vector<std::uint8_t>& rgba);

class PictureDecoder {
public:
    // One picture on its way: shared by the decoder and the texture that waits for it, so either may go
    // first.
    class Job {
    public:
        // Blocks until the decode has ended; false (with the reason) when the bytes were no picture.
        bool wait(std::vector<std::uint8_t>& premultiplied, std::string& error);
        bool finished() const;

    private:
        friend class PictureDecoder;
        mutable std::mutex mutex_;
        std::condition_variable ended_;
        bool finished_ = false;
        std::vector<std::uint8_t> bytes_;
        std::vector<std::uint8_t> pixels_;
        std::string error_;
    };

    static PictureDecoder& getInstance();
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues the file's bytes; the pixels come out as RGBA, premultiplied, the top row first.
    std::shared_ptr<Job> decode(std::vector<std::uint8_t> bytes);

private:
    PictureDecoder();
    void work();
    static void run(Job& job);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace eng
