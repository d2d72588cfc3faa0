#pragma once
// Where the lines of a host script come from: a whole file, checked before the run starts, or a stream
// (standard input) read as the lines arrive, so that a driver program can decide each next move.
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class ScriptSource {
public:
    enum class Next { Line, Pending, End };

    virtual ~ScriptSource() = default;

    // The next line into `line`. With `wait` false it answers Pending when no line has arrived yet.
    virtual Next next(std::string& line, bool wait) = 0;

    // The name used in messages: the file name, or "stdin".
    const std::string& name() const { return name_; }

protected:
    explicit ScriptSource(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

// A script file read whole: a regular file of at most 4 MB (a device, a FIFO or a folder is refused
// without blocking). Every line is parsed first; a malformed or over-long one fails here with
// "FILE:LINE: what" in `error`, before anything has run.
std::unique_ptr<ScriptSource> openScriptFile(const std::string& path, std::string& error);

// A stream read line by line as the lines arrive, by a thread of its own, so that a window can keep
// drawing while no line has come. The thread reads at most a few dozen lines ahead of the commands
// that run, and never more of a line than the longest allowed. A waiting next() gives up, as if the stream had ended, once `stop`
// says so (it is asked every few milliseconds). The stream must outlive the reading of it (std::cin
// does); the thread is never joined, as it may sit in a read that never returns.
std::unique_ptr<ScriptSource> openScriptStream(std::istream& in, std::string name,
                                               std::function<bool()> stop = {});

} // namespace eng
