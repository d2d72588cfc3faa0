#pragma once
// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

#include <optional>

namespace eng {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static const AffineTransform IDENTITY;

    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Degrees, clockwise as seen on screen (y up).
    static AffineTransform rotationClockwise(float degrees);

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& r) const;

    float determinant() const { return a * d - b * c; }
    // No inverse for a singular transform (a node at scale 0): callers treat that as "no hit".
    std::optional<AffineTransform> inverted() const;

    bool operator==(const AffineTransform&) const = default;
};

// lhs * rhs applies rhs first, then lhs (nodeToWorld = parentToWorld * nodeToParent).
AffineTransform operator*(const AffineTransform& lhs, const AffineTransform& rhs);

inline constexpr AffineTransform AffineTransform::IDENTITY{};

} // namespace eng
