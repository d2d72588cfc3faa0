// The settings part of the launch: the first run writes the 216 keys, later runs none.
#include "game/shell/launch/LaunchSettings.h"
#include "engine/base/Log.h"
#include "engine/platform/settings/UserDefault.h"
#include "game/shell/state/SettingsKeys.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
std::string freshStoreFile() {
    auto dir = std::filesystem::temp_directory_path() /
               ("veil-launch-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return (dir / "UserDefault.json").string();
}
} // namespace

TEST(LaunchSettings, FirstRunSeedsEveryKeyAndSecondRunNone) {
    const std::string file = freshStoreFile();
    {
        eng::UserDefault store(file);
        applyLaunchSettings(store);
        for (const SeedKey& key : firstRunKeys()) {
            if (key.type == KeyType::Bool) {
                // An absent bool reads as the default we pass, so ask with the opposite of the seed.
                EXPECT_EQ(store.getBoolForKey(key.name, key.value == 0), key.value != 0) << key.name;
            } else {
                EXPECT_EQ(store.getIntegerForKey(key.name, key.value + 1), key.value) << key.name;
            }
        }
        EXPECT_FALSE(store.getBoolForKey("FistTiemChCome", true));
        // The player's changes and a key that went missing after the first run.
        store.setBoolForKey("isSound", false);
        store.setIntegerForKey("getPosterTurnIndex", 4);
        store.deleteValueForKey("isLevel_Next77");
        store.setBoolForKey("FistTiemChCome", true);
    }
    {
        eng::UserDefault store(file); // the next run reads the file back
        applyLaunchSettings(store);
        EXPECT_FALSE(store.getBoolForKey("isSound", true));
        EXPECT_EQ(store.getIntegerForKey("getPosterTurnIndex"), 4);
        EXPECT_TRUE(store.getBoolForKey("isLevel_Next77", true)) << "a second run must seed nothing";
        EXPECT_FALSE(store.getBoolForKey("FistTiemChCome", true)) << "written on every launch";
    }
}

TEST(LaunchSettings, SeedingReachesTheFileAtOnce) {
    const std::string file = freshStoreFile();
    eng::UserDefault store(file);
    applyLaunchSettings(store);
    // A crash right after the launch: a second store reading the same file sees the seeded keys.
    eng::UserDefault afterCrash(file);
    EXPECT_TRUE(afterCrash.getBoolForKey("isFirstTime"));
    EXPECT_EQ(afterCrash.getIntegerForKey("WhichLevel"), 1);
    EXPECT_EQ(afterCrash.getIntegerForKey("FiveView", 9), 0);
}

// A store whose "isFirstTime" does not read true but that holds the player's progress: the seeding
// fills in only what is missing or holds another type, keeps the rest, and says what it did.
TEST(LaunchSettings, SeedingKeepsEveryKeyTheStoreAlreadyHolds) {
    struct Case {
        const char* name;
        const char* file;
        std::vector<std::string> logged; // parts of the log lines
    };
    const Case cases[] = {
        {"isFirstTime of another type",
         R"({"isFirstTime":1,"isSound":false,"getPosterTurnIndex":4,"isLevel_Next3":true,"V4VC_PlayVideo9":true})",
         {"\"isFirstTime\" holds another type", "kept 3"}},
        {"isFirstTime false",
         R"({"isFirstTime":false,"isSound":false,"getPosterTurnIndex":4,"isLevel_Next3":true,"V4VC_PlayVideo9":true})",
         {"kept 3"}},
        {"isFirstTime dropped as out of range",
         R"({"isFirstTime":1e400,"isSound":false,"getPosterTurnIndex":4,"isLevel_Next3":true,"V4VC_PlayVideo9":true,"WhichLevel":"two"})",
         {"\"isFirstTime\" holds a number beyond", "\"WhichLevel\" holds another type", "kept 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = freshStoreFile();
        std::ofstream(file) << c.file;
        eng::LogCapture logs;
        {
            eng::UserDefault store(file);
            applyLaunchSettings(store);
        }
        eng::UserDefault store(file); // what reached the file
        EXPECT_FALSE(std::filesystem::exists(file + ".corrupt-1"));
        EXPECT_TRUE(store.hasBoolForKey("isFirstTime"));
        EXPECT_TRUE(store.getBoolForKey("isFirstTime"));
        EXPECT_FALSE(store.getBoolForKey("isSound", true));
        EXPECT_EQ(store.getIntegerForKey("getPosterTurnIndex"), 4);
        EXPECT_TRUE(store.getBoolForKey("isLevel_Next3")) << "an unlocked level is kept";
        EXPECT_TRUE(store.getBoolForKey("V4VC_PlayVideo9")) << "not a seeded key, never touched";
        // The missing keys are seeded.
        EXPECT_EQ(store.getIntegerForKey("WhichLevel"), 1);
        EXPECT_FALSE(store.getBoolForKey("isLevel_Next4", true));
        EXPECT_EQ(store.getIntegerForKey("FiveView", 9), 0);
        for (const std::string& part : c.logged) {
            bool found = false;
            for (const std::string& line : logs.texts())
                found = found || line.find(part) != std::string::npos;
            EXPECT_TRUE(found) << part;
        }
    }
}
