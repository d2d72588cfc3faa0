/*
 * Shows message boxes from a detached thread, so that show() returns at once although SDL's call
 * blocks until the player closes the box. Boxes pass through a queue and appear one at a time, in
 * the order of the calls. The thread holds its own reference to the worker.
 */
#include "engine/platform/SdlMessageBox.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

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
            // Tested before the queue, so boxes still waiting when the backend goes are dropped.
            if (stopping) return;
            Shown box = std::move(queue.front());
            queue.pop_front();
            // Released while the box is open; otherwise show() and the destructor would block
            // until the player answered.
            lock.unlock();
            if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, box.title.c_str(), box.message.c_str(),
                                         nullptr) != 0)
                log("message box: cannot show it: %s", SDL_GetError());
            lock.lock();
        }
    }
};

SdlMessageBox::SdlMessageBox() : worker_(std::make_shared<Worker>()) {
    std::thread([worker = worker_] { worker->run(); }).detach();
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
