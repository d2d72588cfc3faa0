#pragma once
// Which thread is the main one, and its task queue. The host binds them once at start-up (on the main
// thread); platform services use them to hand work from other threads to the main thread.
#include "engine/base/TaskQueue.h"

namespace eng {

namespace MainThread {

// Binds the calling thread as the main thread, with the queue the director drains; nullptr unbinds.
// Binding a queue hands it, in order, every task posted while none was bound.
void bind(TaskQueue* queue);
// True on the bound main thread, and on every thread while nothing is bound.
bool isCurrent();
// Hands the task to the main thread's queue. While nothing is bound it waits for the next bind: a
// native may be called any time after the library is loaded, before any host exists.
void post(TaskQueue::Task task);

} // namespace MainThread

} // namespace eng
