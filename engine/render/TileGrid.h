#pragma once
// A grid of marked tiles over a picture, and the rectangles they make: a picture's shown and solid parts,
// and what is known of a render texture's alpha.
#include "engine/render/PixelBox.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

struct TileGrid {
    int tile = 1; // texels a side
    int columns = 0, rows = 0;
    std::vector<std::uint8_t> cells;
    std::uint8_t& at(int x, int y) { return cells[std::size_t(y) * columns + x]; }
    std::uint8_t at(int x, int y) const { return cells[std::size_t(y) * columns + x]; }
};

// The marked tiles as disjoint rectangles of texels (a picture of width x height): each row's runs, a run
// carried down while the next row has the same one. Empty when there would be more than `most`.
std::vector<TexelRect> runsOf(const TileGrid& grid, std::size_t most, int width, int height);

// The largest rectangle of marked tiles, unmarked afterwards; empty when it has fewer than `leastTiles`.
TexelRect takeLargest(TileGrid& grid, int leastTiles, int width, int height);

} // namespace eng
