#pragma once
// Pictures decoded and premultiplied on worker threads: a scene's build only reads its files and lays its
// sprites out, and the pixels are waited for where they are first needed (the upload, on the main thread).
#include "engine/render/PixelBox.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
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
        bool wait(std::vector<std::uint8_t>& premultiplied, PixelBox& visible, std::string& error);
        bool finished() const;
        // The size of the pixels made, once finished; 0 x 0 when the bytes were no picture.
        void size(int& width, int& height) const;

    private:
        friend class PictureDecoder;
        mutable std::mutex mutex_;
        std::condition_variable ended_;
        bool finished_ = false;
        std::vector<std::uint8_t> bytes_;
        std::vector<std::uint8_t> pixels_;
        int width_ = 0, height_ = 0;
        int maxWidth_ = 0, maxHeight_ = 0;
        std::function<void(std::shared_ptr<Job>)> whenEnded_;
        PixelBox visible_;
        std::string error_;
    };

    static PictureDecoder& getInstance();
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues the file's bytes; the pixels come out as RGBA, premultiplied, the top row first, with their
    // visible box.
    std::shared_ptr<Job> decode(std::vector<std::uint8_t> bytes);
    // The same for a picture shown at most maxWidth x maxHeight pixels: a larger one is scaled down to fit
    // (keeping its shape) once, here, so that only what is shown is kept. ended runs on the worker with the
    // job as soon as it has finished: hand it to the main thread.
    using Ended = std::function<void(std::shared_ptr<Job>)>;
    std::shared_ptr<Job> decode(std::vector<std::uint8_t> bytes, int maxWidth, int maxHeight, Ended ended);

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
