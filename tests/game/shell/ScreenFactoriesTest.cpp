// Navigation knows no screen of its own: it shows what the launch registered, and the returns to the
// level map from the title, the panel and the last screen are routes like the others.
#include "game/shell/launch/ScreenFactories.h"
#include "engine/core/TransitionFade.h"
#include "engine/core/TransitionPageTurn.h"
#include "engine/render/TextureCache.h"
#include "game/shell/navigation/RunningLayer.h"
#include "game/shell/navigation/ScreenManager.h"
#include "tests/support/ShellWorld.h"

using veil_test::ShellWorld;

TEST(ScreenFactories, NavigationShowsOnlyAScreenTheLaunchRegistered) {
    ShellWorld world;
    world.start(ScreenManager::scene());
    ScreenManager::setScreenFactory(Screen::LevelSelect, nullptr);
    EXPECT_EQ(ScreenManager::buildScene(Screen::LevelSelect), nullptr);
    ScreenManager::onLevelSelect();
    world.advance(2);
    EXPECT_EQ(nodeClassName(world.topLayer()), "ScreenManager");

    registerScreenFactories();
    ScreenManager::onLevelSelect();
    world.advance(2);
    EXPECT_EQ(nodeClassName(world.topLayer()), "LevelSelect");
}

TEST(BackToTheLevelMap, TheTitleAndTheHomeButtonTurnThePageBackTheChainsEndFades) {
    struct Case {
        Entry entry;
        bool pageTurn;
    } cases[] = {{Entry::turnToLevelSelect, true}, {Entry::fadeToLevelSelect, false}};
    for (const Case& c : cases) {
        ShellWorld world;
        world.start(ScreenManager::scene());
        veil_test::writePicture(world.dir() / "assets" / "unused.png", 4);
        ASSERT_NE(eng::TextureCache::getInstance().addImage("unused.png"), nullptr);
        world.frames(1);
        LevelNumber = SubView = 77;

        ScreenManager::go(c.entry);
        // No globals written and nothing purged: the map is the way back, not a level.
        EXPECT_EQ(LevelNumber, 77);
        EXPECT_EQ(SubView, 77);
        EXPECT_NE(eng::TextureCache::getInstance().getTextureForKey("unused.png"), nullptr);

        world.frames(1);
        auto* running = eng::Director::getInstance()->getRunningScene();
        auto* turn = dynamic_cast<eng::TransitionPageTurn*>(running);
        auto* fade = dynamic_cast<eng::TransitionFade*>(running);
        if (c.pageTurn) {
            ASSERT_NE(turn, nullptr);
            EXPECT_TRUE(turn->isBackwards());
            EXPECT_FLOAT_EQ(turn->getDuration(), 0.5f);
        } else {
            ASSERT_NE(fade, nullptr);
            EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
        }
        world.advance(0.6f);
        EXPECT_EQ(nodeClassName(world.topLayer()), "LevelSelect");
    }
}
