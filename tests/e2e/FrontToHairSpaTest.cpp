// The game from its launch to the second level, headless on a drawn screen: the title, play, the level
// map's first-visit hint, the face spa's card, the face spa finished by its last step, the panel's Next,
// the hair spa.
#include "engine/ui/MenuItemImage.h"
#include "game/shell/launch/AppDelegate.h"
#include "game/shell/panel/SettingPanel.h"
#include "tests/support/FaceSpaRobot.h"
#include "tests/support/FrontWorld.h"

#include <gtest/gtest.h>

using veil_test::FrontWorld;
using veil_test::HeadlessScreen;

TEST(FrontToHairSpa, LaunchTitlePlayLevelMapFaceSpaNextHairSpa) {
    FrontWorld world(768, 1024, veil_test::offline());
    HeadlessScreen gl(768, 1024);
    ASSERT_TRUE(gl.ready());
    veil_test::ScriptedPlayer player(world);
    gameStartupHook(nullptr);
    ASSERT_TRUE(currentApplication()->applicationDidFinishLaunching());
    player.wait(1.6);
    ASSERT_EQ(world.topClass(), "MainScreen");

    world.until(3.2f);
    player.tap(eng::Vec2(221 * scaleX, 472 * scaleY));
    player.wait(1.7);
    ASSERT_EQ(world.topClass(), "LevelSelect");

    // After the hint the map is back at its top, where card 1 is.
    player.wait(3.6);
    player.tap(eng::Vec2(384 * scaleX, (5880 - (6300 - 1024)) * scaleY));
    EXPECT_EQ(world.count("face_spa.mp3"), 1);
    player.wait(3.0 + 1.6);
    auto* level = dynamic_cast<FaceSpa*>(world.topLayer());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(LevelNumber, 1);

    // Through the level's own Next panel to its last phase, which the spray finishes.
    veil_test::FaceSpaRobot robot(*level, player);
    while (level->phaseCounter() < 5) {
        level->nextPanel()->setVisible(true);
        robot.tapNextPanel();
        player.wait(0.5);
    }
    ASSERT_TRUE(robot.overFace(16));
    ASSERT_NE(Setting, nullptr);
    ASSERT_TRUE(Setting->nextButton()->isVisible());
    player.wait(1.6);
    const eng::Node* next = Setting->nextButton();
    player.tap(next->getParent()->convertToWorldSpace(next->getPosition()));
    player.wait(5.0);
    EXPECT_EQ(world.topClass(), "HairSpa");
    EXPECT_EQ(LevelNumber, 2);
    gameShutdown();
}
