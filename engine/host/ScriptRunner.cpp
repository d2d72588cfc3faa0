/*
 * Steps a script along with the frames. Each afterFrame call first charges the frame to the
 * command in progress through advance, then pulls lines from the source, parses them and passes
 * them to start until a command needs frames, no line is ready, or the run ends. start does the
 * immediate part of a command and sets busy_ when the rest must wait; advance finishes it on later
 * calls. Finished and Failed are final.
 */
#include "engine/host/ScriptRunner.h"

#include <filesystem>
#include <system_error>

namespace eng {
namespace {

// Frame steps are floats summed in doubles; a wait of exactly N steps must not take N + 1.
constexpr double kTimeSlack = 1e-6;

} // namespace

ScriptRunner::ScriptRunner(ScriptSource& source, ScriptActions& actions, std::string shotsDir)
    : source_(source), actions_(actions), shotsDir_(std::move(shotsDir)) {}

ScriptRunner::State ScriptRunner::afterFrame(double dt, bool wait) {
    if (state_ != State::Running) return state_;
    // `dt` is charged only to a command begun in an earlier call. One started below gets its first
    // time with the next frame.
    if (busy_ && !advance(dt)) return state_;
    busy_ = false;
    while (state_ == State::Running && !busy_) {
        std::string text;
        const auto next = source_.next(text, wait);
        // The state stays Running, so the next call asks the source again.
        if (next == ScriptSource::Next::Pending) break;
        if (next == ScriptSource::Next::End) {
            state_ = State::Finished;
            break;
        }
        // Blank lines and comments are counted too, so messages give the line's real place in the
        // script.
        const ScriptLine line = parseScriptLine(text, ++lineNumber_);
        if (line.kind == ScriptLine::Kind::Blank) continue;
        if (line.kind == ScriptLine::Kind::Error) {
            ScriptCommand where;
            where.line = lineNumber_;
            fail(2, where, line.error);
            break;
        }
        start(line.command);
    }
    return state_;
}

void ScriptRunner::start(const ScriptCommand& c) {
    current_ = c;
    elapsed_ = 0;
    auto needsFinger = [&](bool down) {
        if (fingerDown_ == down) return true;
        fail(2, c, down ? "the finger is not down (use down first)" : "the finger is already down");
        return false;
    };
    switch (c.op) {
    case ScriptOp::Wait:
        // A wait of 0 never becomes busy, and the next line runs in the same call.
        busy_ = c.seconds > kTimeSlack;
        break;
    case ScriptOp::Frames:
        framesLeft_ = c.frames;
        busy_ = c.frames > 0;
        break;
    case ScriptOp::Down:
        if (!needsFinger(false)) return;
        actions_.touchDown(c.x, c.y);
        fingerDown_ = true;
        break;
    case ScriptOp::Move:
        if (!needsFinger(true)) return;
        actions_.touchMove(c.x, c.y);
        break;
    case ScriptOp::Up:
        if (!needsFinger(true)) return;
        actions_.touchUp(c.x, c.y);
        fingerDown_ = false;
        break;
    case ScriptOp::Tap:
    case ScriptOp::Drag:
        if (!needsFinger(false)) return;
        actions_.touchDown(c.x, c.y);
        // Only the press happens here; advance sends the rest and lifts the finger. Until then
        // fingerDown_ stays true.
        fingerDown_ = true;
        busy_ = true;
        break;
    case ScriptOp::KeyBack:
        actions_.keyBack();
        break;
    case ScriptOp::Background:
        actions_.enterBackground();
        break;
    case ScriptOp::Foreground:
        actions_.enterForeground();
        break;
    case ScriptOp::Shot:
    case ScriptOp::Tree:
    case ScriptOp::Dump: {
        const std::string path = outputPath(c.file);
        const std::string what = c.op == ScriptOp::Shot   ? actions_.saveShot(path)
                                 : c.op == ScriptOp::Tree ? actions_.writeTree(path)
                                                          : actions_.writeDump(path);
        if (!what.empty()) fail(1, c, "cannot write " + path + ": " + what);
        break;
    }
    case ScriptOp::Quit:
        state_ = State::Finished;
        break;
    }
}

bool ScriptRunner::advance(double dt) {
    const ScriptCommand& c = current_;
    elapsed_ += dt;
    switch (c.op) {
    case ScriptOp::Wait:
        // With the slack, 0.4999999 s already completes a wait of 0.5 s.
        return elapsed_ + kTimeSlack >= c.seconds;
    case ScriptOp::Frames:
        return --framesLeft_ <= 0;
    case ScriptOp::Tap:
        actions_.touchUp(c.x, c.y);
        fingerDown_ = false;
        return true;
    case ScriptOp::Drag: {
        const bool last = elapsed_ + kTimeSlack >= c.seconds;
        // The last step uses exactly 1, so an overshooting frame still ends on the target. It also
        // avoids dividing by zero for a drag of 0 seconds. Going from x 100 to 200 in 0.5 s, an
        // elapsed 0.25 s gives t = 0.5 and x = 150.
        const double t = last ? 1.0 : elapsed_ / c.seconds;
        const float x = static_cast<float>(c.x + (c.x2 - c.x) * t);
        const float y = static_cast<float>(c.y + (c.y2 - c.y) * t);
        actions_.touchMove(x, y);
        if (last) {
            actions_.touchUp(x, y);
            fingerDown_ = false;
        }
        return last;
    }
    default:
        return true;
    }
}

// Records the failure but does not leave the caller, so callers must return or break themselves.
void ScriptRunner::fail(int code, const ScriptCommand& command, const std::string& what) {
    state_ = State::Failed;
    exitCode_ = code;
    message_ = source_.name() + ":" + std::to_string(command.line) + ": " + what;
}

std::string ScriptRunner::outputPath(const std::string& file) const {
    namespace fs = std::filesystem;
    // With the folder "out", "a.png" becomes "out/a.png"; an absolute name is used as it is.
    if (shotsDir_.empty() || fs::path(file).is_absolute()) return file;
    std::error_code ec;
    fs::create_directories(shotsDir_, ec); // a failure shows as the file's own write error
    return (fs::path(shotsDir_) / file).string();
}

} // namespace eng
