/*
 * Creates off-screen GL contexts, draws with plain GL clears and checks the bytes that readPixels
 * returns. Pixels come back as four bytes each with the top row first, the reverse of GL's own row
 * order.
 */
#include "engine/host/HeadlessGL.h"

#include <gtest/gtest.h>

TEST(HeadlessGL, ClearsAndReadsBackTheTopRowFirst) {
    std::string error;
    auto gl = eng::HeadlessGL::create(8, 4, &error);
    ASSERT_TRUE(gl) << error;
    EXPECT_EQ(gl->width(), 8);
    EXPECT_EQ(gl->height(), 4);
    EXPECT_NE(gl->rendererName(), "");

    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // GL's y runs up: the scissor at y 2..3 is the top half of the picture.
    glEnable(GL_SCISSOR_TEST);
    // x, y, width, height: all 8 columns of the upper two rows.
    glScissor(0, 2, 8, 2);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    auto pixels = gl->readPixels();
    ASSERT_EQ(pixels.size(), 8u * 4 * 4);
    EXPECT_EQ(pixels[0], 255); // top left is red
    EXPECT_EQ(pixels[2], 0);
    // Skips three rows of 8 pixels, 96 bytes, to reach the first pixel of the last row.
    const std::size_t bottomLeft = 3 * 8 * 4;
    EXPECT_EQ(pixels[bottomLeft + 0], 0);
    EXPECT_EQ(pixels[bottomLeft + 2], 255); // bottom left is blue
}

TEST(HeadlessGL, RefusesImpossibleSizes) {
    std::string error;
    EXPECT_FALSE(eng::HeadlessGL::create(0, 10, &error));
    EXPECT_NE(error.find("out of range"), std::string::npos) << error;
}

TEST(HeadlessGL, TwoContextsInOneProcess) {
    auto first = eng::HeadlessGL::create(2, 2);
    auto second = eng::HeadlessGL::create(3, 3);
    ASSERT_TRUE(first && second);
    // GL calls act on whichever context is current, so the first one is made current before
    // drawing.
    ASSERT_TRUE(first->makeCurrent());
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(first->readPixels()[1], 255);
    // Destroying one context must leave the other usable with its picture intact.
    second.reset();
    ASSERT_TRUE(first->makeCurrent());
    EXPECT_EQ(first->readPixels()[1], 255);
}
