// A picture's parts: the shown rectangles hold every texel a filtered sample of a visible texel reads, once;
// the solid ones hold only texels whose filtered samples are wholly opaque.
#include "engine/render/PixelBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Packed RGBA, top to bottom in one block: four bytes a texel, width * 4 bytes a row. The parts
// under test depend on alpha alone, so the colour bytes stay zero throughout.
struct Picture {
    int width, height;
    std::vector<std::uint8_t> rgba;
    int alpha(int x, int y) const { return rgba[(std::size_t(y) * width + x) * 4 + 3]; }
};

Picture picture(int width, int height, const std::function<int(int, int)>& alpha) {
    // The vector starts zeroed and the loop below fills just each fourth byte. An alpha callback
    // has to return 0 to 255, since the cast to a byte would wrap a larger value; the ramp, for
    // one, ends at 1 + 69 = 70.
    Picture p{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.rgba[(std::size_t(y) * width + x) * 4 + 3] = static_cast<std::uint8_t>(alpha(x, y));
    return p;
}

// Half-open on both axes, so two rectangles that meet at an edge do not both claim the texels
// there. The count of holders below relies on this.
bool inside(const eng::TexelRect& r, int x, int y) {
    return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
}

// Any texel of the picture within one of (x, y), the picture's edge clamping.
bool anyNear(const Picture& p, int x, int y, const std::function<bool(int)>& test) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            // At x = 0 a step of -1 reads column 0 again, so an opaque border texel does not count
            // as lying next to something clear.
            const int nx = std::clamp(x + dx, 0, p.width - 1), ny = std::clamp(y + dy, 0, p.height - 1);
            if (test(p.alpha(nx, ny))) return true;
        }
    return false;
}

} // namespace

TEST(PixelBoxParts, ShownPartsHoldEveryTexelASampleReadsOnceAndSolidPartsOnlyOpaqueOnes) {
    struct Case {
        const char* name;
        Picture picture;
        bool cut;   // shown parts given (more than the box)
        bool solid; // a solid part found
    } cases[] = {
        {"two pieces far apart",
         picture(200, 130, [](int x, int y) { return (x < 40 || x >= 150) && y > 5 ? 255 : 0; }), true, true},
        {"a frame with a clear middle",
         picture(160, 160, [](int x, int y) { return x < 20 || x >= 140 || y < 20 || y >= 140 ? 200 : 0; }),
         true, false},
        {"a disc, edges soft",
         picture(150, 150,
                 [](int x, int y) {
                     // Squared distances avoid a root: alpha is 255 within radius 60, 90 from
                     // there up to 66, and 0 beyond.
                     const int d = (x - 75) * (x - 75) + (y - 75) * (y - 75);
                     return d < 60 * 60 ? 255 : d < 66 * 66 ? 90 : 0;
                 }),
         true, true},
        {"one small dot", picture(64, 64, [](int x, int y) { return x == 30 && y == 31 ? 255 : 0; }), false,
         false},
        {"a ramp of alpha, nothing clear nor opaque", picture(70, 50, [](int x, int) { return 1 + x; }),
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture& p = c.picture;
        const eng::PixelBox box = eng::visibleBox(p.rgba, p.width, p.height);
        EXPECT_EQ(!box.shown.empty(), c.cut);
        EXPECT_EQ(!box.solid.empty(), c.solid);
        long long shownArea = 0;
        for (const eng::TexelRect& r : box.shown)
            shownArea += r.area();
        // Parts that together cover the whole picture would spare no drawing, so a cut picture
        // must show strictly less.
        if (c.cut) {
            EXPECT_LT(shownArea, (long long)p.width * p.height);
        }
        std::string faults;
        // The length is tested once a row, which keeps a badly failing picture's message short
        // while the row in hand is still finished.
        for (int y = 0; y < p.height && faults.size() < 200; ++y)
            for (int x = 0; x < p.width; ++x) {
                const int holders =
                    static_cast<int>(std::count_if(box.shown.begin(), box.shown.end(),
                                                   [&](const eng::TexelRect& r) { return inside(r, x, y); }));
                // A filtered sample blends neighbouring texels, so a clear texel beside a visible
                // one is read too. In the first case column 39 is the last opaque one: column 40
                // must be held, column 41 need not be.
                const bool read = anyNear(p, x, y, [](int a) { return a != 0; });
                // A texel that is not read may be held once or left out; being held twice is wrong
                // for any texel, as it would be blended twice.
                if (!box.shown.empty() && (holders > 1 || (read && holders == 0)))
                    faults += "shown " + std::to_string(x) + "," + std::to_string(y) + " ";
                const bool solid = std::any_of(box.solid.begin(), box.solid.end(),
                                               [&](const eng::TexelRect& r) { return inside(r, x, y); });
                // One step stricter than being opaque: in the first case column 39 is opaque but
                // touches clear column 40, so a solid part may reach column 38 at most.
                if (solid && anyNear(p, x, y, [](int a) { return a != 255; }))
                    faults += "solid " + std::to_string(x) + "," + std::to_string(y) + " ";
            }
        EXPECT_EQ(faults, "");
    }
}
