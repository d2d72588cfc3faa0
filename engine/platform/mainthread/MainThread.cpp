/*
 * Keeps the bound queue, the id of the thread that bound it and the tasks that came too early, all
 * under one mutex.
 */
#include "engine/platform/mainthread/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

namespace eng::MainThread {

namespace {
std::mutex mutex;
TaskQueue* boundQueue = nullptr;
std::thread::id boundThread;
std::vector<TaskQueue::Task> waiting; // posted while nothing was bound
} // namespace

void bind(TaskQueue* queue) {
    std::lock_guard lock(mutex);
    boundQueue = queue;
    boundThread = queue ? std::this_thread::get_id() : std::thread::id();
    if (!queue) return;
    // Still under the lock, so a post from another thread cannot slip in ahead of the tasks that
    // waited longer.
    for (TaskQueue::Task& task : waiting)
        queue->post(std::move(task));
    waiting.clear();
}

bool isCurrent() {
    std::lock_guard lock(mutex);
    return !boundQueue || boundThread == std::this_thread::get_id();
}

void post(TaskQueue::Task task) {
    std::lock_guard lock(mutex);
    if (boundQueue)
        boundQueue->post(std::move(task));
    else
        waiting.push_back(std::move(task));
}

} // namespace eng::MainThread
