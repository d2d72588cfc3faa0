#include "engine/render/Occlusion.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Mapping points to pixels rounds: a centre this close to an edge counts as outside.
constexpr double kMargin = 1.0 / 64;

// The pixels whose centres lie strictly inside [a, b] (less the margin).
void centresInside(double a, double b, int& from, int& to) {
    from = static_cast<int>(std::floor(a + kMargin - 0.5)) + 1;
    to = static_cast<int>(std::ceil(b - kMargin - 0.5));
}

bool upright(const Quad& q) {
    return q.bl.x == q.tl.x && q.br.x == q.tr.x && q.bl.y == q.br.y && q.tl.y == q.tr.y;
}

bool turned(const Quad& q) {
    return q.bl.x == q.br.x && q.tl.x == q.tr.x && q.bl.y == q.tl.y && q.br.y == q.tr.y;
}

} // namespace

PixelRect PixelRect::intersection(const PixelRect& o) const {
    return PixelRect{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelRect PixelRect::united(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return PixelRect{std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

void PixelRect::appendAround(const PixelRect& in, std::vector<PixelRect>& out) const {
    for (const PixelRect& side : {PixelRect{x0, y0, x1, in.y0}, PixelRect{x0, in.y1, x1, y1},
                                  PixelRect{x0, in.y0, in.x0, in.y1}, PixelRect{in.x1, in.y0, x1, in.y1}})
        if (!side.empty()) out.push_back(side);
}

PixelRect PassPixels::reach(const Quad& q) const {
    const double minX = std::min({q.bl.x, q.br.x, q.tl.x, q.tr.x}),
                 maxX = std::max({q.bl.x, q.br.x, q.tl.x, q.tr.x});
    const double minY = std::min({q.bl.y, q.br.y, q.tl.y, q.tr.y}),
                 maxY = std::max({q.bl.y, q.br.y, q.tl.y, q.tr.y});
    const double x0 = viewportX + minX * scaleX, x1 = viewportX + maxX * scaleX;
    const double y0 = viewportY + minY * scaleY, y1 = viewportY + maxY * scaleY;
    // Far outside the int range only when the quad is far off the target, which the renderer drops first.
    const PixelRect box{
        static_cast<int>(std::floor(std::max(x0, -1e9))), static_cast<int>(std::floor(std::max(y0, -1e9))),
        static_cast<int>(std::ceil(std::min(x1, 1e9))), static_cast<int>(std::ceil(std::min(y1, 1e9)))};
    return box.intersection(drawable);
}

PixelRect PassPixels::inside(double x0, double y0, double x1, double y1) const {
    if (!(x1 > x0 && y1 > y0)) return {};
    PixelRect r;
    centresInside(std::max(viewportX + x0 * scaleX, -1e9), std::min(viewportX + x1 * scaleX, 1e9), r.x0,
                  r.x1);
    centresInside(std::max(viewportY + y0 * scaleY, -1e9), std::min(viewportY + y1 * scaleY, 1e9), r.y0,
                  r.y1);
    return r.intersection(drawable);
}

PixelRect PassPixels::insideQuad(const Quad& q) const {
    if (!upright(q) && !turned(q)) return {};
    return inside(std::min({q.bl.x, q.br.x, q.tl.x, q.tr.x}), std::min({q.bl.y, q.br.y, q.tl.y, q.tr.y}),
                  std::max({q.bl.x, q.br.x, q.tl.x, q.tr.x}), std::max({q.bl.y, q.br.y, q.tl.y, q.tr.y}));
}

PixelRect PassPixels::insideTexels(const Quad& q, const float uv[4]) const {
    if (!upright(q) && !turned(q)) return {};
    // Each texture coordinate runs along one edge: s from bl to br, t from bl to tl.
    auto along = [](float at, float atS, float atT, float atST, bool& alongS) {
        alongS = at != atS && at == atT && atS == atST;
        return alongS || (at != atT && at == atS && atT == atST);
    };
    bool uAlongS = false, vAlongS = false;
    if (!along(q.bl.u, q.br.u, q.tl.u, q.tr.u, uAlongS) || !along(q.bl.v, q.br.v, q.tl.v, q.tr.v, vAlongS) ||
        uAlongS == vAlongS)
        return {};
    // The share of an edge over which a coordinate running from a to b lies within [lo, hi].
    auto share = [](double a, double b, double lo, double hi, double& from, double& to) {
        const double l = std::max(lo, std::min(a, b)), h = std::min(hi, std::max(a, b));
        if (!(h > l)) return false;
        from = (l - a) / (b - a), to = (h - a) / (b - a);
        if (from > to) std::swap(from, to);
        return true;
    };
    double s0 = 0, s1 = 0, t0 = 0, t1 = 0;
    const bool found =
        uAlongS ? share(q.bl.u, q.br.u, uv[0], uv[2], s0, s1) && share(q.bl.v, q.tl.v, uv[1], uv[3], t0, t1)
                : share(q.bl.v, q.br.v, uv[1], uv[3], s0, s1) && share(q.bl.u, q.tl.u, uv[0], uv[2], t0, t1);
    if (!found) return {};
    auto at = [&](double s, double t, double& x, double& y) {
        x = q.bl.x + s * (double(q.br.x) - q.bl.x) + t * (double(q.tl.x) - q.bl.x);
        y = q.bl.y + s * (double(q.br.y) - q.bl.y) + t * (double(q.tl.y) - q.bl.y);
    };
    double xa = 0, ya = 0, xb = 0, yb = 0;
    at(s0, t0, xa, ya);
    at(s1, t1, xb, yb);
    return inside(std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb));
}

bool PassPixels::splits(const Quad& q) {
    auto sameColour = [&](const Vertex& v) {
        return v.r == q.bl.r && v.g == q.bl.g && v.b == q.bl.b && v.a == q.bl.a;
    };
    return upright(q) && q.bl.u == q.tl.u && q.br.u == q.tr.u && q.bl.v == q.br.v && q.tl.v == q.tr.v &&
           q.bl.x != q.br.x && q.bl.y != q.tl.y && sameColour(q.br) && sameColour(q.tl) && sameColour(q.tr);
}

Quad PassPixels::part(const Quad& q, const PixelRect& piece) const {
    // The piece's edges in target points, kept within the quad's own: pixels are drawn where their centres
    // lie inside both.
    const double qx0 = std::min(q.bl.x, q.br.x), qx1 = std::max(q.bl.x, q.br.x);
    const double qy0 = std::min(q.bl.y, q.tl.y), qy1 = std::max(q.bl.y, q.tl.y);
    const double x0 = std::max(qx0, (piece.x0 - viewportX) / scaleX),
                 x1 = std::min(qx1, (piece.x1 - viewportX) / scaleX);
    const double y0 = std::max(qy0, (piece.y0 - viewportY) / scaleY),
                 y1 = std::min(qy1, (piece.y1 - viewportY) / scaleY);
    // The texture coordinate at `at` of one running from `from` at a to `to` at b; at the quad's own edges
    // its own, as they are.
    auto along = [](double at, float a, float b, float from, float to) {
        if (at == a) return from;
        if (at == b) return to;
        return static_cast<float>(from + (at - a) * (double(to) - from) / (double(b) - a));
    };
    Quad out = q;
    out.bl.x = out.tl.x = static_cast<float>(x0), out.br.x = out.tr.x = static_cast<float>(x1);
    out.bl.y = out.br.y = static_cast<float>(y0), out.tl.y = out.tr.y = static_cast<float>(y1);
    out.bl.u = out.tl.u = along(x0, q.bl.x, q.br.x, q.bl.u, q.br.u);
    out.br.u = out.tr.u = along(x1, q.bl.x, q.br.x, q.bl.u, q.br.u);
    out.bl.v = out.br.v = along(y0, q.bl.y, q.tl.y, q.bl.v, q.tl.v);
    out.tl.v = out.tr.v = along(y1, q.bl.y, q.tl.y, q.bl.v, q.tl.v);
    return out;
}

void Occluders::add(const PixelRect& rect) {
    if (rect.empty()) return;
    // One inside another adds nothing; two that meet along a whole side are one (a picture drawn as
    // several quads hides as one).
    PixelRect grown = rect;
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            const PixelRect& r = rects_[i];
            if (r.contains(grown)) return;
            const bool column = r.x0 == grown.x0 && r.x1 == grown.x1 && r.y1 >= grown.y0 && grown.y1 >= r.y0;
            const bool row = r.y0 == grown.y0 && r.y1 == grown.y1 && r.x1 >= grown.x0 && grown.x1 >= r.x0;
            if (!column && !row && !grown.contains(r)) continue;
            grown = grown.united(r);
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
            merged = true;
            break;
        }
    }
    rects_.push_back(grown);
}

void Occluders::cut(const PixelRect& reach, long long pixelsPerPiece, std::size_t mostPieces,
                    const std::vector<PixelRect>& alsoHidden, std::vector<PixelRect>& pieces) const {
    pieces.clear();
    if (reach.empty()) return;
    overlapping_.clear();
    for (const auto* rects : {&rects_, &alsoHidden})
        for (const PixelRect& r : *rects) {
            if (r.contains(reach)) return;
            if (r.overlaps(reach)) overlapping_.push_back(r);
        }
    pieces.push_back(reach);
    // The largest first: they take away the most for the fewest pieces.
    std::sort(overlapping_.begin(), overlapping_.end(),
              [](const PixelRect& a, const PixelRect& b) { return a.area() > b.area(); });
    for (const PixelRect& o : overlapping_) {
        next_.clear();
        long long taken = 0;
        for (const PixelRect& p : pieces) {
            if (!p.overlaps(o)) {
                next_.push_back(p);
                continue;
            }
            const PixelRect in = p.intersection(o);
            taken += in.area();
            p.appendAround(in, next_);
        }
        const long long added = static_cast<long long>(next_.size()) - static_cast<long long>(pieces.size());
        if (next_.size() > mostPieces || (added > 0 && taken < added * pixelsPerPiece)) continue;
        pieces.swap(next_);
        if (pieces.empty()) return;
    }
}

} // namespace eng
