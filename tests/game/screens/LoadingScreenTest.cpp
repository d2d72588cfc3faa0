// The loading screen: the bar fills in 5 s and the main screen fades in; its first second holds off only
// its own input; the music follows "isSound".
#include "game/screens/LoadingScreen.h"
#include "engine/core/TransitionFade.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/shell/navigation/ScreenManager.h"
#include "tests/support/FrontWorld.h"

#include <gtest/gtest.h>

using veil_test::FrontWorld;
using veil_test::offline;

namespace {} // namespace

// The clock is read in two ways: `until` runs to an absolute time since the world began, `advance`
// adds to the present one. The 1.6 s step lets the entry fade end first, so that the top screen is
// the loading screen itself.
TEST(LoadingScreen, TheBarFillsInFiveSecondsThenTheMainScreenFadesIn) {
    FrontWorld world(768, 1024, offline());
    world.start(ScreenManager::scene());
    ScreenManager::LoadAddToScreen();
    world.advance(1.6f);
    auto* screen = world.top<LoadingScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->bar()->getParent(), screen->barFrame());
    EXPECT_EQ(screen->bar()->getType(), eng::ProgressTimer::Type::BAR);
    EXPECT_EQ(screen->bar()->getMidpoint(), eng::Vec2(0, 0));
    EXPECT_EQ(screen->bar()->getBarChangeRate(), eng::Vec2(1, 0));
    EXPECT_EQ(screen->rays()->getParent(), screen->title());
    EXPECT_EQ(screen->title()->getPosition(), eng::Vec2(384, 699.69116f));

    // The screen's clock started when the entry built it, with the fade.
    const float built = 0.0f;
    world.until(built + 2.5f);
    // Half of the 5 s gives 50 percent. The tolerance of 2 points equals 0.1 s of filling.
    EXPECT_NEAR(screen->bar()->getPercentage(), 50, 2);
    world.until(built + 4.9f);
    EXPECT_EQ(world.topClass(), "LoadingScreen");
    world.until(built + 5.1f);
    // While the fade runs, the running scene is the transition object, so its type is what shows
    // that the change has begun.
    EXPECT_NE(dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene()), nullptr);
    world.advance(1.6f);
    EXPECT_EQ(world.topClass(), "MainScreen");
}

TEST(LoadingScreen, ItsFirstSecondHoldsOffOnlyItsOwnInput) {
    FrontWorld world(768, 1024, offline());
    world.start(LoadingScreen::scene());
    auto* screen = world.top<LoadingScreen>();
    EXPECT_FALSE(screen->isTouchEnabled());
    // The dispatcher must stay enabled. Switching it off would also silence listeners outside this
    // screen, such as a pop-up's.
    EXPECT_TRUE(eng::Director::getInstance()->getEventDispatcher()->isEnabled());
    world.until(1.1f);
    EXPECT_TRUE(screen->isTouchEnabled());
    world.tap(eng::Vec2(200, 300));
    EXPECT_EQ(screen->lastTouchPoint(), eng::Vec2(200, 300));
    world.backKey(); // no menu here: the key opens nothing
    // An unchanged child count shows that the key added no dialog.
    EXPECT_EQ(screen->getChildrenCount(), 4u);
}

TEST(LoadingScreen, TheMusicFollowsTheSoundSetting) {
    for (const bool sound : {true, false}) {
        // Each pass builds its own world, so the first setting's music cannot leak into the
        // second.
        FrontWorld world(768, 1024, offline());
        world.settings().setBoolForKey("isSound", sound);
        world.start(LoadingScreen::scene());
        EXPECT_EQ(world.audio().isBackgroundMusicPlaying(), sound);
        if (sound) {
            EXPECT_FLOAT_EQ(world.audio().getBackgroundMusicVolume(), 0.3f);
        }
    }
}
