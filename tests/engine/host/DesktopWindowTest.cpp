// The window needs a display; ctest runs this under Xvfb (see tests/CMakeLists.txt), elsewhere it skips.
#include "engine/host/DesktopWindow.h"
#include "engine/host/ScreenShot.h"
#include "engine/render/Image.h"
#include "engine/render/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(DesktopWindow, DrawsTheDeviceScreenAndShootsItAtTheDeviceSize) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
    std::string error;
    auto window = eng::DesktopWindow::create("test", 90, 160, {}, error);
    ASSERT_TRUE(window) << error;
    int w = 0, h = 0;
    window->windowSize(w, h);
    EXPECT_GT(w, 0);
    EXPECT_NEAR(static_cast<float>(w) / h, 90.0f / 160.0f, 0.02f);

    window->bindScreen();
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 80, 90, 80); // the top half, GL's y runs up
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    window->present();
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), window->screen().name()); // drawing goes on into the screen

    test::TempDir dir;
    ASSERT_EQ(eng::saveScreenShot(window->screen(), dir.file("shot.png")), "");
    eng::Image shot;
    ASSERT_TRUE(shot.initWithFile(dir.file("shot.png"), &error)) << error;
    EXPECT_EQ(shot.getWidth(), 90);
    EXPECT_EQ(shot.getHeight(), 160);
    const std::uint8_t* top = shot.pixelAt(5, 5);
    const std::uint8_t* bottom = shot.pixelAt(5, 150);
    EXPECT_EQ(top[0], 255);
    EXPECT_EQ(top[2], 0);
    EXPECT_EQ(bottom[0], 0);
    EXPECT_EQ(bottom[2], 255);
    EXPECT_EQ(bottom[3], 255);
}
