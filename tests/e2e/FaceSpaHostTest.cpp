// The face spa through the headless host as the `veil` program runs it: the real application launched
// to the main screen, level 1 entered through its navigation entry, drawn every frame, and the first
// phase played by the scripted player through the host's touches.
#include <filesystem>
#include <gtest/gtest.h>

#include "engine/host/HeadlessGL.h"
#include "engine/host/HostOptions.h"
#include "engine/host/HostSession.h"
#include "engine/scene/RenderTexture.h"
#include "game/shell/launch/AppDelegate.h"
#include "game/shell/navigation/RunningLayer.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/state/Globals.h"
#include "tests/support/FaceSpaRobot.h"
#include "tests/support/ScreenSize.h"
#include "tests/support/ScriptedPlayer.h"

namespace {

using veil_test::FaceSpaRobot;
using veil_test::ScriptedPlayer;

// Adapts the host session to the scripted player's surface, so that its presses, drags and waits
// enter the game through the session's own touch and frame calls. Every touch carries the id 1, so
// the session sees a single finger, and the game is stepped by the dt the player passes. The
// session is held by reference and must outlive this object.
class HostSurface : public veil_test::PlayerSurface {
public:
    explicit HostSurface(eng::HostSession& session) : session_(session) {}
    void touchDown(eng::Vec2 p) override { session_.touchBegan(1, p.x, p.y); }
    void touchMove(eng::Vec2 p) override { session_.touchMoved(1, p.x, p.y); }
    void touchUp(eng::Vec2 p) override { session_.touchEnded(1, p.x, p.y); }
    void frame(float dt) override { session_.frame(dt); }

private:
    eng::HostSession& session_;
};

using Screen = veil_test::ScreenSize;

class FaceSpaHost : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        // The application launches as on a fresh start, whatever earlier cases of this process left.
        resetGlobals();
        // The size and the process id are both in the name, as in "veil-facespa-768-4242", so the
        // two size cases and test processes running side by side keep separate data.
        dataDir = std::filesystem::temp_directory_path() /
                  ("veil-facespa-" + std::to_string(GetParam().width) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload does not throw, so a folder that cannot be removed does not fail
        // the case.
        std::filesystem::remove_all(dataDir, ignored);
    }
    std::filesystem::path dataDir;
};

TEST_P(FaceSpaHost, FirstPhaseFromTheMainScreenToTheCreamOnADrawnScreen) {
    eng::HostOptions options;
    options.headless = true;
    options.width = GetParam().width;
    options.height = GetParam().height;
    options.dataDir = dataDir.string();
    options.assetsDir = std::string(VEIL_BINARY_DIR) + "/assets";
    options.seed = 11;
    options.offline = true;
    std::string error;
    ASSERT_TRUE(eng::applyHostOptions(options, error)) << error;
    // Declared outside the block below so that the screen it lends to the session outlives that
    // session.
    auto gl = eng::HeadlessGL::create(options.width, options.height, &error);
    ASSERT_NE(gl, nullptr) << error;

    // Has to come before the session, which dereferences currentApplication().
    gameStartupHook(nullptr);
    {
        eng::HostSession session(*currentApplication(), gl->screen(), false);
        ASSERT_TRUE(session.launch(error)) << error;
        HostSurface surface(session);
        ScriptedPlayer player(surface);
        player.wait(1.6);
        ASSERT_EQ(nodeClassName(runningTopLayer()), "MainScreen");

        ScreenManager::onFaceSpa();
        player.wait(1.6);
        // The cast gives null for any other layer on top, so this also checks that the wait was
        // long enough for the level to take over.
        auto* level = dynamic_cast<FaceSpa*>(runningTopLayer());
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(LevelNumber, 1);
        ASSERT_TRUE(level->isTouchEnabled());
        FaceSpaRobot robot(*level, player);

        robot.paint(1);
        EXPECT_EQ(level->tool(1)->getOpacity(), 254);
        eng::Image image;
        ASSERT_TRUE(level->eraser().canvas()->readImage(image));
        // Index 3 is the fourth byte of the first pixel, its alpha in RGBA order, so one corner
        // pixel stands for the whole canvas.
        EXPECT_EQ(image.getData()[3], 0); // the snapshot is cleared once the soap is done
        player.wait(2.1);
        ASSERT_TRUE(robot.rinse(2));
        player.wait(1.3);
        // An empty string is the result expected of a saved picture. The size in the file name, as
        // in "face_spa_host_768x1024_soap_rinsed.png", keeps one case from overwriting the
        // other's.
        EXPECT_EQ(session.saveShot(std::string(VEIL_BINARY_DIR) + "/test-shots/face_spa_host_" +
                                   std::to_string(options.width) + "x" + std::to_string(options.height) +
                                   "_soap_rinsed.png"),
                  "");
        robot.tapNextPanel();
        player.wait(0.5);
        EXPECT_EQ(level->phaseCounter(), 1);
        EXPECT_EQ(level->tool(3)->getOpacity(), 255);
        EXPECT_EQ(level->maskLayer()->getOpacity(), 255);
    }
    // The block has ended by now, so the player, the surface and the session are destroyed before
    // the game is shut down.
    gameShutdown();
}

INSTANTIATE_TEST_SUITE_P(Screens, FaceSpaHost, testing::Values(Screen{768, 1024}, Screen{1080, 1920}),
                         veil_test::sizeCaseName);

} // namespace
