// The ceremony chain played headless on a drawn screen at two sizes: from the level map's eighth card
// into the mandap, its five buttons and the strip dragged to the sixth, Next (with its interstitial) into
// the doli, its four buttons, and Next back to the level map. A screenshot per phase for a person.
#include <gtest/gtest.h>

#include "engine/platform/files/FileUtils.h"
#include "engine/platform/files/MissingAssets.h"
#include "engine/platform/settings/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "game/levels/ceremony/Doli.h"
#include "game/levels/ceremony/Mandap.h"
#include "game/screens/LevelSelect.h"
#include "game/shell/panel/SettingPanel.h"
#include "tests/support/DecorRobot.h"
#include "tests/support/DrawnPlay.h"
#include "tests/support/ScreenSize.h"

using veil_test::DecorRobot;
using veil_test::worldCentre;

namespace {

class CeremonyChain : public veil_test::DrawnPlay {
protected:
    CeremonyChain() : DrawnPlay("ceremony") {}

    float width() const { return float(GetParam().width); }
    float height() const { return float(GetParam().height); }

    // Drags the map up, most of a screen at a time and holding still before letting go (so that it does
    // not coast), until the card is in the middle band of the screen.
    void bringCardIntoView(LevelSelect* map, int level) {
        const eng::Node* card = map->levelButton(level);
        const eng::Vec2 from{width() / 2, height() * 0.12f}, to{width() / 2, height() * 0.88f};
        for (int drag = 0; drag < 20 && worldCentre(card).y < height() * 0.3f; ++drag) {
            player->press(from);
            player->dragTo(to, 2 * height());
            for (int i = 0; i < 6; ++i)
                player->move(to);
            player->release();
            player->wait(0.3);
        }
    }
    void tapNext() {
        ASSERT_TRUE(Setting->nextButton()->isVisible());
        player->tap(worldCentre(Setting->nextButton()));
    }
    void playCategories(DecorLevel& level, const std::vector<const char*>& names, const std::string& prefix) {
        DecorRobot robot(level, *player, width());
        for (int tag = 1; tag <= level.categoryCount(); ++tag) {
            SCOPED_TRACE(names[std::size_t(tag - 1)]);
            EXPECT_FALSE(Setting->nextButton()->isVisible());
            robot.tap(tag);
            EXPECT_EQ(level.optionCounter(tag), 2);
            EXPECT_TRUE(level.isTried(tag));
            player->wait(0.1); // the sparkle under way
            shot(prefix + "_" + std::to_string(tag) + "_" + names[std::size_t(tag - 1)]);
        }
        EXPECT_TRUE(Setting->nextButton()->isVisible());
        shot(prefix + "_next");
    }
};

} // namespace

TEST_P(CeremonyChain, FromTheLevelMapThroughTheMandapAndTheDoliBack) {
    eng::MissingAssets missing(*eng::FileUtils::getInstance());
    world->settings().setIntegerForKey("isScrollTime_Level", 5); // the map's scroll hint already seen
    world->start(LevelSelect::scene());
    auto* map = world->top<LevelSelect>();
    ASSERT_NE(map, nullptr);
    player->wait(0.6);

    bringCardIntoView(map, 8);
    ASSERT_GE(worldCentre(map->levelButton(8)).y, height() * 0.3f);
    ASSERT_LE(worldCentre(map->levelButton(8)).y, height() * 0.9f);
    player->tap(worldCentre(map->levelButton(8)));
    EXPECT_EQ(world->count("mandap.mp3"), 1);
    player->wait(0.1);
    shot("1_map_card8");
    player->wait(3.0 + 1.6);
    ASSERT_EQ(world->topClass(), "Mandap");
    EXPECT_EQ(LevelNumber, 8);
    EXPECT_FALSE(isPhotoView);
    auto* mandap = world->top<Mandap>();
    player->wait(0.2); // the strip's preview has ended
    shot("2_mandap");

    playCategories(*mandap, {"pillars", "flowers", "firepit", "garland", "chair", "pots"}, "3_mandap");
    world->activity().clearCalls();
    tapNext();
    EXPECT_EQ(world->calls("loadAdmob"), 1);
    player->wait(1.6);
    ASSERT_EQ(world->topClass(), "Doli");
    EXPECT_EQ(LevelNumber, 9);
    EXPECT_FALSE(isPhotoView);
    auto* doli = world->top<Doli>();
    player->wait(0.4);
    shot("4_doli");

    playCategories(*doli, {"pillars", "curtain", "topflowers", "frontflowers"}, "5_doli");
    tapNext();
    player->wait(0.6);
    EXPECT_EQ(world->topClass(), "LevelSelect");
    shot("6_map_again");
    EXPECT_EQ(missing.names(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Sizes, CeremonyChain,
                         testing::Values(veil_test::ScreenSize{768, 1024}, veil_test::ScreenSize{1080, 1920}),
                         veil_test::sizeCaseName);
