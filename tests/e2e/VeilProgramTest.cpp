// The `veil` program as a user or a driver program runs it: options, script files, standard input.
#include "engine/render/Image.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/support/DrivenVeil.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using veil_test::DrivenVeil;
using veil_test::waitForFile;

namespace {

const std::string kVeil = VEIL_BINARY_DIR "/veil";

struct Result {
    int status = -1;
    std::string output; // stdout and stderr together
};

Result runProgram(const std::string& program, const std::string& args) {
    Result r;
    FILE* pipe = ::popen((program + " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        r.output.append(buffer, n);
    const int raw = ::pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

Result runVeil(const std::string& args) {
    return runProgram(kVeil, args);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

// The help is taken at its word: every option it lists is accepted with an argument of the form it
// names, and a script of every command it lists, in its own form, runs to the end and writes each
// file the commands name.
TEST(VeilProgram, EveryOptionAndScriptCommandTheHelpListsWorksAsListed) {
    const Result help = runVeil("--help");
    ASSERT_EQ(help.status, 0);
    veil_test::TempFolder dir;
    std::ofstream(dir.file("quit.txt")) << "quit\n";
    // The usage part of each line of a section ("  --size WxH", "  tap X Y"), split into words.
    auto section = [&](const std::string& heading) {
        std::vector<std::vector<std::string>> usages;
        std::istringstream lines(help.output.substr(help.output.find(heading)));
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line) && line.rfind("  ", 0) == 0) {
            std::istringstream words(line.substr(2, line.find("  ", 2) - 2));
            usages.emplace_back(std::istream_iterator<std::string>(words),
                                std::istream_iterator<std::string>());
        }
        return usages;
    };
    const std::map<std::string, std::string> values = {{"WxH", "1080x1920"},
                                                       {"N", "3"},
                                                       {"SECONDS", "0.2"},
                                                       {"URL", "http://127.0.0.1:9"},
                                                       {"FILE", dir.file("quit.txt")}};
    auto valueOf = [&](const std::string& option, const std::string& word) {
        if (word == "DIR")
            return option == "--assets" ? std::string(VEIL_BINARY_DIR "/assets") : dir.file(option);
        if (word.rfind("FILE.", 0) == 0) return option + word.substr(4); // "shot.png", "tree.json"
        if (word.find_first_of("XY") == 0) return std::string("200");
        return values.count(word) ? values.at(word) : word; // "back"
    };

    const auto options = section("options:");
    ASSERT_GT(options.size(), 5u); // the section was found and read past its first lines
    for (const auto& usage : options) {
        if (usage[0] == "--help") continue;
        const std::string value = usage.size() > 1 ? " " + valueOf(usage[0], usage[1]) : "";
        const Result r = runVeil("--headless --data " + dir.file("data") + " --script " +
                                 dir.file("quit.txt") + " " + usage[0] + value);
        EXPECT_EQ(r.status, 0) << usage[0] << value << "\n" << r.output;
    }

    const auto commands = section("script commands");
    ASSERT_GT(commands.size(), 5u);
    std::string script;
    std::vector<std::string> written;
    for (const auto& usage : commands) {
        if (usage[0] == "quit") continue; // last
        script += usage[0];
        for (std::size_t i = 1; i < usage.size(); ++i) {
            script += " " + valueOf(usage[0], usage[i]);
            if (usage[i].rfind("FILE.", 0) == 0) written.push_back(valueOf(usage[0], usage[i]));
        }
        script += "\n";
    }
    std::ofstream(dir.file("all.txt")) << script << "quit\n";
    const Result r = runVeil("--headless --data " + dir.file("data") + " --shots " + dir.path() +
                             " --script " + dir.file("all.txt"));
    EXPECT_EQ(r.status, 0) << script << r.output;
    EXPECT_EQ(written.size(), 3u);
    for (const std::string& file : written) {
        const std::string bytes = readFile(dir.file(file));
        EXPECT_FALSE(bytes.empty()) << file;
        if (file.ends_with(".json")) {
            rapidjson::Document json;
            EXPECT_FALSE(json.Parse(bytes.c_str()).HasParseError()) << file;
        }
    }
}

TEST(VeilProgram, BadOptionsAndBadScriptsExitWithStatusTwo) {
    veil_test::TempFolder dir;
    std::ofstream(dir.file("bad.txt")) << "wait 1\n\nswipe 1 2\n";
    struct Case {
        std::string args;
        std::string message;
    };
    const Case cases[] = {
        {"--size 10", "--size '10' is not WxH"},
        {"--bogus", "unknown option '--bogus'"},
        {"--headless --script " + dir.file("missing.txt"), "cannot read the script"},
        {"--headless --script " + dir.file("bad.txt"), dir.file("bad.txt") + ":3: unknown command 'swipe'"},
        {"--headless --web-base http://x/y --script " + dir.file("bad.txt"), "--web-base"},
        {"--headless --assets " + dir.file("no-such-folder"), "--assets '" + dir.file("no-such-folder")},
        {"--headless --assets " + dir.file("bad.txt"), "is not a readable folder"},
        // a folder that cannot be made: its parent is a file
        {"--headless --data " + dir.file("bad.txt") + "/data", "--data '" + dir.file("bad.txt") + "/data'"},
        {"--headless --size 8192x8192", "--size '8192x8192'"},
    };
    for (const Case& c : cases) {
        // a --data of the case comes later and replaces this one
        const Result r = runVeil("--data " + dir.file("data") + " " + c.args);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
}

// A damaged resource folder: an empty one, or the game's own with one picture replaced by garbage. The
// screens show gaps where the pictures should be, and the demo still plays through to its end.
TEST(VeilProgram, ADamagedResourceFolderPlaysWithoutCrashing) {
    veil_test::TempFolder dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir.file("empty"));
    fs::create_directories(dir.file("damaged"));
    for (const auto& entry : fs::directory_iterator(VEIL_BINARY_DIR "/assets"))
        fs::create_symlink(entry.path(), dir.file("damaged/" + entry.path().filename().string()));
    fs::remove(dir.file("damaged/model.png"));
    std::ofstream(dir.file("damaged/model.png")) << "garbage, not a picture";
    for (const char* folder : {"empty", "damaged"}) {
        SCOPED_TRACE(folder);
        const Result r = runVeil(std::string("--headless --offline --assets ") + dir.file(folder) +
                                 " --data " + dir.file(std::string("data-") + folder) + " --shots " +
                                 dir.file("shots") + " --script " VEIL_SOURCE_DIR "/app/demo.script");
        EXPECT_EQ(r.status, 0) << r.output.substr(0, 2000);
    }
}

// The headless demo that ./veil play runs without a display, at two sizes: it plays the whole game, and
// every shot was taken on the screen it is named after, as the run recorded it (the layer's class, the
// level number, the panel's Next or camera, a dialog); a contact sheet shows them all.
class HeadlessDemo : public testing::TestWithParam<std::pair<int, int>> {};

const std::string kDemo = VEIL_BINARY_DIR "/veil_demo";

TEST_P(HeadlessDemo, PlaysEveryLevelToItsEndAndShootsEachOnItsOwnScreen) {
    const auto [width, height] = GetParam();
    veil_test::TempFolder dir;
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const Result r = runProgram(kDemo, "--size " + size + " --shots " + dir.file("shots"));
    const std::size_t missed = r.output.find("veil_demo: ");
    ASSERT_EQ(r.status, 0) << (missed == std::string::npos
                                   ? r.output.substr(r.output.size() > 3000 ? r.output.size() - 3000 : 0)
                                   : r.output.substr(missed));

    // file, screen, level, panel, pop-up
    const std::vector<std::string> expected = {
        "01-title.png\tMainScreen\t0\t-\t-",
        "02-exit-dialog.png\tMainScreen\t0\t-\tdialog",
        "03-level-map.png\tLevelSelect\t0\t-\t-",
        "04-face-spa.png\tFaceSpa\t1\t-\t-",
        "05-face-spa-done.png\tFaceSpa\t1\tnext\t-",
        "06-hair-spa.png\tHairSpa\t2\t-\t-",
        "07-hair-spa-done.png\tHairSpa\t2\tnext\t-",
        "08-hand-spa.png\tHandSpa\t3\t-\t-",
        "09-hand-spa-done.png\tHandSpa\t3\tnext\t-",
        "10-leg-spa.png\tLegSpa\t4\t-\t-",
        "11-leg-spa-done.png\tLegSpa\t4\tnext\t-",
        "12-henna-paste.png\tMahendi1\t5\t-\t-",
        "13-henna-paste-done.png\tMahendi1\t5\tnext\t-",
        "14-henna-design.png\tMahendi2\t5\t-\t-",
        // The design view has no Next: a chosen design leads on by itself.
        "15-henna-design-done.png\tMahendi2\t5\t-\t-",
        "16-henna-application.png\tMahendi3\t5\t-\t-",
        "17-henna-application-done.png\tMahendi3\t5\tnext\t-",
        "18-makeup.png\tMakeup\t6\t-\t-",
        "19-makeup-done.png\tMakeup\t6\tnext\t-",
        "20-dress-up.png\tDressup\t7\t-\t-",
        "21-dress-up-done.png\tDressup\t7\tcamera\t-",
        "22-last-screen.png\tLastScreen\t0\t-\t-",
        "23-wedding-stage.png\tMandap\t8\t-\t-",
        "24-wedding-stage-done.png\tMandap\t8\tnext\t-",
        "25-palanquin.png\tDoli\t9\t-\t-",
        "26-palanquin-done.png\tDoli\t9\tnext\t-",
        "27-level-map-again.png\tLevelSelect\t0\t-\t-",
    };
    std::vector<std::string> listed;
    std::istringstream list(readFile(dir.file("shots/shots.txt")));
    for (std::string line; std::getline(list, line);)
        listed.push_back(line);
    EXPECT_EQ(listed, expected);

    for (const std::string& line : expected) {
        const std::string file = line.substr(0, line.find('\t'));
        eng::Image image;
        std::string error;
        ASSERT_TRUE(image.initWithFile(dir.file("shots/" + file), &error)) << file << ": " << error;
        EXPECT_EQ(image.getWidth(), width) << file;
        EXPECT_EQ(image.getHeight(), height) << file;
    }
    eng::Image sheet;
    std::string error;
    EXPECT_TRUE(sheet.initWithFile(dir.file("shots/contact-sheet.png"), &error)) << error;
    // The program lists what it wrote.
    EXPECT_NE(r.output.find("27-level-map-again.png"), std::string::npos);
    EXPECT_NE(r.output.find("contact-sheet.png"), std::string::npos);
}

// What it cannot do it says before it plays, with status 2.
TEST(HeadlessDemoOptions, ABadSizeAFolderItCannotMakeOrAnotherOptionStopsItAtOnce) {
    veil_test::TempFolder dir;
    std::ofstream(dir.file("file")) << "a file, not a folder";
    const std::pair<std::string, std::string> cases[] = {
        {"--size 12x12", "--size takes WIDTHxHEIGHT"},
        {"--size 1080", "--size takes WIDTHxHEIGHT"},
        {"--shots " + dir.file("file") + "/shots", "cannot make the shots folder"},
        {"--headless", "unknown option --headless"},
    };
    for (const auto& [args, message] : cases) {
        const Result r = runProgram(kDemo, args);
        EXPECT_EQ(r.status, 2) << args << "\n" << r.output;
        EXPECT_NE(r.output.find(message), std::string::npos) << args << "\n" << r.output;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HeadlessDemo, testing::Values(std::pair{768, 1024}, std::pair{1080, 1920}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

// A driver writes one command, waits for the file it asked for, reads it, then decides the next one.
TEST(VeilProgram, OnStandardInputEachTreeIsOnDiskBeforeTheNextCommandIsRead) {
    veil_test::TempFolder dir;
    DrivenVeil veil(dir.file("data"));
    ASSERT_TRUE(veil.started());
    ASSERT_TRUE(veil.send("wait 0.5\ntree " + dir.file("first.json") + "\n"));
    ASSERT_TRUE(waitForFile(dir.file("first.json")));
    rapidjson::Document first;
    first.Parse(readFile(dir.file("first.json")).c_str());
    EXPECT_FALSE(first.HasParseError()); // complete when it appears
    ASSERT_TRUE(veil.send("dump " + dir.file("state.json") + "\n"));
    ASSERT_TRUE(waitForFile(dir.file("state.json")));
    rapidjson::Document state;
    state.Parse(readFile(dir.file("state.json")).c_str());
    EXPECT_TRUE(state.IsObject());
    ASSERT_TRUE(veil.send("quit\n"));
    veil.closeInput();
    const int raw = veil.wait();
    EXPECT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST(VeilProgram, TheEndOfStandardInputEndsTheRunWithStatusZero) {
    veil_test::TempFolder dir;
    const Result r = runVeil("--headless --data " + dir.file("data") + " --script - < /dev/null");
    EXPECT_EQ(r.status, 0) << r.output;
}

// Ctrl-C or a kill while the program waits for its next command: it returns through the orderly
// shutdown (which saves the settings) and says so with the shell's status for that signal.
TEST(VeilProgram, ASignalStopsAWaitingRunInOrder) {
    veil_test::TempFolder dir;
    DrivenVeil veil(dir.file("data"));
    ASSERT_TRUE(veil.started());
    ASSERT_TRUE(veil.send("tree " + dir.file("ready.json") + "\n"));
    ASSERT_TRUE(waitForFile(dir.file("ready.json")));
    ::kill(veil.pid(), SIGTERM); // it now waits for the next line, which never comes
    const int raw = veil.wait();
    ASSERT_TRUE(WIFEXITED(raw)) << "killed instead of stopping";
    EXPECT_EQ(WEXITSTATUS(raw), 128 + SIGTERM);
}
