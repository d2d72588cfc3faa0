/*
 * Lays out short strings with a DejaVu face at size 20 and checks the resulting coverage bitmap:
 * where the ink falls, how many lines it takes and how large it may grow. The fixture fetches the
 * face before each test, and two helpers reduce a bitmap to its outermost inked columns and rows.
 * UTF-8 decoding is checked here too, on malformed bytes.
 */
#include "engine/render/TextLayout.h"
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

namespace {

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Columns (or rows) that hold any ink.
std::pair<int, int> inkColumns(const eng::TextBitmap& b) {
    // Starting beyond both ends makes a bitmap without ink return {width, -1}, a range whose first
    // is greater than its last.
    int first = b.width, last = -1;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.coverage[static_cast<std::size_t>(y) * b.width + x] > 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

std::pair<int, int> inkRows(const eng::TextBitmap& b) {
    int first = b.height, last = -1;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.coverage[static_cast<std::size_t>(y) * b.width + x] > 128) {
                first = std::min(first, y);
                last = std::max(last, y);
            }
    return {first, last};
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can
        // dereference face without a check.
        face = eng::FontFace::get(kFont, 20, &error);
        ASSERT_NE(face, nullptr) << error;
    }
    eng::FontFace* face = nullptr;
};

} // namespace

TEST_F(TextLayoutTest, AlignmentPlacesTheInkInsideTheBox) {
    using H = eng::TextHAlignment;
    using V = eng::TextVAlignment;
    struct Case {
        const char* name;
        H h;
        V v;
        bool left, right, top, bottom; // which margins are (nearly) empty
    } cases[] = {
        {"left top", H::LEFT, V::TOP, true, false, true, false},
        {"right bottom", H::RIGHT, V::BOTTOM, false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bitmap = eng::layoutText(*face, "Hi", 200, 100, c.h, c.v);
        ASSERT_EQ(bitmap.width, 200);
        ASSERT_EQ(bitmap.height, 100);
        auto [x0, x1] = inkColumns(bitmap);
        auto [y0, y1] = inkRows(bitmap);
        // Each flag is tested both ways: right-aligned ink must end in columns 190 to 199, and
        // left-aligned ink must not reach them.
        EXPECT_EQ(x0 < 10, c.left) << x0;
        EXPECT_EQ(x1 > 189, c.right) << x1;
        EXPECT_EQ(y0 < 10, c.top) << y0;
        EXPECT_EQ(y1 > 89, c.bottom) << y1;
    }
    auto centred = eng::layoutText(*face, "Hi", 200, 100, H::CENTER, V::CENTER);
    auto [x0, x1] = inkColumns(centred);
    // The tolerance leaves room for the blank space around the glyphs, which need not be equal on
    // both sides.
    EXPECT_NEAR((x0 + x1) / 2.0, 100, 4);
}

TEST_F(TextLayoutTest, WrapsAtSpacesToTheWidthAndBreaksAtNewlines) {
    auto one = eng::layoutText(*face, "word", 0, 0, eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
    EXPECT_EQ(one.height, face->lineHeight());
    // Five extra pixels hold one word but not a second one, so four words need four lines.
    auto wrapped = eng::layoutText(*face, "word word word word", one.width + 5, 0, eng::TextHAlignment::LEFT,
                                   eng::TextVAlignment::TOP);
    EXPECT_EQ(wrapped.height, 4 * face->lineHeight());
    auto lines = eng::layoutText(*face, "a\nb\nc", 0, 0, eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
    EXPECT_EQ(lines.height, 3 * face->lineHeight());
}

TEST_F(TextLayoutTest, InvalidUtf8AndHugeTextAreHarmless) {
    EXPECT_EQ(eng::decodeUtf8("a\xC3\xA9z"), U"a\u00e9z");
    // A byte that can never start a sequence and a lead byte cut off by the end of the string give
    // one replacement character each.
    EXPECT_EQ(eng::decodeUtf8("\xff\xC3"), U"\ufffd\ufffd");
    EXPECT_EQ(eng::decodeUtf8("\xC0\xAF"), U"\ufffd\ufffd");           // overlong '/'
    EXPECT_EQ(eng::decodeUtf8("\xED\xA0\x80"), U"\ufffd\ufffd\ufffd"); // a surrogate
    std::string huge(20000, 'W');
    auto bitmap = eng::layoutText(*face, huge, 0, 0, eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
    // Twenty thousand wide letters on one line would far exceed 4096 columns, so the width has to
    // be capped and the coverage sized to match the capped width.
    EXPECT_LE(bitmap.width, 4096);
    EXPECT_EQ(bitmap.coverage.size(), static_cast<std::size_t>(bitmap.width) * bitmap.height);
}

TEST_F(TextLayoutTest, GlyphsAreRenderedOncePerFaceAndSize) {
    eng::layoutText(*face, "abcabc", 0, 0, eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
    // The count is read after the first layout because the face may already hold glyphs from
    // elsewhere; "cab" then needs no letter that "abcabc" did not.
    const auto cached = face->cachedGlyphCount();
    eng::layoutText(*face, "cab", 0, 0, eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
    EXPECT_EQ(face->cachedGlyphCount(), cached);
    EXPECT_EQ(eng::FontFace::get(kFont, 20), face);
    EXPECT_NE(eng::FontFace::get(kFont, 21), face);
    std::string error;
    EXPECT_EQ(eng::FontFace::get("/nonexistent/font.ttf", 20, &error), nullptr);
    EXPECT_NE(error.find("font.ttf"), std::string::npos);
}
