// What a render texture's tiles say of its alpha against a model of every texel drawn the same way: each
// part, and the texel around it that linear filtering reads, is wholly of its kind.
#include "engine/render/CanvasTiles.h"
#include "engine/render/TextureAlpha.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using eng::CanvasTiles;
using eng::PixelRect;

struct Texels {
    int width, height;
    std::vector<std::uint8_t> kind;
    std::uint8_t& at(int x, int y) { return kind[std::size_t(y) * width + x]; }
    void draw(const PixelRect& reach, CanvasTiles::Effect effect, const PixelRect& sure,
              CanvasTiles::Tile to) {
        const std::uint8_t kept = effect == CanvasTiles::Effect::kKeepsOpaque ? CanvasTiles::kOpaque
                                  : effect == CanvasTiles::Effect::kErases    ? CanvasTiles::kClear
                                                                              : CanvasTiles::kMixed;
        for (int y = std::max(0, reach.y0); y < std::min(height, reach.y1); ++y)
            for (int x = std::max(0, reach.x0); x < std::min(width, reach.x1); ++x) {
                std::uint8_t& k = at(x, y);
                if (x >= sure.x0 && x < sure.x1 && y >= sure.y0 && y < sure.y1)
                    k = to;
                else if (k != kept)
                    k = CanvasTiles::kMixed;
            }
    }
};

PixelRect randomRect(std::mt19937& random, int width, int height) {
    std::uniform_int_distribution<int> x(-20, width + 20), y(-20, height + 20), size(1, 90);
    const int x0 = x(random), y0 = y(random);
    return {x0, y0, x0 + size(random), y0 + size(random)};
}

} // namespace

TEST(CanvasTiles, PartsHoldOnlyTexelsOfTheirKindWithTheTexelAroundThem) {
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        const int width = 61 + round * 3, height = 97 - round;
        const auto fill = round % 2 ? CanvasTiles::kOpaque : CanvasTiles::kClear;
        CanvasTiles tiles(width, height, fill);
        Texels model{width, height, std::vector<std::uint8_t>(std::size_t(width) * height, fill)};
        for (int draw = 0; draw < 12; ++draw) {
            const PixelRect reach = randomRect(random, width, height);
            // What a draw surely sets lies within what it may change.
            PixelRect sure = reach;
            sure.x0 += 3, sure.y0 += 2, sure.x1 -= 1, sure.y1 -= 4;
            const auto effect = static_cast<CanvasTiles::Effect>(random() % 3);
            const auto to =
                effect == CanvasTiles::Effect::kErases ? CanvasTiles::kClear : CanvasTiles::kOpaque;
            const bool withSure = random() % 4 != 0;
            tiles.draw(reach, effect, withSure ? sure : PixelRect{}, to);
            model.draw(reach, effect, withSure ? sure : PixelRect{}, to);
        }
        for (const auto kind : {CanvasTiles::kOpaque, CanvasTiles::kClear}) {
            const std::vector<eng::TexelRect> parts = tiles.parts(kind, 16);
            for (const eng::TexelRect& r : parts) {
                ASSERT_FALSE(r.empty());
                for (int y = r.y0 - 1; y <= r.y1; ++y)
                    for (int x = r.x0 - 1; x <= r.x1; ++x) {
                        const int cx = std::clamp(x, 0, width - 1), cy = std::clamp(y, 0, height - 1);
                        ASSERT_EQ(model.at(cx, cy), kind)
                            << "round " << round << " texel " << cx << "," << cy;
                    }
            }
        }
        // Nothing drawn into an untouched corner: a fill stays whole there.
        EXPECT_EQ(tiles.all(fill), std::all_of(model.kind.begin(), model.kind.end(),
                                               [&](std::uint8_t k) { return k == fill; }));
    }
}

TEST(CanvasTiles, AnEraserStrokeClearsWhatItSurelyCoversAndLeavesTheFillAroundIt) {
    CanvasTiles tiles(200, 120, CanvasTiles::kOpaque);
    // A brush whose reach is its box and whose opaque core is smaller.
    tiles.draw({40, 20, 140, 100}, CanvasTiles::Effect::kErases, {56, 36, 124, 84}, CanvasTiles::kClear);
    EXPECT_FALSE(tiles.all(CanvasTiles::kOpaque));
    const auto clear = tiles.parts(CanvasTiles::kClear, 16);
    ASSERT_EQ(clear.size(), 1u);
    // Tiles of 8 wholly inside the core (56..124 x 40..80), less the ring of tiles next to the others.
    EXPECT_EQ(clear[0], (eng::TexelRect{64, 48, 112, 72}));
    long long opaque = 0;
    for (const auto& r : tiles.parts(CanvasTiles::kOpaque, 16)) {
        EXPECT_FALSE(r.x1 > 32 && r.x0 < 144 && r.y1 > 16 && r.y0 < 104) << "over the stroke's tiles";
        opaque += r.area();
    }
    // All the rest: the stroke's tiles (40..144 x 16..104) and the ring around them left out.
    EXPECT_EQ(opaque, 200 * 120 - 120 * 104);
    // Drawing over it with the premultiplied blend: what was clear no longer is.
    tiles.draw({0, 0, 200, 120}, CanvasTiles::Effect::kKeepsOpaque, {}, CanvasTiles::kMixed);
    EXPECT_TRUE(tiles.parts(CanvasTiles::kClear, 16).empty());
}

TEST(TextureAlpha, APictureUploadedUnderARenderTexturesOldNameKeepsNothingOfIt) {
    eng::TextureAlpha alpha;
    alpha.filled(7, 64, 64, 0);
    ASSERT_NE(alpha.clear(7), nullptr);
    alpha.setSolidParts(7, {eng::TexelRect{0, 0, 32, 32}}, 64, 64);
    EXPECT_EQ(alpha.clear(7), nullptr);
    ASSERT_NE(alpha.solid(7), nullptr);
    EXPECT_EQ(alpha.solid(7)->size(), 1u);
    alpha.filled(9, 64, 64, 1);
    EXPECT_TRUE(alpha.isOpaque(9));
    alpha.forget(9);
    EXPECT_FALSE(alpha.isOpaque(9));
}
