#pragma once
// Which part of a picture a progress timer shows, in unit coordinates of the picture ((0,0) lower left,
// (1,1) upper right), for a percentage of 0 to 100.
#include "engine/base/Vec2.h"

#include <vector>

namespace eng::progress {

// Bar: the rectangle [min, max] grows from the midpoint along the axes whose change rate is 1 (an axis
// with rate 0 is shown whole), pushed back inside the picture when it would leave it.
struct UnitRect {
    Vec2 min, max;
};
UnitRect barRect(float percentage, const Vec2& midpoint, const Vec2& barChangeRate);

// Radial: a pie around the midpoint that starts at twelve o'clock and sweeps clockwise (counter-clockwise
// when reversed). Returned as triangles, three corners each, clipped to the picture.
std::vector<Vec2> radialTriangles(float percentage, const Vec2& midpoint, bool reverse);

} // namespace eng::progress
