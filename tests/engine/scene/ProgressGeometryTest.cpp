/*
 * Checks the geometry of progress displays inside a unit square: the rectangle a bar shows and the
 * triangles a radial sweep covers. Both tests walk a table of inputs and expected results. Bars
 * are compared edge by edge, while sweeps are judged by total area and by the bounds of their
 * corners, so the table does not depend on how a sweep is cut into triangles.
 */
#include "engine/scene/ProgressGeometry.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace eng;
using namespace eng::progress;

TEST(ProgressGeometry, BarGrowsFromItsMidpointAlongItsRate) {
    // The expected span is centred on the midpoint, then shifted into 0..1: 50 % around 0.1 would
    // be -0.15..0.35 and becomes 0..0.5. An axis with rate 0 stays full at any percentage.
    struct Case {
        const char* what;
        float percentage;
        Vec2 midpoint, rate;
        UnitRect expected;
    } cases[] = {
        {"from the left", 30.f, {0.f, 0.f}, {1.f, 0.f}, {{0.f, 0.f}, {0.3f, 1.f}}},
        {"from the right", 30.f, {1.f, 0.f}, {1.f, 0.f}, {{0.7f, 0.f}, {1.f, 1.f}}},
        {"from the bottom", 60.f, {0.f, 0.f}, {0.f, 1.f}, {{0.f, 0.f}, {1.f, 0.6f}}},
        {"from the middle both ways", 50.f, {0.5f, 0.5f}, {1.f, 1.f}, {{0.25f, 0.25f}, {0.75f, 0.75f}}},
        {"midpoint near an edge is pushed inside", 50.f, {0.1f, 0.5f}, {1.f, 0.f}, {{0.f, 0.f}, {0.5f, 1.f}}},
        {"empty", 0.f, {0.f, 0.f}, {1.f, 0.f}, {{0.f, 0.f}, {0.f, 1.f}}},
        {"full", 100.f, {0.f, 0.f}, {1.f, 0.f}, {{0.f, 0.f}, {1.f, 1.f}}},
        {"above 100 is full", 250.f, {0.f, 0.f}, {1.f, 0.f}, {{0.f, 0.f}, {1.f, 1.f}}},
    };
    for (const Case& c : cases) {
        UnitRect r = barRect(c.percentage, c.midpoint, c.rate);
        EXPECT_NEAR(r.min.x, c.expected.min.x, 1e-5f) << c.what;
        EXPECT_NEAR(r.min.y, c.expected.min.y, 1e-5f) << c.what;
        EXPECT_NEAR(r.max.x, c.expected.max.x, 1e-5f) << c.what;
        EXPECT_NEAR(r.max.y, c.expected.max.y, 1e-5f) << c.what;
    }
}

namespace {

float area(const std::vector<Vec2>& triangles) {
    float sum = 0.f;
    // Adding 2 to i, rather than subtracting from the unsigned size, keeps an empty list from
    // wrapping around.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // The absolute value makes winding irrelevant, and overlapping triangles count twice
        // instead of cancelling out.
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.f;
    }
    return sum;
}

} // namespace

TEST(ProgressGeometry, RadialSweepsClockwiseFromTwelve) {
    // At 12.5 % the sweep reaches the top right corner: one triangle with legs of 0.5, area 0.125.
    // The 0 % row allows only x = 0, so even a flat triangle at the midpoint 0.5 would fail it.
    struct Case {
        float percentage;
        Vec2 midpoint;
        bool reverse;
        float area;
        float minX, maxX; // of every corner
    } cases[] = {
        {0.f, {0.5f, 0.5f}, false, 0.f, 0.f, 0.f},     {12.5f, {0.5f, 0.5f}, false, 0.125f, 0.5f, 1.f},
        {25.f, {0.5f, 0.5f}, false, 0.25f, 0.5f, 1.f}, {25.f, {0.5f, 0.5f}, true, 0.25f, 0.f, 0.5f},
        {50.f, {0.5f, 0.5f}, false, 0.5f, 0.5f, 1.f},  {100.f, {0.5f, 0.5f}, false, 1.f, 0.f, 1.f},
        {100.f, {0.2f, 0.7f}, false, 1.f, 0.f, 1.f},
    };
    for (const Case& c : cases) {
        const std::vector<Vec2> t = radialTriangles(c.percentage, c.midpoint, c.reverse);
        EXPECT_NEAR(area(t), c.area, 1e-4f) << c.percentage << (c.reverse ? " reversed" : "");
        for (const Vec2& p : t) {
            EXPECT_GE(p.x, c.minX - 1e-5f) << c.percentage;
            EXPECT_LE(p.x, c.maxX + 1e-5f) << c.percentage;
            EXPECT_GE(p.y, -1e-5f);
            EXPECT_LE(p.y, 1.f + 1e-5f);
        }
    }
}
