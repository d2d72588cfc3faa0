#pragma once
// printf-style logging through one replaceable sink. Lines keep exactly the text they were given; the
// default sink writes each to stderr followed by a line break. Safe from any thread.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

struct LogLine {
    std::string tag; // empty for the engine's own log
    std::string text;
};

using LogSink = std::function<void(const LogLine&)>;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWithTag(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Installs a sink and returns the previous one; an empty sink restores the default.
LogSink setLogSink(LogSink sink);

// Collects every line logged during its lifetime (tests read them back), then restores the old sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    std::vector<std::string> texts() const;
    bool contains(const std::string& text) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    LogSink previous_;
};

} // namespace eng
