#include "engine/host/ScriptSource.h"

#include "engine/host/ScriptCommand.h"
#include "engine/platform/files/FileUtils.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <sstream>
#include <thread>

namespace eng {
namespace {

// The largest script file read: a script of hand-written or generated moves takes kilobytes.
constexpr std::size_t kMaxScriptBytes = 4u << 20;

// One line without its newline, like std::getline, but never more than one character past the longest
// line a script may hold: that much is enough for the parse to refuse it, and a stream without a newline
// (/dev/zero) cannot fill the memory.
bool readScriptLine(std::istream& in, std::string& line) {
    line.clear();
    char c;
    while (in.get(c)) {
        if (c == '\n') return true;
        line += c;
        if (line.size() > kMaxScriptLineLength) return true;
    }
    return !line.empty();
}

// The whole file through the files' checked open, so a FIFO or a device in its place is refused instead
// of holding the start; empty `why` on success.
bool readScriptText(const std::string& path, std::string& text, std::string& why) {
    std::vector<std::uint8_t> data;
    bool missing = false;
    if (!FileUtils::readRegularFile(path, kMaxScriptBytes, data, &missing, &why)) {
        if (missing) why = std::strerror(ENOENT);
        return false;
    }
    text.assign(data.begin(), data.end());
    return true;
}

class LinesSource : public ScriptSource {
public:
    LinesSource(std::string name, std::vector<std::string> lines)
        : ScriptSource(std::move(name)), lines_(std::move(lines)) {}

    // The wait flag is ignored: all lines are in memory, so Pending is never the answer.
    Next next(std::string& line, bool) override {
        if (at_ >= lines_.size()) return Next::End;
        line = lines_[at_++];
        return Next::Line;
    }

private:
    std::vector<std::string> lines_;
    std::size_t at_ = 0;
};

// Lines handed from the reader thread. Shared, because the thread may outlive the source: it can sit in
// a read of a stream that never ends, and it is never joined. The thread reads ahead at most
// kReadAhead lines, so an endless stream is read no faster than its commands run, while a burst of
// lines that has already arrived is there for the frame that runs them.
constexpr std::size_t kReadAhead = 64;

struct LineQueue {
    std::mutex mutex;
    std::condition_variable arrived;
    std::condition_variable taken;
    std::deque<std::string> lines;
    bool ended = false;
    bool closed = false; // the source is gone: read no more
};

class StreamSource : public ScriptSource {
public:
    StreamSource(std::istream& in, std::string name, std::function<bool()> stop)
        : ScriptSource(std::move(name)), queue_(std::make_shared<LineQueue>()), stop_(std::move(stop)) {
        std::thread([&in, queue = queue_] {
            std::string line;
            for (;;) {
                {
                    std::unique_lock lock(queue->mutex);
                    queue->taken.wait(lock,
                                      [&] { return queue->lines.size() < kReadAhead || queue->closed; });
                    if (queue->closed) return;
                }
                if (!readScriptLine(in, line)) break;
                std::lock_guard lock(queue->mutex);
                queue->lines.push_back(std::move(line));
                queue->arrived.notify_one();
            }
            std::lock_guard lock(queue->mutex);
            queue->ended = true;
            queue->arrived.notify_one();
        }).detach();
    }

    ~StreamSource() override {
        std::lock_guard lock(queue_->mutex);
        queue_->closed = true;
        queue_->taken.notify_one();
    }

    Next next(std::string& line, bool wait) override {
        std::unique_lock lock(queue_->mutex);
        auto ready = [&] { return !queue_->lines.empty() || queue_->ended; };
        while (wait && !ready()) {
            if (stop_ && stop_()) return Next::End;
            queue_->arrived.wait_for(lock, std::chrono::milliseconds(20), ready);
        }
        if (!queue_->lines.empty()) {
            line = std::move(queue_->lines.front());
            queue_->lines.pop_front();
            queue_->taken.notify_one();
            return Next::Line;
        }
        return queue_->ended ? Next::End : Next::Pending;
    }

private:
    std::shared_ptr<LineQueue> queue_;
    std::function<bool()> stop_;
};

} // namespace

std::unique_ptr<ScriptSource> openScriptFile(const std::string& path, std::string& error) {
    std::string text, why;
    if (!readScriptText(path, text, why)) {
        error = "cannot read the script " + path + ": " + why;
        return nullptr;
    }
    std::istringstream in(std::move(text));
    std::vector<std::string> lines;
    std::string line;
    while (readScriptLine(in, line)) {
        const ScriptLine parsed = parseScriptLine(line, static_cast<int>(lines.size()) + 1);
        if (parsed.kind == ScriptLine::Kind::Error) {
            error = path + ":" + std::to_string(lines.size() + 1) + ": " + parsed.error;
            return nullptr;
        }
        lines.push_back(line);
    }
    return std::make_unique<LinesSource>(path, std::move(lines));
}

std::unique_ptr<ScriptSource> openScriptStream(std::istream& in, std::string name,
                                               std::function<bool()> stop) {
    return std::make_unique<StreamSource>(in, std::move(name), std::move(stop));
}

} // namespace eng
