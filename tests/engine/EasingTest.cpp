/*
 * Runs the easing curves through shared checks: exact ends, finite values, range and no jumps. A
 * table pairs a name with a one-argument function, and the parameterized suite makes separate
 * tests for its entries, so a new row is covered without new test code. Separate tests compare in
 * and out curves and try unusable elastic periods.
 */
#include "engine/action/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

struct Curve {
    const char* name;
    std::function<float(float)> f;
    bool overshoots; // back and elastic curves leave [0, 1] on the way
};

// Lets GoogleTest print the curve's name for a parameter.
void PrintTo(const Curve& c, std::ostream* os) {
    *os << c.name;
}

using namespace eng::easing;

// Curves with a second argument are wrapped in lambdas that fix it, so the table can hold one
// function type.
const Curve kCurves[] = {
    {"linear", linear, false},
    {"sineIn", sineIn, false},
    {"sineOut", sineOut, false},
    {"sineInOut", sineInOut, false},
    {"exponentialIn", exponentialIn, false},
    {"exponentialOut", exponentialOut, false},
    {"exponentialInOut", exponentialInOut, false},
    {"backIn", backIn, true},
    {"backOut", backOut, true},
    {"backInOut", backInOut, true},
    {"bounceIn", bounceIn, false},
    {"bounceOut", bounceOut, false},
    {"bounceInOut", bounceInOut, false},
    {"elasticIn", [](float t) { return elasticIn(t, 0.3f); }, true},
    {"elasticOut", [](float t) { return elasticOut(t, 0.3f); }, true},
    {"elasticInOut", [](float t) { return elasticInOut(t, 0.45f); }, true},
    {"rateIn2", [](float t) { return rateIn(t, 2); }, false},
    {"rateOut3", [](float t) { return rateOut(t, 3); }, false},
    {"rateInOut2", [](float t) { return rateInOut(t, 2); }, false},
};

class EasingCurve : public ::testing::TestWithParam<Curve> {};

} // namespace

TEST_P(EasingCurve, StartsAtZeroAndEndsAtOneExactly) {
    // Exact comparison on purpose: a tolerance would hide an animation that stops slightly off its
    // target.
    EXPECT_EQ(GetParam().f(0.0f), 0.0f);
    EXPECT_EQ(GetParam().f(1.0f), 1.0f);
}

TEST_P(EasingCurve, StaysNearTheUnitRangeAndIsContinuousNearTheEnds) {
    float previous = GetParam().f(0.0f);
    for (int i = 1; i <= 1000; ++i) {
        float t = static_cast<float>(i) / 1000;
        float v = GetParam().f(t);
        ASSERT_TRUE(std::isfinite(v)) << t;
        if (!GetParam().overshoots) {
            EXPECT_GE(v, -1e-5f) << t;
            EXPECT_LE(v, 1 + 1e-5f) << t;
        }
        // Neighbouring samples are 0.001 apart in t, so a change of 0.1 means a break in the
        // curve. The first and last samples include the special values at 0 and 1.
        EXPECT_LT(std::fabs(v - previous), 0.1f) << "jump at " << t;
        previous = v;
    }
}

INSTANTIATE_TEST_SUITE_P(All, EasingCurve, ::testing::ValuesIn(kCurves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Easing, InAndOutMirrorEachOther) {
    for (float t : {0.1f, 0.3f, 0.5f, 0.8f}) {
        // An out curve is its in curve turned by half a circle: at t = 0.3, out equals 1 minus in
        // at 0.7.
        EXPECT_NEAR(sineOut(t), 1 - sineIn(1 - t), 1e-5f);
        EXPECT_NEAR(bounceIn(t), 1 - bounceOut(1 - t), 1e-5f);
        EXPECT_NEAR(backOut(t), 1 - backIn(1 - t), 1e-5f);
    }
    EXPECT_LT(backIn(0.2f), 0.0f); // back curves pull back before they go
    EXPECT_GT(backOut(0.8f), 1.0f);
}

TEST(Easing, ElasticWithoutAUsablePeriodFallsBackInsteadOfNaN) {
    for (float t : {0.25f, 0.5f, 0.75f}) {
        // A period of zero or below gives the curve for 0.3. NaN does not equal itself, so this
        // comparison would also fail if both sides were NaN.
        EXPECT_EQ(elasticOut(t, 0), elasticOut(t, 0.3f));
        EXPECT_EQ(elasticInOut(t, -1), elasticInOut(t, 0.3f));
    }
}
