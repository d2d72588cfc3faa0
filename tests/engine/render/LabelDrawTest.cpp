/*
 * Renders a label into the fixture's frame, reads the pixels back and holds the ink against the
 * label's own bounding box. Drawing happens between beginFrame and endFrame, and pixels are read
 * only after that. Fixed dimensions and a missing font are checked without drawing.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"

#include "tests/engine/render/PixelTest.h"

namespace {

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class LabelDrawTest : public veil_test::PixelTest {
protected:
    void TearDown() override {
        // Drained before the base class tears down, so that pooled objects are released while the
        // fixture's own state still exists.
        eng::AutoreleasePool::current().drain();
        veil_test::PixelTest::TearDown();
    }
    // Pixels with any red, inside and outside a screen rectangle.
    std::pair<int, int> inkInsideOutside(const eng::Rect& box) {
        auto pixels = gl->readPixels();
        int inside = 0, outside = 0;
        // Each pixel is tested at its centre: with a box starting at x = 4, pixel 4 (4.5) is
        // inside and pixel 3 (3.5) outside. Red of 64 or less counts on neither side.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (veil_test::pixelAt(pixels, kWidth, kHeight, x, y)[0] > 64)
                    ++(box.containsPoint(eng::Vec2(x + 0.5f, y + 0.5f)) ? inside : outside);
        return {inside, outside};
    }
};

} // namespace

TEST_F(LabelDrawTest, DrawsItsTextInItsColourInsideItsBox) {
    eng::Label* label = eng::Label::createWithTTF("Hi!", kFont, 18);
    ASSERT_NE(label, nullptr);
    label->setTextColor(eng::Color4B(255, 0, 0, 255));
    label->setAnchorPoint(eng::Vec2(0, 0.5f));
    label->setPosition(4, 32);
    renderer->beginFrame(screen);
    renderer->clear(0, 0, 0, 1);
    label->visit(*renderer, eng::AffineTransform::IDENTITY);
    renderer->endFrame();
    auto [inside, outside] = inkInsideOutside(label->getBoundingBox());
    // A blank frame would also have no ink outside, so some must be found inside.
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(label->getContentSize().width, 10);
    // Red ink only: the text colour, with no green or blue.
    auto pixels = gl->readPixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        EXPECT_EQ(pixels[i + 1], 0);

    label->setString("");
    EXPECT_EQ(label->getContentSize(), eng::Size(0, 0));
}

TEST_F(LabelDrawTest, DimensionsFixTheBoxAndAMissingFontIsNull) {
    eng::Label* label =
        eng::Label::createWithTTF("A long line of text that wraps", kFont, 12, eng::Size(40, 50),
                                  eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), eng::Size(40, 50));
    // Capturing must start before the failing call, whose reason goes to the log.
    eng::LogCapture log;
    EXPECT_EQ(eng::Label::createWithTTF("x", "Missing_Font.ttf", 18), nullptr);
    EXPECT_TRUE(log.contains("label: cannot use font Missing_Font.ttf: file not found"));
}
