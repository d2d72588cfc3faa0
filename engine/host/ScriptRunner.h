#pragma once
// Runs a host script on the frame clock: after every drawn frame it accounts that frame to the command
// in progress (a wait, a tap's frame, a drag), then runs the following commands until one needs frames.
#include "engine/host/ScriptCommand.h"
#include "engine/host/ScriptSource.h"

#include <string>

namespace eng {

// What a script can do to the running application. Points are in the engine's space.
class ScriptActions {
public:
    virtual ~ScriptActions() = default;
    virtual void touchDown(float x, float y) = 0;
    virtual void touchMove(float x, float y) = 0;
    virtual void touchUp(float x, float y) = 0;
    virtual void keyBack() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    // Each writes its file completely (or not at all) and returns what went wrong, empty on success.
    virtual std::string saveShot(const std::string& path) = 0;
    virtual std::string writeTree(const std::string& path) = 0;
    virtual std::string writeDump(const std::string& path) = 0;
};

class ScriptRunner {
public:
    enum class State { Running, Finished, Failed };

    // Relative names of shots, trees and dumps are put in `shotsDir` (created when needed); empty means
    // the working folder.
    ScriptRunner(ScriptSource& source, ScriptActions& actions, std::string shotsDir = {});

    // Call after each frame has been drawn, with its step. With `wait` the runner blocks on a source
    // whose next line has not arrived yet; without it, it tries again after the next frame.
    State afterFrame(double dt, bool wait);

    State state() const { return state_; }
    // 0 at the end of the script or on quit; 2 for a malformed or impossible line; 1 when a file could
    // not be written.
    int exitCode() const { return exitCode_; }
    // What went wrong, as "SCRIPT:LINE: what".
    const std::string& message() const { return message_; }

private:
    bool advance(double dt); // true when the command in progress has finished
    void start(const ScriptCommand& command);
    void fail(int code, const ScriptCommand& command, const std::string& what);
    std::string outputPath(const std::string& file) const;

    ScriptSource& source_;
    ScriptActions& actions_;
    std::string shotsDir_;
    State state_ = State::Running;
    int exitCode_ = 0;
    std::string message_;
    int lineNumber_ = 0;

    bool busy_ = false; // a command is in progress over frames
    ScriptCommand current_;
    double elapsed_ = 0;
    long framesLeft_ = 0;
    bool fingerDown_ = false;
};

} // namespace eng
