/*
 * Builds, applies, inverts and chains 2D transforms, where x' = a*x + c*y + tx and y' = b*x + d*y
 * + ty.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    // Within one turn, and whole quarter turns exact: a node spun round to rest (360 degrees, 720) is
    // upright again, not a hair off, so what it draws stays on the pixel grid.
    float turn = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -90 becomes 270 here and meets the exact case below.
    if (turn < 0) turn += 360.0f;
    if (turn == 0) return {1, 0, 0, 1, 0, 0};
    if (turn == 90) return {0, -1, 1, 0, 0, 0};
    if (turn == 180) return {-1, 0, 0, -1, 0, 0};
    if (turn == 270) return {0, 1, -1, 0, 0, 0};
    float r = turn * std::numbers::pi_v<float> / 180.0f;
    float s = std::sin(r), c = std::cos(r);
    return {c, -s, s, c, 0, 0};
}

// Gives the upright box around the four moved corners; all are compared because a turn or a
// negative scale can make any of them the outermost.
Rect AffineTransform::apply(const Rect& r) const {
    Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                 apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::optional<AffineTransform> AffineTransform::inverted() const {
    float det = determinant();
    // A transform that flattens the plane, such as a scale of 0, has no inverse.
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return std::nullopt;
    float inv = 1.0f / det;
    AffineTransform r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // The offset is undone after the inverted scale and turn: scale 2 with tx 10 gives scale 0.5
    // with tx -5.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

// The product applies r first, then l: moving by 10 times scaling by 2 keeps tx at 10, the other
// order gives 20.
AffineTransform operator*(const AffineTransform& l, const AffineTransform& r) {
    return {l.a * r.a + l.c * r.b, l.b * r.a + l.d * r.b,          l.a * r.c + l.c * r.d,
            l.b * r.c + l.d * r.d, l.a * r.tx + l.c * r.ty + l.tx, l.b * r.tx + l.d * r.ty + l.ty};
}

} // namespace eng
