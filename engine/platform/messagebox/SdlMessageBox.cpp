#include "engine/platform/messagebox/SdlMessageBox.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace eng {

// Shared with the thread, which may outlive the backend while a box waits for the player.
struct SdlMessageBox::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Shown> queue;
    bool stopping = false;

    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) return;
            Shown box = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, box.title.c_str(), box.message.c_str(),
                                         nullptr) != 0)
                log("message box: cannot show it: %s", SDL_GetError());
            lock.lock();
        }
    }
};

namespace {
// An SDL thread rather than a std::thread: SDL frees its per-thread data (the error text) only for
// threads it started itself.
int runWorker(void* data) {
    auto* worker = static_cast<std::shared_ptr<SdlMessageBox::Worker>*>(data);
    (*worker)->run();
    delete worker;
    return 0;
}
} // namespace

SdlMessageBox::SdlMessageBox() : worker_(std::make_shared<Worker>()) {
    auto* held = new std::shared_ptr<Worker>(worker_);
    if (SDL_Thread* thread = SDL_CreateThread(runWorker, "message-box", held)) {
        SDL_DetachThread(thread);
    } else {
        delete held;
        log("message box: cannot start its thread: %s", SDL_GetError());
    }
}

SdlMessageBox::~SdlMessageBox() {
    std::lock_guard lock(worker_->mutex);
    worker_->stopping = true;
    worker_->wake.notify_all();
}

void SdlMessageBox::show(const std::string& message, const std::string& title) {
    RecordingMessageBox::show(message, title);
    std::lock_guard lock(worker_->mutex);
    worker_->queue.push_back({message, title});
    worker_->wake.notify_all();
}

} // namespace eng
