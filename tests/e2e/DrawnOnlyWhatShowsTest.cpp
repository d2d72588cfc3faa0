// Every screen drawn as the game draws it (what opaque layers hide left out or drawn around, pictures cut
// to their shown parts) gives the pixels of every quad drawn whole and blended, for less fill. What is
// left out or scissored away changes nothing at all; a picture cut into parts is sampled at texture
// coordinates that float rounding may move by a hair where it is drawn scaled, which turns a rare
// filtered texel by a level or two and nothing more.
#include "engine/core/Director.h"
#include "game/shell/navigation/ScreenManager.h"
#include "tests/support/FrontWorld.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/ScreenSize.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using veil_test::FrontWorld;
using veil_test::ScreenSize;

namespace {

class DrawnOnlyWhatShows : public testing::TestWithParam<ScreenSize> {};

} // namespace

TEST_P(DrawnOnlyWhatShows, EveryScreenKeepsItsPixelsForLessFill) {
    const ScreenSize size = GetParam();
    const Screen screens[] = {Screen::MainScreen, Screen::LevelSelect, Screen::FaceSpa,      Screen::HairSpa,
                              Screen::HandSpa,    Screen::LegSpa,      Screen::Mahendi1,     Screen::Mahendi2,
                              Screen::Mahendi3,   Screen::Makeup,      Screen::Dressup,      Screen::Mandap,
                              Screen::Doli,       Screen::LastScreen,  Screen::LoadingScreen};
    for (Screen screen : screens) {
        if (getenv("ONLY") && std::to_string(int(screen)) != getenv("ONLY")) continue;
        FrontWorld world(size.width, size.height, veil_test::offline());
        veil_test::HeadlessScreen gl(size.width, size.height);
        ASSERT_TRUE(gl.ready()) << gl.error();
        world.start(ScreenManager::buildScene(screen));
        world.advance(3);
        SCOPED_TRACE(world.topClass());
        eng::Renderer& renderer = gl.renderer();
        auto drawn = [&](bool everything, double& area) {
            renderer.setDrawingEverything(everything);
            gl.drawRunningScene();
            area = renderer.lastFrameStats().screenArea;
            return gl.gl().readPixels();
        };
        double everyArea = 0, gameArea = 0;
        const std::vector<std::uint8_t> every = drawn(true, everyArea);
        const std::vector<std::uint8_t> game = drawn(false, gameArea);
        renderer.setDrawingEverything(false);
        ASSERT_EQ(every.size(), game.size());
        std::size_t differing = 0;
        int worst = 0;
        for (std::size_t i = 0; i < every.size(); ++i)
            if (every[i] != game[i]) {
                ++differing;
                worst = std::max(worst, std::abs(int(every[i]) - int(game[i])));
            }
        EXPECT_LE(worst, 2);
        EXPECT_LE(differing, every.size() / 2000) << "bytes differing of " << every.size();
        EXPECT_LE(gameArea, everyArea);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DrawnOnlyWhatShows,
                         testing::Values(ScreenSize{768, 1024}, ScreenSize{1080, 1920}),
                         veil_test::sizeCaseName);
