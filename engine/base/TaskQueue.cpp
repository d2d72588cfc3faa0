/*
 * Collects tasks under a mutex and runs them in posting order on the thread that calls drain().
 * They run unlocked, so a task may post another, which waits for the next drain.
 */
#include "engine/base/TaskQueue.h"

namespace eng {

void TaskQueue::post(Task task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void TaskQueue::drain() {
    std::vector<Task> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
    }
    for (auto& task : batch)
        task();
}

void TaskQueue::clear() {
    // Outlives the lock, so destroying the tasks cannot deadlock if a destructor posts.
    std::vector<Task> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(tasks_);
    }
}

bool TaskQueue::empty() const {
    std::lock_guard lock(mutex_);
    return tasks_.empty();
}

} // namespace eng
