#include "engine/render/PixelBox.h"

#include "engine/render/TileGrid.h"

#include <algorithm>
#include <cstddef>

namespace eng {

namespace {

// More rectangles than this and a picture is drawn as its box: a quad each is cheap, but not free.
constexpr std::size_t kMostShown = 256;
// Solid parts smaller than this many tiles hide too little to be worth the cut they cause under them.
constexpr int kLeastSolidTiles = 8;

// Per tile: whether any texel a filtered sample inside it can read (the tile and one texel around it) is
// not wholly transparent, and whether every one of them is wholly opaque.
void classifyTiles(const std::vector<std::uint8_t>& rgba, int width, int height, int tile, TileGrid& any,
                   TileGrid& all) {
    const int columns = (width + tile - 1) / tile, rows = (height + tile - 1) / tile;
    // First along each texel row, for each tile column's reach.
    std::vector<std::uint8_t> rowAny(std::size_t(height) * columns), rowAll(std::size_t(height) * columns);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba.data() + std::size_t(y) * std::size_t(width) * 4;
        for (int t = 0; t < columns; ++t) {
            const int from = std::max(0, t * tile - 1), to = std::min(width, (t + 1) * tile + 1);
            bool some = false, every = true;
            for (int x = from; x < to; ++x) {
                const std::uint8_t a = row[x * 4 + 3];
                some |= a != 0;
                every &= a == 255;
            }
            rowAny[std::size_t(y) * columns + t] = some;
            rowAll[std::size_t(y) * columns + t] = every;
        }
    }
    any = TileGrid{tile, columns, rows, std::vector<std::uint8_t>(std::size_t(columns) * rows)};
    all = TileGrid{tile, columns, rows, std::vector<std::uint8_t>(std::size_t(columns) * rows)};
    for (int ty = 0; ty < rows; ++ty) {
        const int from = std::max(0, ty * tile - 1), to = std::min(height, (ty + 1) * tile + 1);
        for (int t = 0; t < columns; ++t) {
            bool some = false, every = true;
            for (int y = from; y < to; ++y) {
                some |= rowAny[std::size_t(y) * columns + t] != 0;
                every &= rowAll[std::size_t(y) * columns + t] != 0;
            }
            any.at(t, ty) = some;
            all.at(t, ty) = every;
        }
    }
}

} // namespace

PixelBox visibleBox(const std::vector<std::uint8_t>& rgba, int width, int height) {
    PixelBox box;
    box.x0 = width, box.y0 = height;
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) return {};
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba.data() + std::size_t(y) * std::size_t(width) * 4;
        int first = 0;
        while (first < width && row[first * 4 + 3] == 0)
            ++first;
        if (first == width) continue;
        int last = width - 1;
        while (row[last * 4 + 3] == 0)
            --last;
        box.x0 = std::min(box.x0, first);
        box.x1 = std::max(box.x1, last + 1);
        box.y0 = std::min(box.y0, y);
        box.y1 = y + 1;
    }
    if (box.empty()) return {};
    box.opaque = true;
    for (std::size_t i = 3; box.opaque && i < std::size_t(width) * std::size_t(height) * 4; i += 4)
        box.opaque = rgba[i] == 255;
    if (box.opaque) return box;

    // Solid parts in small tiles: they find the opaque inside of round shapes. Shown parts in larger ones,
    // each a quad drawn; in tiles twice that size where those would take too many.
    TileGrid any, all, unused;
    classifyTiles(rgba, width, height, PixelBox::kSolidTile, unused, all);
    for (const int tile : {PixelBox::kShownTile, 2 * PixelBox::kShownTile}) {
        classifyTiles(rgba, width, height, tile, any, unused);
        box.shown = runsOf(any, kMostShown, width, height);
        if (!box.shown.empty()) break;
    }
    // Worth the extra quads only when the parts leave a tenth of the box (with its filtering margin) out.
    const TexelRect reach{std::max(0, box.x0 - 1), std::max(0, box.y0 - 1), std::min(width, box.x1 + 1),
                          std::min(height, box.y1 + 1)};
    long long shownArea = 0;
    for (const TexelRect& r : box.shown)
        shownArea += r.intersection(reach).area();
    if (shownArea * 10 > reach.area() * 9) box.shown.clear();
    for (int i = 0; i < 16; ++i) {
        const TexelRect solid = takeLargest(all, kLeastSolidTiles, width, height);
        if (solid.empty()) break;
        box.solid.push_back(solid);
    }
    return box;
}

} // namespace eng
