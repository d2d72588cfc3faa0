#pragma once
// Where the lines of a host script come from: a whole file, checked before the run starts, or a stream
// (standard input) read as the lines arrive, so that a driver program can decide each next move.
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

// A script file read whole. Every line is parsed first; a malformed one fails here with
// "FILE:LINE: what" in `error`, before anything has run.
std::unique_ptr<ScriptSource> openScriptFile(const std::string& path, std::string& error);

// A stream read line by line. Without `readAhead` a line is read only when the runner asks for it
// (and blocks until it arrives); with it a thread reads ahead, so a window can keep drawing meanwhile.
// The stream must outlive the program's reading of it (std::cin does).
std::unique_ptr<ScriptSource> openScriptStream(std::istream& in, std::string name, bool readAhead);

} // namespace eng
