// The window needs a display; ctest runs this under Xvfb (see tests/CMakeLists.txt), elsewhere it skips.
#include "engine/host/DesktopWindow.h"
#include "engine/host/ScreenShot.h"
#include "engine/render/Image.h"
#include "tests/engine/support/TempFolder.h"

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

    veil_test::TempFolder dir;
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

TEST(DesktopWindow, ShowsTheScreenUprightScaledToFitWithBarsBesideIt) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
    std::string error;
    auto window = eng::DesktopWindow::create("test", 200, 400, {}, error);
    ASSERT_TRUE(window) << error;
    SDL_SetWindowSize(window->sdlWindow(), 400, 200); // wider than the device: bars left and right
    int drawW = 0, drawH = 0;
    for (int i = 0; i < 100 && drawW != 400; ++i) {
        SDL_PumpEvents();
        SDL_GL_GetDrawableSize(window->sdlWindow(), &drawW, &drawH);
        if (drawW != 400) SDL_Delay(10);
    }
    ASSERT_EQ(drawW, 400);
    ASSERT_EQ(drawH, 200);
    window->present(); // the window's buffers take the new size at a swap

    window->bindScreen();
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 200, 200, 200); // the top half of the device screen
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    window->compose();
    const auto pixels = eng::readPixelsTopFirst(0, 0, drawW, drawH);
    auto at = [&](int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * drawW + x) * 4; };
    // Half size, centred: the screen covers x 150..250 of the window, all of its height.
    EXPECT_EQ(at(20, 100)[0] + at(20, 100)[1] + at(20, 100)[2], 0);    // left bar
    EXPECT_EQ(at(380, 100)[0] + at(380, 100)[1] + at(380, 100)[2], 0); // right bar
    EXPECT_EQ(at(200, 40)[0], 255);                                    // top: red
    EXPECT_EQ(at(200, 40)[2], 0);
    EXPECT_EQ(at(200, 160)[0], 0); // bottom: blue
    EXPECT_EQ(at(200, 160)[2], 255);
    EXPECT_EQ(at(155, 160)[2], 255); // just inside the screen's left edge
    EXPECT_EQ(at(145, 160)[2], 0);   // just outside
}
