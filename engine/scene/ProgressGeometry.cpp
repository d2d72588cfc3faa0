/*
 * Computes the visible part of a picture as plain geometry in unit coordinates, with no drawing or
 * stored state. Percentage and midpoint are clamped first, so out-of-range input acts like the
 * nearest limit.
 */
#include "engine/scene/ProgressGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::progress {

UnitRect barRect(float percentage, const Vec2& midpoint, const Vec2& rate) {
    const float alpha = std::clamp(percentage, 0.f, 100.f) / 100.f;
    const Vec2 mid(std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f));
    auto axis = [alpha](float m, float r, float& lo, float& hi) {
        r = std::clamp(r, 0.f, 1.f);
        // At rate 1 the full width equals alpha, at rate 0 it stays 1. What sticks out on one side
        // is then moved to the other: 25 percent from midpoint 0 gives -0.125 to 0.125, shifted to
        // 0 to 0.25.
        const float half = ((1.f - r) + r * alpha) * 0.5f;
        lo = m - half;
        hi = m + half;
        if (lo < 0.f) {
            hi -= lo;
            lo = 0.f;
        }
        if (hi > 1.f) {
            lo -= hi - 1.f;
            hi = 1.f;
        }
        lo = std::max(lo, 0.f);
    };
    UnitRect out;
    axis(mid.x, rate.x, out.min.x, out.max.x);
    axis(mid.y, rate.y, out.min.y, out.max.y);
    return out;
}

namespace {

// Where the ray from the midpoint at `angle` (radians clockwise from straight up) leaves the unit square.
Vec2 edgePoint(const Vec2& m, float angle) {
    const float dx = std::sin(angle), dy = std::cos(angle);
    // The nearest side hit wins. The thresholds skip sides the ray runs parallel to, avoiding a
    // division by almost 0.
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1.f - m.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -m.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1.f - m.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -m.y / dy);
    return {m.x + dx * t, m.y + dy * t};
}

} // namespace

std::vector<Vec2> radialTriangles(float percentage, const Vec2& midpoint, bool reverse) {
    std::vector<Vec2> out;
    const float alpha = std::clamp(percentage, 0.f, 100.f) / 100.f;
    if (alpha <= 0.f) return out;
    const Vec2 m(std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f));
    constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
    const float sweep = alpha * kTwoPi * (reverse ? -1.f : 1.f);
    // Break the sweep at the square's corners so every triangle has a straight outer edge.
    std::vector<float> angles{0.f};
    const Vec2 corners[4] = {{1.f, 1.f}, {1.f, 0.f}, {0.f, 0.f}, {0.f, 1.f}};
    std::vector<float> cornerAngles;
    for (const Vec2& c : corners) {
        // Angles are measured along the sweep, so reversing negates them here and the sign is put
        // back for edgePoint. Half a turn from the centre gives 0, 45, 135 and 180 degrees: three
        // triangles, nine points.
        float a = std::atan2(c.x - m.x, c.y - m.y); // clockwise from up
        if (reverse) a = -a;
        if (a < 0.f) a += kTwoPi;
        cornerAngles.push_back(a);
    }
    std::sort(cornerAngles.begin(), cornerAngles.end());
    for (float a : cornerAngles)
        if (a > 0.f && a < std::fabs(sweep)) angles.push_back(a);
    angles.push_back(std::fabs(sweep));
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        const float sign = reverse ? -1.f : 1.f;
        out.push_back(m);
        out.push_back(edgePoint(m, sign * angles[i]));
        out.push_back(edgePoint(m, sign * angles[i + 1]));
    }
    return out;
}

} // namespace eng::progress
