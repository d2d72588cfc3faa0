/*
 * Pairs a width and a height, zero by default; negative values are kept as given.
 */
#pragma once
#include "engine/base/Vec2.h"

namespace eng {

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size&) const = default;
    // Explicit, so a size is not taken for a position by accident.
    constexpr explicit operator Vec2() const { return {width, height}; }

    static const Size ZERO;
};

inline constexpr Size Size::ZERO{0, 0};

} // namespace eng
