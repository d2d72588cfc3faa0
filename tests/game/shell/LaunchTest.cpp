// The application object: the launch at several device sizes, the start-up hook run twice, the move
// to the background and back, and the GL context attributes.
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/TransitionFade.h"
#include "game/shell/launch/AppDelegate.h"
#include "tests/support/ShellWorld.h"

using veil_test::ShellWorld;

// Runs gameStartupHook, which installs the AppDelegate that currentApplication returns, and then
// applicationDidFinishLaunching on it, and checks the globals, settings, scenes and audio calls
// that result. The hook has to come first in each case, since the application object is fetched
// from it. Where a screen is checked, the world is advanced past the fade before the top layer is
// read.
TEST(Launch, FactorsAndOrientationAtEachSize) {
    struct Case {
        int w, h;
        int orientation;
        const char* line;
        // The factors are the device size over 768 x 1024, and minscale is the smaller one: 1080 x
        // 1920 gives 1080 / 768 = 1.40625 and 1920 / 1024 = 1.875, so 1.40625. A square screen
        // counts as portrait.
        float sx, sy, m;
    } cases[] = {
        {768, 1024, 2, "Portrait", 1, 1, 1},
        {1080, 1920, 2, "Portrait", 1.40625f, 1.875f, 1.40625f},
        {1024, 1024, 2, "Portrait", 1024 / 768.0f, 1, 1},
        {1920, 1080, 1, "Landscape", 2.5f, 1080 / 1024.0f, 1080 / 1024.0f},
    };
    for (const auto& c : cases) {
        ShellWorld world(c.w, c.h);
        // Zeroed so that the checks see what this launch computes and not values left from before
        // it.
        scaleX = scaleY = minscale = 0;
        eng::LogCapture log;
        gameStartupHook(nullptr);
        ASSERT_TRUE(currentApplication()->applicationDidFinishLaunching());
        EXPECT_EQ(deviceOrientation, c.orientation) << c.w << "x" << c.h;
        EXPECT_TRUE(log.contains(c.line)) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(scaleX, c.sx);
        EXPECT_FLOAT_EQ(scaleY, c.sy);
        EXPECT_FLOAT_EQ(minscale, c.m);
        EXPECT_EQ(bannerAdLocation, 2);
        EXPECT_TRUE(isAdActive);
        EXPECT_FALSE(isDebug);
        // One sixtieth of a second as a float.
        EXPECT_FLOAT_EQ(eng::Director::getInstance()->getAnimationInterval(), 0.016666668f);
        EXPECT_FALSE(eng::Director::getInstance()->isDisplayStats());
    }
}

TEST(Launch, FirstRunSeedsAndTheMainScreenFadesIn) {
    ShellWorld world;
    // An absent bool reads false by default, so the true found below must have been written by the
    // launch.
    world.settings().deleteValueForKey("isSound");
    gameStartupHook(nullptr);
    currentApplication()->applicationDidFinishLaunching();
    EXPECT_TRUE(world.settings().getBoolForKey("isFirstTime"));
    EXPECT_TRUE(world.settings().getBoolForKey("isSound"));
    // Cleared by the launch, then set by the main screen, which the launch builds and which starts the
    // title music.
    EXPECT_TRUE(world.settings().getBoolForKey("isStartSound", false));
    // Passing true as the default makes false meaningful: the key must really be stored, as an
    // absent one would read true.
    EXPECT_FALSE(world.settings().getBoolForKey("FistTiemChCome", true));
    world.frames(1);
    auto* fade = dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr) << "the main screen fades in from an empty scene";
    EXPECT_FLOAT_EQ(fade->getDuration(), 1.5f);
    // 1.6 s is just over the 1.5 s fade, after which the main screen's layer is the top one.
    world.advance(1.6f);
    EXPECT_EQ(nodeClassName(world.topLayer()), "MainScreen");
}

TEST(Launch, StartupHookTwiceLeavesTheNewApplicationInPlace) {
    ShellWorld world;
    gameStartupHook(nullptr);
    AppDelegate* first = currentApplication();
    EXPECT_EQ(eng::Application::getInstance(), first);
    // Gives the second hook call some running music to end; otherwise the check that nothing is
    // playing would pass trivially.
    eng::AudioEngine::getInstance()->playBackgroundMusic("bg.mp3", true);
    gameStartupHook(nullptr);
    AppDelegate* second = currentApplication();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(eng::Application::getInstance(), second);
    // The old object ended the audio player; the new one gets a fresh one that works.
    EXPECT_FALSE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    ASSERT_TRUE(second->applicationDidFinishLaunching());
    world.advance(1.6f);
    EXPECT_EQ(nodeClassName(world.topLayer()), "MainScreen");
    // Drops what the launch and the main screen have played, so the list compared below holds this
    // one effect.
    world.audio().clearCalls();
    world.audio().playEffect("button.mp3", false, 1, 0, 1);
    EXPECT_EQ(world.effectsPlayed(), std::vector<std::string>{"button.mp3"});
}

TEST(Launch, BackgroundStopsFramesAndMusicAndForegroundStartsThem) {
    ShellWorld world;
    gameStartupHook(nullptr);
    AppDelegate& app = *currentApplication();
    app.applicationDidFinishLaunching();
    // Silence is the telling value here: a resume that set some fixed volume would be caught by
    // the last check.
    world.audio().setBackgroundMusicVolume(0);
    world.audio().playBackgroundMusic("bg.mp3", true);
    // Clears the log after the music has started, leaving just the pause and resume calls to
    // compare, in that order.
    world.audio().clearCalls();
    app.applicationDidEnterBackground();
    EXPECT_FALSE(eng::Director::getInstance()->isAnimating());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(eng::Director::getInstance()->isAnimating());
    std::vector<std::string> ops;
    for (const auto& call : world.audio().calls())
        ops.push_back(call.op);
    EXPECT_EQ(ops, (std::vector<std::string>{"pauseBackgroundMusic", "resumeBackgroundMusic"}));
    EXPECT_FLOAT_EQ(world.audio().getBackgroundMusicVolume(), 0) << "the volume stays as the player set it";
}

TEST(Launch, GLContextAttributes) {
    gameStartupHook(nullptr);
    AppDelegate& app = *currentApplication();
    app.initGLContextAttrs();
    const auto& a = app.getGLContextAttrs();
    EXPECT_EQ(a.redBits, 8);
    EXPECT_EQ(a.greenBits, 8);
    EXPECT_EQ(a.blueBits, 8);
    EXPECT_EQ(a.alphaBits, 8);
    EXPECT_EQ(a.depthBits, 24);
    EXPECT_EQ(a.stencilBits, 8);
    EXPECT_EQ(a.multisamplingCount, 0);
    // No ShellWorld is created in this case, so it removes the application itself; afterwards both
    // the game's pointer and the engine's instance must be null.
    gameShutdown();
    EXPECT_EQ(currentApplication(), nullptr);
    EXPECT_EQ(eng::Application::getInstance(), nullptr);
}
