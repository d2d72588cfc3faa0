/*
 * Tests the parser that turns one line of script text into a command, a blank or an error. Tables
 * pair each text with the expected command fields or with a piece of the expected message. The
 * parser gets the line's number along with its text and has to carry it into the command. The last
 * test bounds the length of both the line and the message.
 */
#include "engine/host/ScriptCommand.h"

#include <gtest/gtest.h>

using eng::parseScriptLine;
using eng::ScriptLine;
using eng::ScriptOp;
using Kind = ScriptLine::Kind;

TEST(ScriptCommand, WellFormedLines) {
    // One row holds the expected value of every command field, so a field the command does not use
    // must come back as 0 or empty.
    struct Case {
        const char* text;
        ScriptOp op;
        float x, y, x2, y2;
        double seconds;
        long frames;
        const char* file;
    };
    // A # after a space starts a comment, as in "foreground # come back", but inside a word it
    // belongs to it, as in "out/a#1.png". Tabs, outer spaces and the carriage return of a Windows
    // line ending are skipped.
    const Case cases[] = {
        {"wait 1.5", ScriptOp::Wait, 0, 0, 0, 0, 1.5, 0, ""},
        {"wait 0", ScriptOp::Wait, 0, 0, 0, 0, 0, 0, ""},
        {"frames 12", ScriptOp::Frames, 0, 0, 0, 0, 0, 12, ""},
        {"down 10 20.5", ScriptOp::Down, 10, 20.5f, 0, 0, 0, 0, ""},
        {"move -4 1e2", ScriptOp::Move, -4, 100, 0, 0, 0, 0, ""},
        {"up 3 4", ScriptOp::Up, 3, 4, 0, 0, 0, 0, ""},
        {"  tap\t384 512  ", ScriptOp::Tap, 384, 512, 0, 0, 0, 0, ""},
        {"drag 1 2 3 4 0.5", ScriptOp::Drag, 1, 2, 3, 4, 0.5, 0, ""},
        {"key back", ScriptOp::KeyBack, 0, 0, 0, 0, 0, 0, ""},
        {"background", ScriptOp::Background, 0, 0, 0, 0, 0, 0, ""},
        {"foreground # come back", ScriptOp::Foreground, 0, 0, 0, 0, 0, 0, ""},
        {"shot title.png", ScriptOp::Shot, 0, 0, 0, 0, 0, 0, "title.png"},
        {"shot out/a#1.png", ScriptOp::Shot, 0, 0, 0, 0, 0, 0, "out/a#1.png"},
        {"tree /tmp/t.json", ScriptOp::Tree, 0, 0, 0, 0, 0, 0, "/tmp/t.json"},
        {"dump state.json", ScriptOp::Dump, 0, 0, 0, 0, 0, 0, "state.json"},
        {"quit\r", ScriptOp::Quit, 0, 0, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        // The 7 is arbitrary; it only has to come back in command.line below.
        const ScriptLine line = parseScriptLine(c.text, 7);
        ASSERT_EQ(line.kind, Kind::Command) << c.text << ": " << line.error;
        EXPECT_EQ(line.command.op, c.op) << c.text;
        EXPECT_FLOAT_EQ(line.command.x, c.x) << c.text;
        EXPECT_FLOAT_EQ(line.command.y, c.y) << c.text;
        EXPECT_FLOAT_EQ(line.command.x2, c.x2) << c.text;
        EXPECT_FLOAT_EQ(line.command.y2, c.y2) << c.text;
        EXPECT_DOUBLE_EQ(line.command.seconds, c.seconds) << c.text;
        EXPECT_EQ(line.command.frames, c.frames) << c.text;
        EXPECT_EQ(line.command.file, c.file) << c.text;
        EXPECT_EQ(line.command.line, 7) << c.text;
    }
}

// A line holding just a carriage return is blank too, so empty lines in a file with Windows line
// endings are no errors.
TEST(ScriptCommand, BlankLinesAndComments) {
    for (const char* text : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"})
        EXPECT_EQ(parseScriptLine(text, 1).kind, Kind::Blank) << '"' << text << '"';
}

TEST(ScriptCommand, MalformedLinesSayWhy) {
    // The message only has to contain this text, so its other wording can change without breaking
    // the table.
    struct Case {
        const char* text;
        const char* mentions;
    };
    // Form and range give different messages. "frames 99999999999" is a readable number over the
    // limit and is told the limit, 5184000, which is 86400 seconds at 60 frames each; the 24-digit
    // number gets the plain usage text. 1e39 lies beyond the largest float, about 3.4e38, so the
    // range has to be checked before narrowing. File names need something before the extension,
    // which is why ".png" fails.
    const Case cases[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"Tap 1 2", "unknown command"},
        {"wait", "wait SECONDS"},
        {"wait -1", "wait SECONDS"},
        {"wait soon", "wait SECONDS"},
        {"wait nan", "wait SECONDS"},
        {"wait inf", "wait SECONDS"},
        {"wait 1 2", "wait SECONDS"},
        {"frames 1.5", "frames N"},
        {"frames -2", "frames N"},
        {"frames", "frames N"},
        {"tap 1", "tap X Y"},
        {"tap 1 2 3", "tap X Y"},
        {"tap x 2", "tap X Y"},
        {"down 1,2", "down X Y"},
        {"drag 1 2 3 4", "drag X1 Y1 X2 Y2 SECONDS"},
        {"drag 1 2 3 4 -1", "drag X1 Y1 X2 Y2 SECONDS"},
        // Finite as written, absurd as a point or a time: 1e39 is no float at all.
        {"tap 1e39 2", "within 100000 of the origin"},
        {"move 5 -1e6", "within 100000 of the origin"},
        {"drag 0 0 1e39 0 1", "within 100000 of the origin"},
        {"drag 0 0 1 1 1e9", "SECONDS <= 86400"},
        {"wait 86401", "SECONDS <= 86400"},
        {"wait 1e300", "SECONDS <= 86400"},
        {"frames 99999999999", "N <= 5184000"},
        {"frames 999999999999999999999999", "frames N"},
        {"key home", "key back"},
        {"key", "key back"},
        {"shot", "shot FILE.png"},
        {"shot a.jpg", "shot FILE.png"},
        {"shot .png", "shot FILE.png"},
        {"shot a b.png", "shot FILE.png"},
        {"tree t.txt", "tree FILE.json"},
        {"dump", "dump FILE.json"},
        {"quit now", "quit"},
        {"background 1", "background"},
    };
    for (const Case& c : cases) {
        const ScriptLine line = parseScriptLine(c.text, 3);
        ASSERT_EQ(line.kind, Kind::Error) << c.text;
        EXPECT_NE(line.error.find(c.mentions), std::string::npos) << c.text << " -> " << line.error;
    }
}

// A script from anywhere may hold a word of megabytes: the error says what is wrong in a few dozen
// characters, never the whole line back.
TEST(ScriptCommand, AnErrorQuotesAFewDozenCharactersAtMost) {
    struct Case {
        std::string text;
        const char* mentions;
    };
    // The first three stay under the line limit, so each reaches its command's own check with a
    // 900-character word. The last would be a valid wait once its comment was removed, so its
    // error shows that the length is checked on the raw line, comment included.
    const Case cases[] = {
        {std::string(900, 'x'), "unknown command 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' (900 characters)"},
        {"frames " + std::string(900, '9'), "frames N"},
        {"shot " + std::string(900, 'a'), "shot FILE.png"},
        {std::string(eng::kMaxScriptLineLength + 1, 'x'), "a line longer than 1000 characters"},
        {"wait 1 # " + std::string(50 << 20, 'w'), "a line longer than 1000 characters"},
    };
    for (const Case& c : cases) {
        const ScriptLine line = parseScriptLine(c.text, 3);
        ASSERT_EQ(line.kind, Kind::Error) << c.text.substr(0, 40);
        // The failure text is cut to 200 characters, so a parser that did echo the line would not
        // flood the test output.
        EXPECT_NE(line.error.find(c.mentions), std::string::npos) << line.error.substr(0, 200);
        EXPECT_LE(line.error.size(), 120u) << line.error.substr(0, 200);
    }
    // The longest line allowed still parses.
    const std::string longest = "wait 1 #" + std::string(eng::kMaxScriptLineLength - 8, ' ');
    // "wait 1 #" is 8 characters, so the padding brings the line to exactly the limit: 1000
    // passes, 1001 above does not.
    EXPECT_EQ(parseScriptLine(longest, 1).kind, Kind::Command);
}
