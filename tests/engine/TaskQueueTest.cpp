/*
 * Checks the two promises of the queue that brings work to the main thread: tasks run in posting
 * order, and only inside drain. A drain handles the tasks already waiting and leaves those added
 * meanwhile for the next call.
 */
#include "engine/base/TaskQueue.h"

#include <gtest/gtest.h>
#include <thread>

using eng::TaskQueue;

TEST(TaskQueue, RunsTasksFromOtherThreadsInOrderOnDrain) {
    TaskQueue queue;
    std::vector<int> seen;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            queue.post([&seen, i] { seen.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(seen.empty()); // nothing runs before the main thread drains
    queue.drain();
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(seen[i], i);
}

TEST(TaskQueue, TaskPostedDuringDrainWaitsForTheNextOne) {
    TaskQueue queue;
    int runs = 0;
    // The task posts itself again on each run, so a drain that went on until the queue was empty
    // would never return. It captures itself by reference and must therefore outlive the queue's
    // use of it.
    std::function<void()> again = [&] {
        ++runs;
        queue.post(again);
    };
    queue.post(again);
    queue.drain();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(queue.empty());
    queue.drain();
    EXPECT_EQ(runs, 2);
}
