#include "engine/render/PixelBox.h"

#include <algorithm>
#include <cstddef>

namespace eng {

namespace {

// More rectangles than this and a picture is drawn as its box: a quad each is cheap, but not free.
constexpr std::size_t kMostShown = 256;
// Solid parts smaller than this many tiles hide too little to be worth the cut they cause under them.
constexpr int kLeastSolidTiles = 8;

struct TileGrid {
    int tile = PixelBox::kShownTile;
    int columns = 0, rows = 0;
    std::vector<std::uint8_t> cells;
    std::uint8_t& at(int x, int y) { return cells[std::size_t(y) * columns + x]; }
};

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

TexelRect texels(const TileGrid& grid, int tx0, int ty0, int tx1, int ty1, int width, int height) {
    const int t = grid.tile;
    return TexelRect{tx0 * t, ty0 * t, std::min(width, tx1 * t), std::min(height, ty1 * t)};
}

// The marked tiles as disjoint rectangles: each row's runs, a run carried down while the next row has the
// same one. Empty when there would be more than kMostShown.
std::vector<TexelRect> runsOf(TileGrid& grid, int width, int height) {
    struct Open {
        int x0, x1, y0;
        bool continued;
    };
    std::vector<Open> open;
    std::vector<TexelRect> done;
    auto close = [&](const Open& o, int y1) {
        done.push_back(texels(grid, o.x0, o.y0, o.x1, y1, width, height));
    };
    for (int ty = 0; ty <= grid.rows; ++ty) {
        for (Open& o : open)
            o.continued = false;
        std::vector<Open> opened;
        for (int tx = 0; ty < grid.rows && tx < grid.columns;) {
            if (!grid.at(tx, ty)) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end < grid.columns && grid.at(end, ty))
                ++end;
            auto same = std::find_if(open.begin(), open.end(),
                                     [&](const Open& o) { return o.x0 == tx && o.x1 == end; });
            if (same != open.end())
                same->continued = true;
            else
                opened.push_back(Open{tx, end, ty, true});
            tx = end;
        }
        for (const Open& o : open)
            if (!o.continued) close(o, ty);
        std::erase_if(open, [](const Open& o) { return !o.continued; });
        open.insert(open.end(), opened.begin(), opened.end());
        if (done.size() + open.size() > kMostShown) return {};
    }
    return done;
}

// The largest rectangle of marked tiles (a histogram of marked runs upwards from each row), unmarked
// afterwards; empty when none is large enough.
TexelRect takeLargestSolid(TileGrid& grid, int width, int height) {
    std::vector<int> heights(std::size_t(grid.columns), 0);
    int best = 0, bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
    std::vector<int> stack;
    for (int ty = 0; ty < grid.rows; ++ty) {
        for (int tx = 0; tx < grid.columns; ++tx)
            heights[std::size_t(tx)] = grid.at(tx, ty) ? heights[std::size_t(tx)] + 1 : 0;
        stack.clear();
        for (int tx = 0; tx <= grid.columns; ++tx) {
            const int h = tx < grid.columns ? heights[std::size_t(tx)] : 0;
            while (!stack.empty() && heights[std::size_t(stack.back())] >= h) {
                const int tall = heights[std::size_t(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                if (tall * (tx - left) > best) {
                    best = tall * (tx - left);
                    bx0 = left, bx1 = tx, by0 = ty - tall + 1, by1 = ty + 1;
                }
            }
            stack.push_back(tx);
        }
    }
    if (best < kLeastSolidTiles) return {};
    for (int ty = by0; ty < by1; ++ty)
        for (int tx = bx0; tx < bx1; ++tx)
            grid.at(tx, ty) = 0;
    return texels(grid, bx0, by0, bx1, by1, width, height);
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

    // The finer tiles leave out more, in more rectangles; the coarser when the finer need too many.
    TileGrid any, all;
    for (const int tile : {PixelBox::kShownTile, 2 * PixelBox::kShownTile}) {
        TileGrid coarseAll;
        classifyTiles(rgba, width, height, tile, any, tile == PixelBox::kShownTile ? all : coarseAll);
        box.shown = runsOf(any, width, height);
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
        const TexelRect solid = takeLargestSolid(all, width, height);
        if (solid.empty()) break;
        box.solid.push_back(solid);
    }
    return box;
}

} // namespace eng
