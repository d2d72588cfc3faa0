#include "engine/host/ScriptSource.h"

#include "engine/host/ScriptCommand.h"

#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

namespace eng {
namespace {

class LinesSource : public ScriptSource {
public:
    LinesSource(std::string name, std::vector<std::string> lines)
        : ScriptSource(std::move(name)), lines_(std::move(lines)) {}

    Next next(std::string& line, bool) override {
        if (at_ >= lines_.size()) return Next::End;
        line = lines_[at_++];
        return Next::Line;
    }

private:
    std::vector<std::string> lines_;
    std::size_t at_ = 0;
};

class BlockingStreamSource : public ScriptSource {
public:
    BlockingStreamSource(std::istream& in, std::string name) : ScriptSource(std::move(name)), in_(in) {}

    Next next(std::string& line, bool wait) override {
        // Nothing can be known about a stream without reading it, so a non-waiting caller gets Pending.
        if (!wait) return Next::Pending;
        return std::getline(in_, line) ? Next::Line : Next::End;
    }

private:
    std::istream& in_;
};

// Lines handed from the reader thread. Shared, because the thread may outlive the source: it can sit in
// a read of a stream that never ends, and it is never joined.
struct LineQueue {
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<std::string> lines;
    bool ended = false;
};

class ReadAheadStreamSource : public ScriptSource {
public:
    ReadAheadStreamSource(std::istream& in, std::string name)
        : ScriptSource(std::move(name)), queue_(std::make_shared<LineQueue>()) {
        std::thread([&in, queue = queue_] {
            std::string line;
            while (std::getline(in, line)) {
                std::lock_guard lock(queue->mutex);
                queue->lines.push_back(line);
                queue->arrived.notify_one();
            }
            std::lock_guard lock(queue->mutex);
            queue->ended = true;
            queue->arrived.notify_one();
        }).detach();
    }

    Next next(std::string& line, bool wait) override {
        std::unique_lock lock(queue_->mutex);
        if (wait) queue_->arrived.wait(lock, [&] { return !queue_->lines.empty() || queue_->ended; });
        if (!queue_->lines.empty()) {
            line = std::move(queue_->lines.front());
            queue_->lines.pop_front();
            return Next::Line;
        }
        return queue_->ended ? Next::End : Next::Pending;
    }

private:
    std::shared_ptr<LineQueue> queue_;
};

} // namespace

std::unique_ptr<ScriptSource> openScriptFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the script " + path;
        return nullptr;
    }
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        const ScriptLine parsed = parseScriptLine(line, static_cast<int>(lines.size()) + 1);
        if (parsed.kind == ScriptLine::Kind::Error) {
            error = path + ":" + std::to_string(lines.size() + 1) + ": " + parsed.error;
            return nullptr;
        }
        lines.push_back(line);
    }
    if (in.bad()) {
        error = "cannot read the script " + path;
        return nullptr;
    }
    return std::make_unique<LinesSource>(path, std::move(lines));
}

std::unique_ptr<ScriptSource> openScriptStream(std::istream& in, std::string name, bool readAhead) {
    if (readAhead) return std::make_unique<ReadAheadStreamSource>(in, std::move(name));
    return std::make_unique<BlockingStreamSource>(in, std::move(name));
}

} // namespace eng
