/*
 * Checks the easing functions, which map progress from 0 to 1 onto an eased value. A table lists
 * each curve with three known inner points, and the parameterized tests run over that table for
 * end values, known points, range and smoothness. Two plain tests add relations between curves and
 * the fallback for an unusable elastic period.
 */
#include "engine/action/Easing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace {

struct Curve {
    const char* name;
    std::function<float(float)> f;
    bool overshoots; // back and elastic curves leave [0, 1] on the way
    // (t, value) inside the curve, from the curve's closed form worked out apart from the code
    std::array<std::pair<float, float>, 3> inside;
};

// Prints the curve's name in test output, as the stored function has no readable form.
void PrintTo(const Curve& c, std::ostream* os) {
    *os << c.name;
}

using namespace eng::easing;

const Curve kCurves[] = {
    {"linear", linear, false, {{{0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.75f}}}},
    {"sineIn", sineIn, false, {{{0.25f, 0.0761205f}, {0.5f, 0.292893f}, {0.75f, 0.617317f}}}},
    {"sineOut", sineOut, false, {{{0.25f, 0.382683f}, {0.5f, 0.707107f}, {0.75f, 0.92388f}}}},
    {"sineInOut", sineInOut, false, {{{0.25f, 0.146447f}, {0.5f, 0.5f}, {0.75f, 0.853553f}}}},
    {"exponentialIn", exponentialIn, false, {{{0.25f, 0.00552427f}, {0.5f, 0.03125f}, {0.75f, 0.176777f}}}},
    {"exponentialOut", exponentialOut, false, {{{0.25f, 0.823223f}, {0.5f, 0.96875f}, {0.75f, 0.994476f}}}},
    {"exponentialInOut", exponentialInOut, false, {{{0.25f, 0.015625f}, {0.5f, 0.5f}, {0.75f, 0.984375f}}}},
    {"backIn", backIn, true, {{{0.25f, -0.0641366f}, {0.5f, -0.0876975f}, {0.75f, 0.18259f}}}},
    {"backOut", backOut, true, {{{0.25f, 0.81741f}, {0.5f, 1.0877f}, {0.75f, 1.06414f}}}},
    {"backInOut", backInOut, true, {{{0.25f, -0.0996818f}, {0.5f, 0.5f}, {0.75f, 1.09968f}}}},
    {"bounceIn", bounceIn, false, {{{0.25f, 0.0273438f}, {0.5f, 0.234375f}, {0.75f, 0.527344f}}}},
    {"bounceOut", bounceOut, false, {{{0.25f, 0.472656f}, {0.5f, 0.765625f}, {0.75f, 0.972656f}}}},
    {"bounceInOut", bounceInOut, false, {{{0.25f, 0.117188f}, {0.5f, 0.5f}, {0.75f, 0.882812f}}}},
    {"elasticIn",
     [](float t) { return elasticIn(t, 0.3f); },
     true,
     {{{0.25f, -0.00552427f}, {0.5f, -0.015625f}, {0.75f, 0.0883883f}}}},
    {"elasticOut",
     [](float t) { return elasticOut(t, 0.3f); },
     true,
     {{{0.25f, 0.911612f}, {0.5f, 1.01562f}, {0.75f, 1.00552f}}}},
    {"elasticInOut",
     [](float t) { return elasticInOut(t, 0.45f); },
     true,
     {{{0.25f, 0.0119694f}, {0.5f, 0.5f}, {0.75f, 0.988031f}}}},
    {"rateIn2",
     [](float t) { return rateIn(t, 2); },
     false,
     {{{0.25f, 0.0625f}, {0.5f, 0.25f}, {0.75f, 0.5625f}}}},
    {"rateOut3",
     [](float t) { return rateOut(t, 3); },
     false,
     {{{0.25f, 0.629961f}, {0.5f, 0.793701f}, {0.75f, 0.90856f}}}},
    {"rateInOut2",
     [](float t) { return rateInOut(t, 2); },
     false,
     {{{0.25f, 0.125f}, {0.5f, 0.5f}, {0.75f, 0.875f}}}},
};

class EasingCurve : public ::testing::TestWithParam<Curve> {};

} // namespace

TEST_P(EasingCurve, StartsAtZeroEndsAtOneExactlyAndPassesThroughItsKnownPoints) {
    // The ends are compared without tolerance. A bare 2^(10(t - 1)) for exponentialIn would give
    // about 0.001 at zero and fail here.
    EXPECT_EQ(GetParam().f(0.0f), 0.0f);
    EXPECT_EQ(GetParam().f(1.0f), 1.0f);
    // The tolerance leaves room for the table's rounding to about six digits and for float
    // arithmetic.
    for (const auto& [t, value] : GetParam().inside)
        EXPECT_NEAR(GetParam().f(t), value, 2e-5f) << "at " << t;
}

TEST_P(EasingCurve, StaysNearTheUnitRangeAndIsContinuousNearTheEnds) {
    float previous = GetParam().f(0.0f);
    for (int i = 1; i <= 1000; ++i) {
        float t = static_cast<float>(i) / 1000;
        float v = GetParam().f(t);
        // Stops at the first NaN or infinity, which would otherwise spoil the comparison with the
        // next value too.
        ASSERT_TRUE(std::isfinite(v)) << t;
        // Back and elastic curves skip only the range check; they must still be finite and free of
        // jumps.
        if (!GetParam().overshoots) {
            EXPECT_GE(v, -1e-5f) << t;
            EXPECT_LE(v, 1 + 1e-5f) << t;
        }
        // Steps are 0.001 apart, so the limit allows a slope of up to 100 and catches real breaks,
        // not steep stretches.
        EXPECT_LT(std::fabs(v - previous), 0.1f) << "jump at " << t;
        previous = v;
    }
}

INSTANTIATE_TEST_SUITE_P(All, EasingCurve, ::testing::ValuesIn(kCurves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Easing, InAndOutMirrorEachOther) {
    // Turning the in curve by half a turn gives the out curve: backIn(0.25) is about -0.06414, so
    // backOut(0.75) is about 1.06414.
    for (float t : {0.1f, 0.3f, 0.5f, 0.8f}) {
        EXPECT_NEAR(sineOut(t), 1 - sineIn(1 - t), 1e-5f);
        EXPECT_NEAR(bounceIn(t), 1 - bounceOut(1 - t), 1e-5f);
        EXPECT_NEAR(backOut(t), 1 - backIn(1 - t), 1e-5f);
    }
    EXPECT_LT(backIn(0.2f), 0.0f); // back curves pull back before they go
    EXPECT_GT(backOut(0.8f), 1.0f);
}

TEST(Easing, ElasticWithoutAUsablePeriodFallsBackInsteadOfNaN) {
    for (float t : {0.25f, 0.5f, 0.75f}) {
        // NaN does not equal itself, so this exact comparison would also fail if both sides were
        // NaN. Zero and negative periods both fall back to 0.3.
        EXPECT_EQ(elasticOut(t, 0), elasticOut(t, 0.3f));
        EXPECT_EQ(elasticInOut(t, -1), elasticInOut(t, 0.3f));
    }
}
