#pragma once
// One line of a host script: a command that drives the running application like a player would.
// Coordinates are screen points in the engine's space (origin lower left, y up).
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

enum class ScriptOp {
    Wait,       // wait SECONDS
    Frames,     // frames N
    Down,       // down X Y
    Move,       // move X Y
    Up,         // up X Y
    Tap,        // tap X Y: down, one frame, up
    Drag,       // drag X1 Y1 X2 Y2 SECONDS: down, a move every frame along the line, then up
    KeyBack,    // key back
    Background, // background
    Foreground, // foreground
    Shot,       // shot FILE.png
    Tree,       // tree FILE.json
    Dump,       // dump FILE.json
    Quit,       // quit
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::Quit;
    float x = 0, y = 0;   // the point, or the start of a drag
    float x2 = 0, y2 = 0; // the end of a drag
    double seconds = 0;   // wait, drag
    long frames = 0;      // frames
    std::string file;     // shot, tree, dump
    int line = 0;         // line number in its script, from 1
};

struct ScriptLine {
    enum class Kind { Blank, Command, Error };
    Kind kind = Kind::Blank;
    ScriptCommand command;
    std::string error;
};

// The longest line a script may hold; a longer one is an error (readers need never hold more).
inline constexpr std::size_t kMaxScriptLineLength = 1000;

// Parses one line (without its newline). Blank lines and comments (# to the end of the line) are Blank.
// An error quotes at most a few dozen characters of the line.
ScriptLine parseScriptLine(std::string_view text, int lineNumber);

// The command reference shown by --help.
const char* scriptCommandHelp();

} // namespace eng
