/*
 * Writes each line to stderr and to an optional sink, under one lock that gives both the same
 * order.
 */
#include "engine/platform/PlatformLog.h"

#include <cstdio>
#include <mutex>

namespace eng {

namespace {
std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}
std::function<void(const std::string&)>& sink() {
    static std::function<void(const std::string&)> current;
    return current;
}
} // namespace

void platformLog(const std::string& line) {
    std::lock_guard lock(sinkMutex());
    std::fprintf(stderr, "%s\n", line.c_str());
    // The sink runs with the mutex held, and the mutex is not recursive, so a sink must not call
    // either function here.
    if (sink()) sink()(line);
}

void setPlatformLogSink(std::function<void(const std::string&)> newSink) {
    std::lock_guard lock(sinkMutex());
    sink() = std::move(newSink);
}

} // namespace eng
