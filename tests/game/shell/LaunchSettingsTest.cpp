// The settings part of the launch: the first run writes the 216 keys, later runs none.
#include "game/shell/LaunchSettings.h"
#include "engine/platform/UserDefault.h"
#include "game/shell/SettingsKeys.h"

#include <filesystem>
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
