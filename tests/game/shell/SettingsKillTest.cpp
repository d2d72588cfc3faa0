// The settings file survives a crash at any moment: a child process plays the game's settings writes
// (the first-run seeding, then unlocked videos and poster turns, flushed as the game flushes them) and
// is killed at a random moment; the file must always load, and hold everything flushed before.
#include "engine/base/Log.h"
#include "engine/platform/settings/UserDefault.h"
#include "game/shell/launch/LaunchSettings.h"
#include "game/shell/state/SettingsKeys.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

std::string videoKey(int generation) {
    return "V4VC_PlayVideo" + std::to_string(generation % 96 + 1);
}

// The child: writes on and on, and after each completed flush reports the generation it holds.
[[noreturn]] void writeUntilKilled(const std::string& file, int report) {
    eng::UserDefault store(file);
    applyLaunchSettings(store);
    for (int generation = 1;; ++generation) {
        store.setBoolForKey(videoKey(generation), true);
        store.setIntegerForKey("getPosterTurnIndex", generation % 5 + 1);
        store.setIntegerForKey("killTestGeneration", generation);
        if (generation % 8 == 0 && store.flush()) (void)!::write(report, &generation, sizeof generation);
    }
}

} // namespace

TEST(SettingsKill, TheFileLoadsAfterAKillAtAnyMomentWithEverythingFlushedBeforeIt) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("veil-kill-" + std::to_string(::getpid()));
    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> killAfterMicros(0, 40000);
    int flushedRounds = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string file = (dir / "UserDefault.json").string();
        int pipeEnds[2];
        ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            writeUntilKilled(file, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        int flushed = 0;
        for (int g = 0; ::read(pipeEnds[0], &g, sizeof g) == sizeof g;)
            flushed = g;
        ::close(pipeEnds[0]);

        eng::LogCapture logs;
        eng::UserDefault store(file);
        EXPECT_TRUE(logs.texts().empty()) << logs.texts().front();
        EXPECT_FALSE(fs::exists(file + ".corrupt-1"));
        if (flushed == 0) continue;
        ++flushedRounds;
        EXPECT_GE(store.getIntegerForKey("killTestGeneration"), flushed);
        for (int g = 1; g <= flushed; ++g)
            ASSERT_TRUE(store.getBoolForKey(videoKey(g))) << g;
        for (const SeedKey& key : firstRunKeys()) {
            if (key.type == KeyType::Int && key.name != "getPosterTurnIndex") {
                ASSERT_EQ(store.getIntegerForKey(key.name, key.value + 1), key.value) << key.name;
            }
        }
    }
    fs::remove_all(dir);
    // The random moments must reach past the seeding often enough to test the later flushes.
    EXPECT_GT(flushedRounds, 20);
}
