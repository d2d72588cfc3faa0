#include "engine/render/CanvasTiles.h"

#include <algorithm>

namespace eng {

namespace {

// Tiles of this many or more make a part: smaller ones hide too little for the cut they cause.
constexpr int kLeastTiles = 4;

} // namespace

CanvasTiles::CanvasTiles(int width, int height, Tile all) : width_(width), height_(height) {
    grid_.tile = kTile;
    grid_.columns = (width + kTile - 1) / kTile;
    grid_.rows = (height + kTile - 1) / kTile;
    grid_.cells.assign(std::size_t(grid_.columns) * grid_.rows, all);
}

void CanvasTiles::draw(const PixelRect& reach, Effect effect, const PixelRect& sure, Tile to) {
    const PixelRect canvas{0, 0, width_, height_};
    const PixelRect touched = reach.intersection(canvas);
    if (touched.empty()) return;
    const Tile kept = effect == Effect::kKeepsOpaque ? kOpaque : effect == Effect::kErases ? kClear : kMixed;
    const PixelRect inside = sure.intersection(canvas);
    for (int ty = touched.y0 / kTile; ty <= (touched.y1 - 1) / kTile; ++ty)
        for (int tx = touched.x0 / kTile; tx <= (touched.x1 - 1) / kTile; ++tx) {
            const PixelRect tile =
                PixelRect{tx * kTile, ty * kTile, (tx + 1) * kTile, (ty + 1) * kTile}.intersection(canvas);
            std::uint8_t& cell = grid_.at(tx, ty);
            if (!inside.empty() && inside.contains(tile))
                cell = to;
            else if (cell != kept)
                cell = kMixed;
        }
}

bool CanvasTiles::all(Tile kind) const {
    return std::all_of(grid_.cells.begin(), grid_.cells.end(), [kind](std::uint8_t c) { return c == kind; });
}

std::vector<TexelRect> CanvasTiles::parts(Tile kind, std::size_t most) const {
    // A sample near a tile's side reads a texel beyond it: a tile counts when the tiles around it are of the
    // kind too (off the grid they are: linear filtering reads the edge texels again there).
    auto of = [&](int x, int y) {
        return x < 0 || y < 0 || x >= grid_.columns || y >= grid_.rows || grid_.at(x, y) == kind;
    };
    TileGrid marked = grid_;
    for (int y = 0; y < grid_.rows; ++y)
        for (int x = 0; x < grid_.columns; ++x) {
            bool all = true;
            for (int dy = -1; dy <= 1 && all; ++dy)
                for (int dx = -1; dx <= 1 && all; ++dx)
                    all = of(x + dx, y + dy);
            marked.at(x, y) = all;
        }
    std::vector<TexelRect> out;
    while (out.size() < most) {
        const TexelRect r = takeLargest(marked, kLeastTiles, width_, height_);
        if (r.empty()) break;
        out.push_back(r);
    }
    return out;
}

} // namespace eng
