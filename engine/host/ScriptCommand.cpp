/*
 * Turns one line of a host script into either a checked command or an error message. The text
 * loses its comment, is cut into words, and the first word picks a row of a table that gives the
 * operation and the usage text for errors. A switch on the operation then checks the count, form
 * and range of the arguments before storing them. Nothing is kept between calls, so each line is
 * judged alone, and whether a sequence makes sense (an up without a down, say) is not checked
 * here.
 */
#include "engine/host/ScriptCommand.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace eng {
namespace {

// A comment starts at a '#' that opens the line or follows a space, so "a#b.png" stays a file name.
std::string_view stripComment(std::string_view text) {
    // There is no escape for '#': in "shot #1.png" the file name is taken as a comment, and the
    // command fails for want of an argument.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '#' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t')) return text.substr(0, i);
    return text;
}

// The words are views into the given text, so that text must outlive them. Nothing quotes a space,
// so a file name cannot contain one: "shot my pic.png" counts as two arguments.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        // '\r' separates words too, so the last word of a line with Windows endings stays clean;
        // otherwise "a.png\r" would fail the suffix check.
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r'))
            ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r')
            ++i;
        // Trailing blanks leave start at the end of the text; without this test they would add an
        // empty word and upset the argument count.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// The whole word must be used up: "12px" stops at 'p' and is refused. from_chars ignores the
// locale and takes no leading '+', but it does read "inf" and "nan", which isfinite turns away.
bool toNumber(std::string_view word, double& out) {
    auto r = std::from_chars(word.data(), word.data() + word.size(), out);
    return r.ec == std::errc() && r.ptr == word.data() + word.size() && std::isfinite(out);
}

// Bounds that no real script comes near, so that a typo cannot become an infinite point, a run of years
// or a frame count past what a long can add up.
constexpr double kMostPoint = 100000;     // points from the origin, far outside any screen
constexpr double kMostSeconds = 86400;    // one day of frame time
constexpr long kMostFrames = 86400L * 60; // one day of frames at 60 a second

// A word of the line as an error shows it: a mistyped command is recognisable from its start.
std::string quoted(std::string_view word) {
    constexpr std::size_t kMostQuoted = 32;
    std::string out(1, '\'');
    out += word.substr(0, kMostQuoted);
    if (word.size() <= kMostQuoted) return out += '\'';
    return out += "...' (" + std::to_string(word.size()) + " characters)";
}

// The strict comparison demands something before the suffix, so ".png" alone is no file name. Case
// counts: "a.PNG" is refused.
bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() > suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

struct Shape {
    std::string_view name;
    ScriptOp op;
    const char* usage;
};

// Only the first word is matched here; the "back" of "key back" is checked in the parser's switch.
// A new command needs a row here, a case in that switch and a line in the help text, which is
// written out separately.
constexpr Shape kShapes[] = {
    {"wait", ScriptOp::Wait, "wait SECONDS"},
    {"frames", ScriptOp::Frames, "frames N"},
    {"down", ScriptOp::Down, "down X Y"},
    {"move", ScriptOp::Move, "move X Y"},
    {"up", ScriptOp::Up, "up X Y"},
    {"tap", ScriptOp::Tap, "tap X Y"},
    {"drag", ScriptOp::Drag, "drag X1 Y1 X2 Y2 SECONDS"},
    {"key", ScriptOp::KeyBack, "key back"},
    {"background", ScriptOp::Background, "background"},
    {"foreground", ScriptOp::Foreground, "foreground"},
    {"shot", ScriptOp::Shot, "shot FILE.png"},
    {"tree", ScriptOp::Tree, "tree FILE.json"},
    {"dump", ScriptOp::Dump, "dump FILE.json"},
    {"quit", ScriptOp::Quit, "quit"},
};

} // namespace

