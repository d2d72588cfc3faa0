// The `veil` program as a user or a driver program runs it: options, script files, standard input.
#include "engine/render/Image.h"
#include "engine/render/TempDir.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const std::string kVeil = VEIL_BINARY_DIR "/veil";

struct Result {
    int status = -1;
    std::string output; // stdout and stderr together
};

Result runVeil(const std::string& args) {
    Result r;
    FILE* pipe = ::popen((kVeil + " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        r.output.append(buffer, n);
    const int raw = ::pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(VeilProgram, HelpListsTheOptionsAndTheScriptCommands) {
    const Result r = runVeil("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* word : {"--headless", "--size WxH", "--script FILE", "--web-base URL",
                             "drag X1 Y1 X2 Y2", "tree FILE.json"})
        EXPECT_NE(r.output.find(word), std::string::npos) << word;
}

TEST(VeilProgram, BadOptionsAndBadScriptsExitWithStatusTwo) {
    test::TempDir dir;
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
    };
    for (const Case& c : cases) {
        const Result r = runVeil(c.args + " --data " + dir.file("data"));
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
}

TEST(VeilProgram, TheHeadlessDemoWritesItsScreenshots) {
    test::TempDir dir;
    const Result r = runVeil("--headless --size 540x960 --data " + dir.file("data") + " --shots " +
                             dir.file("shots") + " --script " VEIL_SOURCE_DIR "/app/demo.script");
    ASSERT_EQ(r.status, 0) << r.output;
    int shots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("shots"))) {
        if (entry.path().extension() != ".png") continue;
        ++shots;
        eng::Image image;
        std::string error;
        ASSERT_TRUE(image.initWithFile(entry.path().string(), &error)) << error;
        EXPECT_EQ(image.getWidth(), 540);
        EXPECT_EQ(image.getHeight(), 960);
    }
    EXPECT_GE(shots, 1);
    rapidjson::Document tree;
    tree.Parse(readFile(dir.file("shots/tree.json")).c_str());
    EXPECT_FALSE(tree.HasParseError());
    EXPECT_TRUE(tree["scene"].IsObject());
}

// A driver writes one command, waits for the file it asked for, reads it, then decides the next one.
TEST(VeilProgram, OnStandardInputEachTreeIsOnDiskBeforeTheNextCommandIsRead) {
    test::TempDir dir;
    int toVeil[2];
    ASSERT_EQ(::pipe(toVeil), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(toVeil[0], 0);
        ::close(toVeil[1]);
        const std::string data = dir.file("data");
        ::execl(kVeil.c_str(), kVeil.c_str(), "--headless", "--data", data.c_str(), "--script", "-", nullptr);
        ::_exit(127);
    }
    ::close(toVeil[0]);
    auto send = [&](const std::string& line) {
        ASSERT_EQ(::write(toVeil[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    };
    auto waitFor = [](const std::string& path) {
        for (int i = 0; i < 3000 && !std::filesystem::exists(path); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return std::filesystem::exists(path);
    };
    send("wait 0.5\ntree " + dir.file("first.json") + "\n");
    ASSERT_TRUE(waitFor(dir.file("first.json")));
    rapidjson::Document first;
    first.Parse(readFile(dir.file("first.json")).c_str());
    EXPECT_FALSE(first.HasParseError()); // complete when it appears
    send("dump " + dir.file("state.json") + "\n");
    ASSERT_TRUE(waitFor(dir.file("state.json")));
    rapidjson::Document state;
    state.Parse(readFile(dir.file("state.json")).c_str());
    EXPECT_TRUE(state.IsObject());
    send("quit\n");
    ::close(toVeil[1]);
    int raw = 0;
    ASSERT_EQ(::waitpid(pid, &raw, 0), pid);
    EXPECT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST(VeilProgram, TheEndOfStandardInputEndsTheRunWithStatusZero) {
    test::TempDir dir;
    const Result r = runVeil("--headless --data " + dir.file("data") + " --script - < /dev/null");
    EXPECT_EQ(r.status, 0) << r.output;
}

// Ctrl-C or a kill while the program waits for its next command: it returns through the orderly
// shutdown (which saves the settings) and says so with the shell's status for that signal.
TEST(VeilProgram, ASignalStopsAWaitingRunInOrder) {
    test::TempDir dir;
    int toVeil[2];
    ASSERT_EQ(::pipe(toVeil), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(toVeil[0], 0);
        ::close(toVeil[1]);
        const std::string data = dir.file("data");
        ::execl(kVeil.c_str(), kVeil.c_str(), "--headless", "--data", data.c_str(), "--script", "-", nullptr);
        ::_exit(127);
    }
    ::close(toVeil[0]);
    const std::string line = "tree " + dir.file("ready.json") + "\n";
    ASSERT_EQ(::write(toVeil[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    for (int i = 0; i < 3000 && !std::filesystem::exists(dir.file("ready.json")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(dir.file("ready.json")));
    ::kill(pid, SIGTERM); // it now waits for the next line, which never comes
    int raw = 0;
    ASSERT_EQ(::waitpid(pid, &raw, 0), pid);
    ::close(toVeil[1]);
    ASSERT_TRUE(WIFEXITED(raw)) << "killed instead of stopping";
    EXPECT_EQ(WEXITSTATUS(raw), 128 + SIGTERM);
}
