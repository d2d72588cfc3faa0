// The same script through the window host, on real frame times; needs a display, so ctest runs it under
// Xvfb (see tests/CMakeLists.txt) and it skips elsewhere.
#include "tests/engine/host/TinyScene.h"

#include <cstdlib>

namespace {

class DesktopHost : public veil_test::TinySceneRun {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
        veil_test::TinySceneRun::SetUp();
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
    expectTappedDraggedAndShot("out/a.png");
}