ScriptLine parseScriptLine(std::string_view text, int lineNumber) {
    ScriptLine result;
    // Returns a copy of result, so a failed check can report and leave in one statement. Command
    // fields filled before the failure stay filled; kind is what tells a caller whether they
    // count.
    auto error = [&](std::string message) {
        result.kind = ScriptLine::Kind::Error;
        result.error = std::move(message);
        return result;
    };
    // Measured before the comment is stripped, so an overlong comment is an error too.
    if (text.size() > kMaxScriptLineLength)
        return error("a line longer than " + std::to_string(kMaxScriptLineLength) + " characters");
    const std::string_view body = stripComment(text);
    const auto words = splitWords(body);
    // A blank or comment-only line is no error: it returns the result with its default kind.
    if (words.empty()) return result;

    const Shape* shape = nullptr;
    for (const Shape& s : kShapes)
        if (s.name == words[0]) shape = &s;
    if (!shape) return error("unknown command " + quoted(words[0]));

    ScriptCommand& c = result.command;
    c.op = shape->op;
    c.line = lineNumber;
    const std::string usage = std::string("expected '") + shape->usage + "'";
    const std::size_t args = words.size() - 1;
    // Five slots because drag, the longest command, takes five numbers; a longer one would need a
    // larger array.
    double n[5] = {};
    auto numbers = [&](std::size_t count, double* out) {
        if (args != count) return false;
        for (std::size_t i = 0; i < count; ++i)
            if (!toNumber(words[i + 1], out[i])) return false;
        return true;
    };
    // Reads what numbers() stored in n, so it must run after it; the || chains below ensure that.
    // Negative coordinates pass, as the bound is on the absolute value.
    auto points = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            if (std::fabs(n[i]) > kMostPoint) return false;
        return true;
    };
    const std::string pointRange =
        " with points within " + std::to_string(int(kMostPoint)) + " of the origin";
    const std::string secondRange = " with 0 <= SECONDS <= " + std::to_string(int(kMostSeconds));
    switch (c.op) {
    case ScriptOp::Wait:
        if (!numbers(1, n) || n[0] < 0 || n[0] > kMostSeconds) return error(usage + secondRange);
        c.seconds = n[0];
        break;
    case ScriptOp::Frames: {
        long frames = 0;
        // With the wrong number of arguments w is empty, which keeps words[1] from being read when
        // it does not exist.
        const auto w = args == 1 ? words[1] : std::string_view();
        auto r = std::from_chars(w.data(), w.data() + w.size(), frames);
        // Parsing as an integer refuses "2.5", where reading stops at the point, and a value too
        // big for long comes back as an error code.
        if (args != 1 || r.ec != std::errc() || r.ptr != w.data() + w.size() || frames < 0 ||
            frames > kMostFrames)
            return error(usage + " with a whole 0 <= N <= " + std::to_string(kMostFrames));
        c.frames = frames;
        break;
    }
    case ScriptOp::Down:
    case ScriptOp::Move:
    case ScriptOp::Up:
    case ScriptOp::Tap:
        if (!numbers(2, n) || !points(2)) return error(usage + pointRange);
        c.x = static_cast<float>(n[0]);
        c.y = static_cast<float>(n[1]);
        break;
    case ScriptOp::Drag:
        // Only the first four numbers are coordinates; the fifth is the duration and has its own
        // range. The substr(5) in the message drops the leading " with", so that it reads "... of
        // the origin and 0 <= SECONDS <= 86400".
        if (!numbers(5, n) || !points(4) || n[4] < 0 || n[4] > kMostSeconds)
            return error(usage + pointRange + " and" + secondRange.substr(5));
        c.x = static_cast<float>(n[0]);
        c.y = static_cast<float>(n[1]);
        c.x2 = static_cast<float>(n[2]);
        c.y2 = static_cast<float>(n[3]);
        c.seconds = n[4];
        break;
    case ScriptOp::KeyBack:
        if (args != 1 || words[1] != "back") return error(usage + " (back is the only key)");
        break;
    case ScriptOp::Shot:
    case ScriptOp::Tree:
    case ScriptOp::Dump: {
        const std::string_view suffix = c.op == ScriptOp::Shot ? ".png" : ".json";
        if (args != 1 || !endsWith(words[1], suffix)) return error(usage);
        // Copied into a string because the word is only a view of the caller's line.
        c.file = std::string(words[1]);
        break;
    }
    case ScriptOp::Background:
    case ScriptOp::Foreground:
    case ScriptOp::Quit:
        if (args != 0) return error(usage + ", with nothing after it");
        break;
    }
    // Reached only when every check of the chosen case has passed. An operation without a case
    // would arrive here with its arguments unchecked.
    result.kind = ScriptLine::Kind::Command;
    return result;
}

// The text is a string literal: it lives as long as the program and must not be freed.
const char* scriptCommandHelp() {
    return R"(script commands (one a line, # starts a comment; X Y are screen points, origin lower left):
  wait SECONDS                 let SECONDS of frame time pass
  frames N                     let N frames pass
  down X Y                     put the finger down
  move X Y                     move the finger
  up X Y                       lift the finger
  tap X Y                      down, one frame, up
  drag X1 Y1 X2 Y2 SECONDS     down at X1 Y1, a move every frame along the line, up at X2 Y2
  key back                     press and release the back key
  background                   the application goes to the background
  foreground                   the application comes back
  shot FILE.png                screenshot of the last frame (relative names go to --shots)
  tree FILE.json               the running scene's node tree and the last frame's draw calls
  dump FILE.json               the state the application registers for dumps
  quit                         end the run with status 0 (so does the end of the script)
)";
}

} // namespace eng
