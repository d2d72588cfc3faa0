#pragma once
// A queue of tasks that other threads hand to the main thread. The director drains it at the start of
// every frame, so game state is only ever touched on the main thread.
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class TaskQueue {
public:
    using Task = std::function<void()>;

    // Safe from any thread.
    void post(Task task);

    // Main thread only: runs every task posted before the call, in order. Tasks posted while it runs
    // wait for the next drain, so a task that re-posts itself cannot stall a frame.
    void drain();

    bool empty() const;
    // Drops every waiting task without running it.
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
};

} // namespace eng
