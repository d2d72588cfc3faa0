/*
 * Keeps one queue and the thread that bound it under a mutex. While no queue is bound, every
 * thread counts as the main one and post() drops its task and returns false.
 */
#include "engine/platform/MainThread.h"

#include <mutex>
#include <thread>

namespace eng::MainThread {

namespace {
std::mutex mutex;
TaskQueue* boundQueue = nullptr;
std::thread::id boundThread;
} // namespace

void bind(TaskQueue* queue) {
    std::lock_guard lock(mutex);
    boundQueue = queue;
    boundThread = queue ? std::this_thread::get_id() : std::thread::id();
}

bool isCurrent() {
    std::lock_guard lock(mutex);
    return !boundQueue || boundThread == std::this_thread::get_id();
}

bool post(TaskQueue::Task task) {
    std::lock_guard lock(mutex);
    if (!boundQueue) return false;
    boundQueue->post(std::move(task));
    return true;
}

} // namespace eng::MainThread
