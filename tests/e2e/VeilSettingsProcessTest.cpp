// The game's settings file as the system treats a real `veil` process: killed without a word while in
// the background, and run under a file-size limit.
#include "tests/engine/support/TempFolder.h"
#include "tests/support/DrivenVeil.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using veil_test::DrivenVeil;
using veil_test::waitForFile;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// The main screen's sound button (710, 890 at 768 x 1024, there from 2.4 s), then the background: the
// phone's system kills the game the moment it has gone there, and the toggle must be on disk.
TEST(VeilSettingsProcess, AToggleSurvivesAKillRightAfterTheGameWentToTheBackground) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        veil_test::TempFolder dir;
        DrivenVeil veil(dir.file("data"), {"--offline"});
        ASSERT_TRUE(veil.started());
        ASSERT_TRUE(veil.send("wait 3.3\ndump " + dir.file("before.json") +
                              "\ntap 710 890\nbackground\ndump " + dir.file("background.json") +
                              "\nwait 60\n"));
        ASSERT_TRUE(waitForFile(dir.file("background.json")));
        ::kill(veil.pid(), SIGKILL);
        const int raw = veil.wait();
        EXPECT_TRUE(WIFSIGNALED(raw));

        rapidjson::Document before, inBackground, onDisk;
        before.Parse(readFile(dir.file("before.json")).c_str());
        inBackground.Parse(readFile(dir.file("background.json")).c_str());
        ASSERT_TRUE(before.IsObject() && inBackground.IsObject());
        ASSERT_TRUE(before["settings"]["isSound"].GetBool()) << "the first run seeds the sound on";
        ASSERT_FALSE(inBackground["settings"]["isSound"].GetBool()) << "the tap toggled it off";
        onDisk.Parse(readFile(dir.file("data/UserDefault.json")).c_str());
        ASSERT_TRUE(onDisk.IsObject());
        ASSERT_TRUE(onDisk.HasMember("isSound"));
        EXPECT_FALSE(onDisk["isSound"].GetBool()) << "the toggle was lost with the process";
    }
}

// Under a file-size limit smaller than the first run's settings, the seeding's save fails: the game
// logs it and plays on, and the file it would have replaced stays as it was.
TEST(VeilSettingsProcess, UnderAFileSizeLimitASaveFailsAndIsLoggedInsteadOfEndingTheGame) {
    veil_test::TempFolder dir;
    std::filesystem::create_directories(dir.file("data"));
    const std::string old = R"({"isFirstTime":false,"isSound":false})";
    std::ofstream(dir.file("data/UserDefault.json")) << old;
    const std::string log = dir.file("log.txt");
    DrivenVeil veil(dir.file("data"), {"--offline"}, [&log] {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ::dup2(out, 1);
        ::dup2(out, 2);
        const rlimit limit{2048, 2048}; // the seeded store takes several kilobytes
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    ASSERT_TRUE(veil.started());
    ASSERT_TRUE(veil.send("wait 0.5\nquit\n"));
    veil.closeInput();
    const int raw = veil.wait();
    ASSERT_FALSE(WIFSIGNALED(raw)) << "ended by signal " << WTERMSIG(raw);
    EXPECT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    EXPECT_EQ(readFile(dir.file("data/UserDefault.json")), old);
    const std::string text = readFile(log);
    EXPECT_NE(text.find("cannot write " + dir.file("data/UserDefault.json") + " (write): File too large"),
              std::string::npos)
        << text;
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("data")))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}
