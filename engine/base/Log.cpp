/*
 * Formats a message into a LogLine and passes it to the installed sink, or to stderr when there is
 * none. The sink is shared state behind one mutex. LogCapture swaps in a sink that appends to its
 * own list, guarded by its own mutex, and puts the previous one back when destroyed, so nested
 * captures must end in reverse order.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace eng {
namespace {

std::mutex& sinkMutex() {
    // Created on first use, so logging also works from static initialisers in other files.
    static std::mutex mutex;
    return mutex;
}

LogSink& sinkSlot() {
    static LogSink sink;
    return sink;
}

void writeDefault(const LogLine& line) {
    if (line.tag.empty())
        std::fprintf(stderr, "%s\n", line.text.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", line.tag.c_str(), line.text.c_str());
}

std::string format(const char* fmt, va_list args) {
    va_list copy;
    // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
    // second pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    // Negative means a formatting error and zero an empty message; both give an empty text.
    if (n <= 0) return {};
    std::string text(static_cast<std::size_t>(n), '\0');
    std::vsnprintf(text.data(), text.size() + 1, fmt, args);
    return text;
}

void emit(LogLine line) {
    LogSink sink;
    {
        std::lock_guard lock(sinkMutex());
        // Copied so that the call below runs without the lock; a sink may then log or replace the
        // sink without deadlocking.
        sink = sinkSlot();
    }
    if (sink)
        sink(line);
    else
        writeDefault(line);
}

} // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    emit({"", std::move(text)});
}

void logWithTag(const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    emit({tag ? tag : "", std::move(text)});
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard lock(sinkMutex());
    std::swap(sinkSlot(), sink);
    return sink;
}

LogCapture::LogCapture() {
    previous_ = setLogSink([this](const LogLine& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    });
}

LogCapture::~LogCapture() {
    setLogSink(std::move(previous_));
}

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& l : lines_)
        out.push_back(l.text);
    return out;
}

bool LogCapture::contains(const std::string& text) const {
    std::lock_guard lock(mutex_);
    // Matches a whole line's text, not a part of it.
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

} // namespace eng
