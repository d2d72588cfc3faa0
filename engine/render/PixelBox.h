#pragma once
// What a decoded picture's alpha says about where it can show and what it hides, found once on the
// decoder's thread so that drawing it costs no look at its pixels.
#include <cstdint>
#include <vector>

namespace eng {

// Texels x0 to x1 - 1 and rows y0 to y1 - 1 of a picture (row 0 at the top).
struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    TexelRect intersection(const TexelRect& o) const {
        return {o.x0 > x0 ? o.x0 : x0, o.y0 > y0 ? o.y0 : y0, o.x1 < x1 ? o.x1 : x1, o.y1 < y1 ? o.y1 : y1};
    }
    friend bool operator==(const TexelRect&, const TexelRect&) = default;
};

// The pixels of a picture that are not wholly transparent: columns x0 to x1 - 1, rows y0 to y1 - 1 (row 0
// at the top); empty when every pixel is. Opaque when every pixel has full alpha (drawn unblended, and it
// hides what lies under it).
//
// The parts refine the box for pictures of several pieces or with holes: `shown` are disjoint rectangles
// of whole tiles of kShownTile texels (twice that where those would take too many) outside of which every
// filtered sample of the picture is wholly transparent; `solid` are up to sixteen rectangles of tiles of
// kSolidTile texels inside which every filtered sample is wholly opaque. Both reach one texel past their
// tiles, as far as linear filtering reads, so a quad cut to the shown parts, or a quad under a solid part,
// changes no pixel. Either is empty when it would say nothing more than the box (a picture of one piece, or
// one without large opaque areas).
struct PixelBox {
    static constexpr int kShownTile = 8;
    static constexpr int kSolidTile = 4;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool opaque = false;
    std::vector<TexelRect> shown;
    std::vector<TexelRect> solid;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// Premultiplied (or straight) RGBA, the top row first.
PixelBox visibleBox(const std::vector<std::uint8_t>& rgba, int width, int height);

} // namespace eng
