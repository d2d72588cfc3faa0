#pragma once
// What the opaque parts of later quads hide in one pass: the renderer leaves out a quad wholly under them
// and draws a large one mostly under them in scissored pieces around them. Scissor boxes only drop
// fragments, so what is drawn is rasterised and sampled exactly as the whole quad would be.
#include "engine/render/Quad.h"

#include <cstddef>
#include <vector>

namespace eng {

// Window pixels x0 to x1 - 1, rows y0 to y1 - 1 (GL's, from the bottom).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool contains(const PixelRect& o) const { return o.x0 >= x0 && o.x1 <= x1 && o.y0 >= y0 && o.y1 <= y1; }
    bool overlaps(const PixelRect& o) const { return o.x0 < x1 && o.x1 > x0 && o.y0 < y1 && o.y1 > y0; }
    PixelRect intersection(const PixelRect& o) const;
    // The box of both (the other alone when this is empty).
    PixelRect united(const PixelRect& o) const;
    // What lies below, above, left and right of `inner` (inside this), the empty sides left out.
    void appendAround(const PixelRect& inner, std::vector<PixelRect>& out) const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// How a pass's target points land on window pixels, and the pixels the pass may draw (viewport and clip).
struct PassPixels {
    int viewportX = 0, viewportY = 0;
    double scaleX = 1, scaleY = 1;
    PixelRect drawable;

    // The pixels a quad may touch: its box, rounded outwards, within the drawable ones.
    PixelRect reach(const Quad& quad) const;
    // The pixels whose centres lie inside the target rectangle (x0, y0)-(x1, y1) in points, with a margin
    // for rounding: a quad over it surely draws them.
    PixelRect inside(double x0, double y0, double x1, double y1) const;
    // The pixels that a quad drawn opaque over all of it surely replaces: none unless it is an upright or
    // turned rectangle.
    PixelRect insideQuad(const Quad& quad) const;
    // Those that a quad of a picture replaces where its texture coordinates fall in `uv` (u0, v0, u1, v1:
    // the picture's wholly opaque part): none unless the quad is an upright or turned rectangle with each
    // texture coordinate running along one of its edges.
    PixelRect insideTexels(const Quad& quad, const float uv[4]) const;
    // Whether a quad can be drawn as quads of its own over pieces of its pixels: upright, its texture
    // coordinates running along its edges and one colour at every corner, so that each part is coloured
    // and sampled as the whole would be there. Cheaper than a scissored draw for each piece.
    static bool splits(const Quad& quad);
    // The part of such a quad over the pixels of `piece` (which lies within its reach).
    Quad part(const Quad& quad, const PixelRect& piece) const;
};

// The opaque pixels of the quads seen so far (the later ones: a pass is walked from its last quad).
class Occluders {
public:
    void clear() { rects_.clear(); }
    void add(const PixelRect& rect);
    // What is left of `reach` outside the occluders: empty when they hide it all. Each piece is a draw of
    // its own, worth `pixelsPerPiece` pixels: an occluder whose cut adds pieces is taken only where it
    // takes away that many pixels for each piece it adds, and only up to `mostPieces` pieces (an occluder
    // passed over means a little more drawn, never less).
    // `alsoHidden` are more pixels that need no drawing (where the quad's own texture is clear).
    void cut(const PixelRect& reach, long long pixelsPerPiece, std::size_t mostPieces,
             const std::vector<PixelRect>& alsoHidden, std::vector<PixelRect>& pieces) const;

private:
    std::vector<PixelRect> rects_;
    mutable std::vector<PixelRect> overlapping_, next_;
};

} // namespace eng
