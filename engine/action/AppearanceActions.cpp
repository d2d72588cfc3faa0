/*
 * Drives a node's opacity, colour or visibility from progress t. Each action reads the node's
 * present state in startWithTarget() and computes every update from that saved state, not from the
 * previous update, so rounding does not build up. Restarting an action therefore begins from
 * whatever the node looks like then.
 */
#include "engine/action/AppearanceActions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Rounds to the nearest step and clamps before narrowing, so a result outside 0..255 cannot wrap.
// From 255 to 0 at t = 0.5 the value 127.5 becomes 128.
std::uint8_t channel(float from, float to, float t) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(from + (to - from) * t), 0L, 255L));
}

} // namespace

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    auto* a = new FadeTo;
    a->setDuration(duration);
    a->end_ = opacity;
    return autoreleased(a);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // From t = 1 on the exact end value is used, so an easing curve that goes above 1 does not
    // carry the opacity past it.
    target_->setOpacity(t >= 1 ? end_ : channel(start_, end_, t));
}

// Only the end value differs from FadeTo; start and update are inherited.
FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn;
    a->setDuration(duration);
    a->end_ = 255;
    return autoreleased(a);
}

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut;
    a->setDuration(duration);
    a->end_ = 0;
    return autoreleased(a);
}

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    auto* a = new TintTo;
    a->setDuration(duration);
    a->end_ = {red, green, blue};
    return autoreleased(a);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (t >= 1) return target_->setColor(end_);
    target_->setColor(
        {channel(start_.r, end_.r, t), channel(start_.g, end_.g, t), channel(start_.b, end_.b, t)});
}

TintBy* TintBy::create(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
    auto* a = new TintBy;
    a->setDuration(duration);
    a->delta_[0] = deltaRed;
    a->delta_[1] = deltaGreen;
    a->delta_[2] = deltaBlue;
    return autoreleased(a);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintBy::update(float t) {
    target_->setColor({channel(start_.r, float(start_.r + delta_[0]), t),
                       channel(start_.g, float(start_.g + delta_[1]), t),
                       channel(start_.b, float(start_.b + delta_[2]), t)});
}

Blink* Blink::create(float duration, int times) {
    auto* a = new Blink;
    a->setDuration(duration);
    // At least one blink, since update() divides by this count.
    a->times_ = std::max(1, times);
    return autoreleased(a);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (t >= 1) return target_->setVisible(wasVisible_);
    // With 4 blinks a slice is 0.25. For a visible node, t = 0.3 is 0.05 into its slice and hides
    // it; t = 0.4 is 0.15 in, past the half at 0.125, and shows it.
    float slice = 1.0f / static_cast<float>(times_);
    float within = std::fmod(t, slice);
    // Each slice starts in the opposite state and returns to the original half-way.
    target_->setVisible(within > slice / 2 ? wasVisible_ : !wasVisible_);
}

void Blink::stop() {
    // Stopping in the hidden half of a slice must not leave the node hidden. This comes before the
    // base stop, while the target is still set.
    if (target_) target_->setVisible(wasVisible_);
    ActionInterval::stop();
}

} // namespace eng
