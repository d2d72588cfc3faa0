/*
 * Pure curves that map progress t to eased progress. Apart from linear(), each returns exactly 0
 * for t at or below 0 and exactly 1 from 1 on, so an eased action ends on its target value even
 * where the formula only comes close. The in-out forms squeeze two half-size curves together so
 * that they meet at 0.5.
 */
#include "engine/action/Easing.h"

#include <cmath>
#include <numbers>

namespace eng::easing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kDefaultElasticPeriod = 0.3f;

// The elastic curves divide by the period, so zero and negative values are replaced.
float usablePeriod(float period) {
    return period > 0 ? period : kDefaultElasticPeriod;
}

bool atEnd(float t) {
    return t <= 0 || t >= 1;
}
float endValue(float t) {
    return t <= 0 ? 0.0f : 1.0f;
}

float bounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

} // namespace

float linear(float t) {
    return t;
}

float sineIn(float t) {
    return atEnd(t) ? endValue(t) : 1 - std::cos(t * kPi / 2);
}
float sineOut(float t) {
    return atEnd(t) ? endValue(t) : std::sin(t * kPi / 2);
}
float sineInOut(float t) {
    return atEnd(t) ? endValue(t) : -0.5f * (std::cos(kPi * t) - 1);
}

float exponentialIn(float t) {
    // Near t = 0 the formula gives 2^-10, about 0.001, and not 0; the end check supplies the exact
    // value.
    return atEnd(t) ? endValue(t) : std::pow(2.0f, 10 * (t - 1));
}
float exponentialOut(float t) {
    return atEnd(t) ? endValue(t) : 1 - std::pow(2.0f, -10 * t);
}
float exponentialInOut(float t) {
    if (atEnd(t)) return endValue(t);
    if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
    return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
}

float backIn(float t) {
    if (atEnd(t)) return endValue(t);
    const float s = kBackOvershoot;
    // Negative until t = s / (s + 1), about 0.63: t = 0.5 gives about -0.088, a pull back before
    // the move.
    return t * t * ((s + 1) * t - s);
}

float backOut(float t) {
    if (atEnd(t)) return endValue(t);
    const float s = kBackOvershoot;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

float backInOut(float t) {
    if (atEnd(t)) return endValue(t);
    const float s = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return (t * t * ((s + 1) * t - s)) / 2;
    t -= 2;
    return (t * t * ((s + 1) * t + s)) / 2 + 1;
}

float bounceIn(float t) {
    // The falling bounce run backwards and upside down, so the small bounces come first.
    return atEnd(t) ? endValue(t) : 1 - bounce(1 - t);
}
float bounceOut(float t) {
    return atEnd(t) ? endValue(t) : bounce(t);
}
float bounceInOut(float t) {
    if (atEnd(t)) return endValue(t);
    if (t < 0.5f) return (1 - bounce(1 - 2 * t)) * 0.5f;
    return bounce(2 * t - 1) * 0.5f + 0.5f;
}

float elasticIn(float t, float period) {
    if (atEnd(t)) return endValue(t);
    period = usablePeriod(period);
    // A quarter-period shift puts the sine at -1 when the shifted t is 0, so the curve reaches 1
    // at its end without a jump.
    const float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}

float elasticOut(float t, float period) {
    if (atEnd(t)) return endValue(t);
    period = usablePeriod(period);
    const float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

float elasticInOut(float t, float period) {
    if (atEnd(t)) return endValue(t);
    period = usablePeriod(period);
    const float s = period / 4;
    // Maps t to -1..1; at 0 both branches give 0.5.
    t = 2 * t - 1;
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) * 0.5f + 1;
}

float rateIn(float t, float rate) {
    return atEnd(t) ? endValue(t) : std::pow(t, rate);
}
float rateOut(float t, float rate) {
    return atEnd(t) ? endValue(t) : std::pow(t, 1 / rate);
}
// With rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125, and t = 0.75 mirrors it with 0.875.
float rateInOut(float t, float rate) {
    if (atEnd(t)) return endValue(t);
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1 - 0.5f * std::pow(2 - t, rate);
}

} // namespace eng::easing
