#pragma once
// An axis-aligned rectangle: origin is its lower-left corner.
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <algorithm>

namespace eng {

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    constexpr bool hasArea() const { return size.width > 0 && size.height > 0; }

    // Edges count as inside; a rectangle without area contains no point, so a node at scale 0 is never
    // picked by a point test.
    constexpr bool containsPoint(const Vec2& p) const {
        return hasArea() && p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }

    // Rectangles that touch overlap; a rectangle without area overlaps a box holding its point, so a
    // zero-size box tests as the point where it stands.
    constexpr bool intersectsRect(const Rect& r) const {
        return getMinX() <= r.getMaxX() && r.getMinX() <= getMaxX() && getMinY() <= r.getMaxY() &&
               r.getMinY() <= getMaxY();
    }

    constexpr Rect unionWithRect(const Rect& r) const {
        float minX = std::min(getMinX(), r.getMinX()), minY = std::min(getMinY(), r.getMinY());
        float maxX = std::max(getMaxX(), r.getMaxX()), maxY = std::max(getMaxY(), r.getMaxY());
        return {minX, minY, maxX - minX, maxY - minY};
    }

    constexpr bool operator==(const Rect&) const = default;

    static const Rect ZERO;
};

inline constexpr Rect Rect::ZERO{0, 0, 0, 0};

} // namespace eng
