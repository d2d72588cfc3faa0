/*
 * Supplies script lines in two ways behind one interface. openScriptFile reads and parses a whole
 * file, then serves the stored lines from memory. openScriptStream starts a detached thread that
 * pushes lines into a queue, while next takes them out on the caller's thread. The queue's mutex
 * guards all that the two threads share in it, and the condition variable wakes a waiting caller.
 */
#include "engine/host/ScriptSource.h"

#include "engine/host/ScriptCommand.h"

#include <chrono>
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
// a read of a stream that never ends, and it is never joined.
struct LineQueue {
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<std::string> lines;
    bool ended = false;
};

class StreamSource : public ScriptSource {
public:
    StreamSource(std::istream& in, std::string name, std::function<bool()> stop)
        : ScriptSource(std::move(name)), queue_(std::make_shared<LineQueue>()), stop_(std::move(stop)) {
        // The thread holds its own shared_ptr to the queue and captures nothing of the source
        // object, which may be destroyed first. The stream is captured by reference only.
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
        // Reads shared data, so it may be called only with the lock held; wait_for holds it too
        // when it tests this.
        auto ready = [&] { return !queue_->lines.empty() || queue_->ended; };
        while (wait && !ready()) {
            if (stop_ && stop_()) return Next::End;
            // Waiting releases the mutex so that the reader can push. The 20 ms limit brings the
            // loop back to ask stop_ even if no line arrives.
            queue_->arrived.wait_for(lock, std::chrono::milliseconds(20), ready);
        }
        // Queued lines are checked before `ended`, so those read before the stream closed are
        // still delivered.
        if (!queue_->lines.empty()) {
            line = std::move(queue_->lines.front());
            queue_->lines.pop_front();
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
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the script " + path;
        return nullptr;
    }
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // The parse serves only as a check, and the raw text is stored. Blank lines are stored as
        // well, so the runner's later count matches these numbers.
        const ScriptLine parsed = parseScriptLine(line, static_cast<int>(lines.size()) + 1);
        if (parsed.kind == ScriptLine::Kind::Error) {
            error = path + ":" + std::to_string(lines.size() + 1) + ": " + parsed.error;
            return nullptr;
        }
        lines.push_back(line);
    }
    // getline stops both at the end of the file and on a read error; bad() tells the two apart.
    if (in.bad()) {
        error = "cannot read the script " + path;
        return nullptr;
    }
    return std::make_unique<LinesSource>(path, std::move(lines));
}

std::unique_ptr<ScriptSource> openScriptStream(std::istream& in, std::string name,
                                               std::function<bool()> stop) {
    return std::make_unique<StreamSource>(in, std::move(name), std::move(stop));
}

} // namespace eng
