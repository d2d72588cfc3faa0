/*
 * Turns marked tiles into rectangles of texels. runsOf covers every marked tile or gives up, while
 * takeLargest takes one rectangle and unmarks it, so repeated calls give disjoint ones. Both count
 * in tiles with exclusive ends and convert last.
 */
#include "engine/render/TileGrid.h"

#include <algorithm>

namespace eng {

namespace {

// Edge tiles may stick out past the picture: with tiles of 16 and a width of 40, column end 3
// gives 48, cut to 40.
TexelRect texels(const TileGrid& grid, int tx0, int ty0, int tx1, int ty1, int width, int height) {
    const int t = grid.tile;
    return TexelRect{tx0 * t, ty0 * t, std::min(width, tx1 * t), std::min(height, ty1 * t)};
}

} // namespace

std::vector<TexelRect> runsOf(const TileGrid& grid, std::size_t most, int width, int height) {
    struct Open {
        int x0, x1, y0;
        bool continued;
    };
    std::vector<Open> open;
    std::vector<TexelRect> done;
    auto close = [&](const Open& o, int y1) {
        done.push_back(texels(grid, o.x0, o.y0, o.x1, y1, width, height));
    };
    // The extra pass at ty == rows finds no runs, so it closes those that reach the bottom row.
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
            // Only an identical run carries on. If columns 0 to 4 are followed by 0 to 3, the
            // first closes and a second rectangle starts.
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
        // Each open run will yield exactly one rectangle, so this sum can't shrink and giving up
        // early is right.
        if (done.size() + open.size() > most) return {};
    }
    return done;
}

// A histogram of marked runs upwards from each row.
TexelRect takeLargest(TileGrid& grid, int leastTiles, int width, int height) {
    std::vector<int> heights(std::size_t(grid.columns), 0);
    int best = 0, bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
    std::vector<int> stack;
    for (int ty = 0; ty < grid.rows; ++ty) {
        for (int tx = 0; tx < grid.columns; ++tx)
            heights[std::size_t(tx)] = grid.at(tx, ty) ? heights[std::size_t(tx)] + 1 : 0;
        stack.clear();
        // The extra column of height 0 empties the stack, so bars reaching the right edge are
        // measured too.
        for (int tx = 0; tx <= grid.columns; ++tx) {
            const int h = tx < grid.columns ? heights[std::size_t(tx)] : 0;
            // Heights on the stack rise strictly, so a popped bar spans from just after the new
            // top to tx. Heights 2, 3, 1: at column 2 the 3 gives area 3, then the 2 gives 2 * 2 =
            // 4, the best.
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
    // A refusal leaves the grid's marks untouched.
    if (best < leastTiles) return {};
    for (int ty = by0; ty < by1; ++ty)
        for (int tx = bx0; tx < bx1; ++tx)
            grid.at(tx, ty) = 0;
    return texels(grid, bx0, by0, bx1, by1, width, height);
}

} // namespace eng
