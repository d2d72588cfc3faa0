#include "engine/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {
namespace {

constexpr float kSpeedWindow = 0.1f;       // seconds of drag that set the release speed
constexpr float kStopSpeed = 10.f;         // points a second below which inertia ends
constexpr float kDecayPerMs = 0.998f;      // inertia keeps this share of its speed each millisecond
constexpr float kOutsideDecayPerMs = 0.9f; // and much less past an end, before bouncing back
constexpr float kMaxSpeed = 8000.f;

float easeOutCubic(float t) {
    const float r = 1.f - t;
    return 1.f - r * r * r;
}

} // namespace

void ScrollMotion::setRange(float minimum, float maximum) {
    min_ = std::min(minimum, maximum);
    max_ = std::max(minimum, maximum);
    if (state_ == State::Idle) position_ = std::clamp(position_, min_, max_);
}

float ScrollMotion::overshoot() const {
    if (position_ < min_) return position_ - min_;
    if (position_ > max_) return position_ - max_;
    return 0.f;
}

// A position or delta that is not a finite number (a finger reported at infinity) would leave the content
// at NaN, blank for good: such calls are ignored.
void ScrollMotion::jumpTo(float position) {
    if (!std::isfinite(position)) return;
    state_ = State::Idle;
    velocity_ = 0.f;
    position_ = std::clamp(position, min_, max_);
}

void ScrollMotion::beginDrag() {
    state_ = State::Dragging;
    velocity_ = 0.f;
    sampleCount_ = 0;
}

void ScrollMotion::dragBy(float delta) {
    if (!std::isfinite(delta)) return;
    if (state_ != State::Dragging) beginDrag();
    const bool outward = (position_ <= min_ && delta < 0.f) || (position_ >= max_ && delta > 0.f);
    if (!bounce_) {
        position_ = std::clamp(position_ + delta, min_, max_);
    } else {
        // Past an end the content follows the finger at half speed, so it is felt as a stretch.
        position_ += outward ? delta * 0.5f : delta;
    }
    if (sampleCount_ == kSamples) {
        std::copy(sampleTime_ + 1, sampleTime_ + kSamples, sampleTime_);
        std::copy(sampleDelta_ + 1, sampleDelta_ + kSamples, sampleDelta_);
        --sampleCount_;
    }
    sampleTime_[sampleCount_] = clock_;
    sampleDelta_[sampleCount_] = delta;
    ++sampleCount_;
}

void ScrollMotion::endDrag() {
    if (state_ != State::Dragging) return;
    state_ = State::Idle;
    float distance = 0.f, earliest = clock_;
    for (int i = 0; i < sampleCount_; ++i) {
        if (clock_ - sampleTime_[i] > kSpeedWindow) continue;
        distance += sampleDelta_[i];
        earliest = std::min(earliest, sampleTime_[i]);
    }
    // Moves that came within one frame are spread over at least a frame's time.
    const float span = std::max(clock_ - earliest, 1.f / 60.f);
    velocity_ = std::clamp(distance / span, -kMaxSpeed, kMaxSpeed);
    if (overshoot() != 0.f) {
        startBounceIfOutside();
    } else if (inertia_ && std::fabs(velocity_) > kStopSpeed) {
        state_ = State::Inertia;
    }
}

void ScrollMotion::scrollTo(float position, float seconds, bool attenuated) {
    if (!std::isfinite(position) || std::isnan(seconds)) return;
    const float target = std::clamp(position, min_, max_);
    if (seconds <= 0.f) {
        jumpTo(target);
        return;
    }
    state_ = State::AutoScroll;
    from_ = position_;
    to_ = target;
    elapsed_ = 0.f;
    duration_ = seconds;
    attenuated_ = attenuated;
}

void ScrollMotion::startBounceIfOutside() {
    if (overshoot() == 0.f || !bounce_) {
        position_ = std::clamp(position_, min_, max_);
        state_ = State::Idle;
        return;
    }
    state_ = State::Bounce;
    from_ = position_;
    to_ = std::clamp(position_, min_, max_);
    elapsed_ = 0.f;
    duration_ = kBounceSeconds;
    attenuated_ = true;
}

void ScrollMotion::update(float dt) {
    clock_ += dt;
    switch (state_) {
    case State::Idle:
    case State::Dragging:
        return;
    case State::Inertia: {
        position_ += velocity_ * dt;
        const bool outside = overshoot() != 0.f;
        if (outside && !bounce_) {
            position_ = std::clamp(position_, min_, max_);
            state_ = State::Idle;
            return;
        }
        velocity_ *= std::pow(outside ? kOutsideDecayPerMs : kDecayPerMs, dt * 1000.f);
        if (std::fabs(velocity_) <= kStopSpeed) {
            velocity_ = 0.f;
            if (outside)
                startBounceIfOutside();
            else
                state_ = State::Idle;
        }
        return;
    }
    case State::Bounce:
    case State::AutoScroll: {
        elapsed_ += dt;
        // Fixed steps that add up to the duration should end it, float rounding notwithstanding.
        const float t = elapsed_ >= duration_ * (1.f - 1e-5f) ? 1.f : elapsed_ / duration_;
        const float share = attenuated_ ? easeOutCubic(t) : t;
        position_ = from_ + (to_ - from_) * share;
        if (t >= 1.f) {
            position_ = to_;
            state_ = State::Idle;
        }
        return;
    }
    }
}

} // namespace eng::ui
