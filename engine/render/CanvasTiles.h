#pragma once
// What is known of a render texture's alpha, tile by tile, from what has been drawn into it since it was
// filled opaque or cleared transparent: where it is still wholly opaque (it hides what lies under it
// there) and where wholly clear (showing it there changes nothing). An eraser's canvas is both, in pieces.
#include "engine/render/Occlusion.h"
#include "engine/render/PixelBox.h"
#include "engine/render/TileGrid.h"

#include <vector>

namespace eng {

class CanvasTiles {
public:
    enum Tile : std::uint8_t { kMixed, kOpaque, kClear };
    static constexpr int kTile = 8; // pixels a side

    // A texture of width x height pixels (its texels), every tile `all`.
    CanvasTiles(int width, int height, Tile all);

    // How a draw into the texture changes its tiles.
    enum class Effect {
        kKeepsOpaque, // an opaque tile stays opaque (an opaque source, the premultiplied blend)
        kErases,      // a clear tile stays clear (destination times one minus source alpha)
        kAny,
    };
    // A quad that may change the pixels of `reach` and surely makes those of `sure` `to` (none when empty).
    void draw(const PixelRect& reach, Effect effect, const PixelRect& sure, Tile to);

    bool all(Tile kind) const;
    // Up to `most` rectangles of texels (row 0 at the bottom, as the target's pixels) inside which every
    // texel a linearly filtered sample reads is of that kind.
    std::vector<TexelRect> parts(Tile kind, std::size_t most) const;

private:
    int width_, height_;
    TileGrid grid_;
};

} // namespace eng
