/*
 * Decodes pictures on a few worker threads and hands back premultiplied pixels. A caller queues
 * encoded bytes and gets a shared Job; a worker takes it from the queue, decodes, premultiplies,
 * optionally scales, and publishes the result in the Job. The decoder's mutex guards the queue and
 * the stop flag, while each Job has its own mutex and condition for its result.
 */
#include "engine/render/PictureDecoder.h"

#include "engine/render/Image.h"
#include "engine/render/PictureScale.h"

#include <algorithm>

namespace eng {

// Adding 127 rounds to nearest: colour 5 at alpha 128 is 640 / 255 = 2.51 and becomes 3, where
// plain division gives 2. Alpha 255 leaves colours unchanged.
void premultiplyAlpha(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        for (std::size_t k = 0; k < 3; ++k)
            rgba[i + k] = static_cast<std::uint8_t>((rgba[i + k] * a + 127) / 255);
    }
}

// Blocks until a worker has finished the job. The pixels are moved out, so only the first call
// receives them.
bool PictureDecoder::Job::wait(std::vector<std::uint8_t>& premultiplied, PixelBox& visible,
                               std::string& error) {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return finished_; });
    premultiplied = std::move(pixels_);
    visible = visible_;
    error = error_;
    return error_.empty();
}

bool PictureDecoder::Job::finished() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

void PictureDecoder::Job::size(int& width, int& height) const {
    std::lock_guard lock(mutex_);
    width = width_;
    height = height_;
}

PictureDecoder& PictureDecoder::getInstance() {
    static PictureDecoder decoder;
    return decoder;
}

PictureDecoder::PictureDecoder() {
    // A scene's build asks for dozens of pictures at once; at most four workers, so that the software
    // renderer's own threads keep the other cores.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // hardware_concurrency may return 0; raising it to 1 first keeps the subtraction from
    // wrapping. 1 or 2 cores give one worker, 8 give four.
    const unsigned count = std::clamp(cores - 1, 1u, 4u);
    for (unsigned i = 0; i < count; ++i)
        workers_.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so a worker about to sleep cannot miss the wake-up. A job already
        // running is finished before join returns.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::decode(std::vector<std::uint8_t> bytes) {
    return decode(std::move(bytes), 0, 0, {});
}

// The job is filled in before it is queued, as a worker may take it at once. The callback runs on
// that worker's thread, after the result is published.
std::shared_ptr<PictureDecoder::Job> PictureDecoder::decode(std::vector<std::uint8_t> bytes, int maxWidth,
                                                            int maxHeight, Ended ended) {
    auto job = std::make_shared<Job>();
    job->bytes_ = std::move(bytes);
    job->maxWidth_ = maxWidth;
    job->maxHeight_ = maxHeight;
    job->whenEnded_ = std::move(ended);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(job);
    }
    wake_.notify_one();
    return job;
}

void PictureDecoder::work() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Jobs still queued at exit are dropped; whoever waits for one has already gone.
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs without the queue's lock, so other workers and callers of decode are not held up.
        run(*job);
        // Set before the job was queued and read by this worker alone.
        if (auto ended = std::move(job->whenEnded_)) ended(std::move(job));
    }
}

void PictureDecoder::run(Job& job) {
    Image image;
    std::string error;
    std::vector<std::uint8_t> pixels;
    PixelBox visible;
    int width = 0, height = 0;
    if (image.initWithData(job.bytes_.data(), job.bytes_.size(), &error)) {
        width = image.getWidth(), height = image.getHeight();
        pixels = image.takeData();
        // Done before scaling, so that blending neighbours does not bring in the colour of clear
        // pixels.
        premultiplyAlpha(pixels);
        if (job.maxWidth_ > 0 && job.maxHeight_ > 0)
            scaleDownToFit(pixels, width, height, job.maxWidth_, job.maxHeight_);
        visible = visibleBox(pixels, width, height);
    }
    {
        std::lock_guard lock(job.mutex_);
        job.bytes_.clear();
        job.bytes_.shrink_to_fit();
        job.width_ = width;
        job.height_ = height;
        job.pixels_ = std::move(pixels);
        job.visible_ = visible;
        job.error_ = error;
        // Set under the same lock as the results, so whoever sees it true sees all of them.
        job.finished_ = true;
    }
    job.ended_.notify_all();
}

} // namespace eng
