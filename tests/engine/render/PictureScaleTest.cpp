// A picture larger than it is shown is scaled down once to fit, keeping its shape: each pixel made is the
// mean of those it covers, so a transparent edge stays a soft edge and nothing is cut.
#include "engine/render/PictureScale.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> picture(int width, int height, std::uint8_t (*value)(int x, int y, int channel)) {
    std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < 4; ++k)
                rgba[(std::size_t(y) * std::size_t(width) + x) * 4 + k] = value(x, y, k);
    return rgba;
}

} // namespace

TEST(PictureScale, ALargerPictureIsShrunkToFitKeepingItsShapeAndTheMeanOfItsPixels) {
    struct Case {
        const char* name;
        int width, height, maxWidth, maxHeight;
        int fitWidth, fitHeight;
    };
    const std::vector<Case> cases = {
        {"fits: left alone", 30, 20, 100, 100, 30, 20},
        {"wide", 400, 300, 100, 100, 100, 75},
        {"tall", 300, 400, 100, 100, 75, 100},
        {"the box's own shape", 4096, 4096, 110, 110, 110, 110},
        {"a line", 4096, 1, 100, 100, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto rgba = picture(c.width, c.height, [](int, int, int) -> std::uint8_t { return 90; });
        int width = c.width, height = c.height;
        eng::scaleDownToFit(rgba, width, height, c.maxWidth, c.maxHeight);
        EXPECT_EQ(width, c.fitWidth);
        EXPECT_EQ(height, c.fitHeight);
        ASSERT_EQ(rgba.size(), std::size_t(width) * std::size_t(height) * 4);
        EXPECT_EQ(rgba.front(), 90);
        EXPECT_EQ(rgba.back(), 90);
    }
    // Columns of opaque white and transparent black, halved: every pixel is half white, half covered.
    auto stripes = picture(8, 4, [](int x, int, int) -> std::uint8_t { return x % 2 ? 0 : 255; });
    int width = 8, height = 4;
    eng::scaleDownToFit(stripes, width, height, 4, 4);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 2);
    for (std::uint8_t value : stripes)
        EXPECT_EQ(value, 128);
}
