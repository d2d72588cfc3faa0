/*
 * Runs the blocking probe on a worker thread and shares its state under one mutex. The worker
 * stores its answer, clears running_ and wakes the waiters.
 */
#include "game/shell/desktop/ConnectivityWatch.h"

#include "game/shell/desktop/ConnectivityProbe.h"

ConnectivityWatch::~ConnectivityWatch() {
    std::unique_lock lock(mutex_);
    stop(lock);
}

void ConnectivityWatch::stop(std::unique_lock<std::mutex>& lock) {
    if (!thread_.joinable()) return;
    cancel_ = true;
    std::thread finished = std::move(thread_);
    // The worker needs the mutex to finish, so joining it with the lock held would deadlock.
    lock.unlock();
    finished.join();
    lock.lock();
    cancel_ = false;
}

void ConnectivityWatch::probe(const std::string& baseUrl) {
    std::unique_lock lock(mutex_);
    if (running_ && service_ == baseUrl) return;
    // Needed even after a probe has ended: its thread stays joinable, and assigning over a
    // joinable thread terminates the program.
    stop(lock);
    if (service_ != baseUrl) answer_.reset();
    service_ = baseUrl;
    running_ = true;
    thread_ = std::thread([this, baseUrl] {
        const bool answers = webServiceAnswers(baseUrl, timeoutMs_, &cancel_);
        std::lock_guard done(mutex_);
        // A cancelled probe returns false without having learnt anything about the service.
        if (!cancel_) answer_ = answers;
        running_ = false;
        changed_.notify_all();
    });
}

std::string ConnectivityWatch::service() const {
    std::lock_guard lock(mutex_);
    return service_;
}

std::optional<bool> ConnectivityWatch::answer() const {
    std::lock_guard lock(mutex_);
    return answer_;
}

bool ConnectivityWatch::running() const {
    std::lock_guard lock(mutex_);
    return running_;
}

bool ConnectivityWatch::waitForAnswer(std::chrono::milliseconds most) const {
    std::unique_lock lock(mutex_);
    // With no answer and no probe running this returns false at once.
    return changed_.wait_for(lock, most, [this] { return answer_.has_value() || !running_; }) &&
           answer_.has_value();
}

bool ConnectivityWatch::waitUntilIdle(std::chrono::milliseconds most) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, most, [this] { return !running_; });
}
