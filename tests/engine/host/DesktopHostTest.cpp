// The same script through the window host, on real frame times; needs a display, so ctest runs it under
// Xvfb (see tests/CMakeLists.txt) and it skips elsewhere.
#include "engine/host/TinyScene.h"

#include <cstdlib>

namespace {

class DesktopHost : public test::TinySceneRun {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
        test::TinySceneRun::SetUp();
    }
};

} // namespace

TEST_F(DesktopHost, TapDragAndShotInAWindowGiveWhatTheHeadlessHostGives) {
    const int status = run("tap 150 150\n"
                           "drag 150 150 450 650 0.3\n"
                           "frames 2\n"
                           "shot a.png\n"
                           "background\n"
                           "foreground\n"
                           "key back\n",
                           true);
    ASSERT_EQ(status, 0) << errors;
    EXPECT_EQ(seen.taps, 1);
    EXPECT_FLOAT_EQ(seen.squareAt.x, 400); // the drag's last move lands on its end point
    EXPECT_FLOAT_EQ(seen.squareAt.y, 600);
    EXPECT_EQ(seen.backgrounds, 1);
    EXPECT_EQ(seen.foregrounds, 1);
    EXPECT_EQ(seen.backKeys, 1);

    eng::Image shot;
    std::string error;
    ASSERT_TRUE(shot.initWithFile(dir.file("out/a.png"), &error)) << error;
    ASSERT_EQ(shot.getWidth(), 600); // the device size, whatever the window's
    ASSERT_EQ(shot.getHeight(), 800);
    const std::uint8_t* square = shot.pixelAt(450, 800 - 650);
    EXPECT_EQ(square[0], 0);
    EXPECT_EQ(square[2], 255);
    const std::uint8_t* before = shot.pixelAt(150, 800 - 150);
    EXPECT_EQ(before[2], 0);
}
