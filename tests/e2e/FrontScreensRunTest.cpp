// Whole runs through the front screens on a headless GL screen: launched by the start-up hook as the host
// launches the game, played by taps at screen points.
#include "engine/render/ImageCodecs.h"
#include "engine/scene/Sprite.h"
#include "game/screens/LastScreen.h"
#include "game/screens/LevelSelect.h"
#include "game/screens/MainScreen.h"
#include "game/shell/launch/AppDelegate.h"
#include "game/shell/navigation/ScreenManager.h"
#include "tests/support/FrontWorld.h"

#include <fstream>
#include <gtest/gtest.h>

using veil_test::FrontWorld;
using veil_test::HeadlessScreen;

namespace {

// What the dress-up level leaves behind: a JPEG of the device size.
void writeRenderedImage(const FrontWorld& world, int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 255);
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        rgba[i + 1] = 40; // magenta
    std::vector<std::uint8_t> jpeg;
    std::string error;
    ASSERT_TRUE(eng::codec::encodeJPEG(width, height, rgba.data(), 90, jpeg, error)) << error;
    std::ofstream(world.dir() / "data" / "RenderedImage.jpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
}

// Launches the game as the host does and waits for the title to be on screen.
void launchToTitle(FrontWorld& world) {
    gameStartupHook(nullptr);
    ASSERT_TRUE(currentApplication()->applicationDidFinishLaunching());
    world.advance(1.6f);
    ASSERT_EQ(world.topClass(), "MainScreen");
}

} // namespace

TEST(FrontScreensRun, TheLastScreenShowsThePictureAndGoesHomeToTheLevelMap) {
    FrontWorld world(1080, 1920, veil_test::offline());
    HeadlessScreen gl(1080, 1920);
    ASSERT_TRUE(gl.ready());
    writeRenderedImage(world, 1080, 1920);
    launchToTitle(world);

    // Play, once the title's choreography lets it be tapped.
    world.until(3.2f);
    world.tap(eng::Vec2(221 * scaleX, 472 * scaleY));
    world.advance(1.7f);
    ASSERT_EQ(world.topClass(), "LevelSelect");

    // The dress-up level's camera leads to the last screen.
    ScreenManager::onLastScreen();
    world.advance(1.6f);
    auto* last = world.top<LastScreen>();
    ASSERT_NE(last, nullptr);
    ASSERT_NE(last->pictureTexture(), nullptr);
    EXPECT_EQ(last->pictureTexture()->getPixelsWide(), 1080);
    EXPECT_EQ(last->pictureTexture()->getPixelsHigh(), 1920);
    EXPECT_TRUE(last->picture()->isVisible());
    EXPECT_EQ(world.calls("loadChartboost"), 1);
    EXPECT_EQ(gl.shot("last_screen_1080x1920.png"), "");

    // Home: the press pulse, then a 0.5 s fade to a new level map.
    world.tap(eng::Vec2(324 * scaleX, 60 * scaleY));
    world.advance(1.2f);
    EXPECT_EQ(world.topClass(), "LevelSelect");
    EXPECT_NE(world.top<LevelSelect>(), nullptr);
    gameShutdown();
}
