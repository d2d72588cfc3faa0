/*
 * Computes a node's position, scale or rotation from a progress value t. The create() functions
 * store the settings, startWithTarget() records the node's current state and derives what depends
 * on it, and update() sets a value worked out from that start rather than adding to the last one.
 * So startWithTarget() must run before update(), and skipped or uneven steps cause no drift.
 */
#include "engine/action/IntervalActions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace eng {
namespace {

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// The curve starts at the origin, so the first Bernstein term, u cubed times the start point, is
// zero and left out. At t = 0.5 the weights are 0.375, 0.375 and 0.125.
Vec2 bezierAt(const BezierConfig& c, float t) {
    float u = 1 - t;
    return c.controlPoint1 * (3 * u * u * t) + c.controlPoint2 * (3 * u * t * t) +
           c.endPosition * (t * t * t);
}

} // namespace

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new MoveBy;
    a->setDuration(duration);
    a->delta_ = delta;
    return autoreleased(a);
}

void MoveBy::setEnd(const Vec2& position) {
    end_ = position;
    fixedEnd_ = true;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    // Found here because the distance depends on where the node stands when the action starts, not
    // when it was created.
    if (fixedEnd_) delta_ = end_ - start_;
}

void MoveBy::update(float t) {
    // start_ + (end_ - start_) can miss end_ by a rounding error, so a fixed end is set directly.
    target_->setPosition(fixedEnd_ && t >= 1 ? end_ : start_ + offsetAt(t));
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* a = new MoveTo;
    a->setDuration(duration);
    a->setEnd(position);
    return autoreleased(a);
}

void JumpBy::setHops(float height, int jumps) {
    height_ = height;
    // At least one hop: with zero, offsetAt() would take fmod of 0 throughout and never leave the
    // straight path.
    jumps_ = jumps > 0 ? jumps : 1;
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* a = new JumpBy;
    a->setDuration(duration);
    a->delta_ = delta;
    a->setHops(height, jumps);
    return autoreleased(a);
}

Vec2 JumpBy::offsetAt(float t) const {
    // The fraction of the current hop, from 0 up to but not including 1. With 2 jumps, t = 0.25
    // gives 0.5, where the lift is height_ * 4 * 0.25, the full height; t = 1 gives 0, so the last
    // hop ends with no lift.
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    float lift = height_ * 4 * hop * (1 - hop);
    return Vec2(delta_.x * t, delta_.y * t + lift);
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* a = new JumpTo;
    a->setDuration(duration);
    a->setEnd(position);
    a->setHops(height, jumps);
    return autoreleased(a);
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* a = new BezierBy;
    a->setDuration(duration);
    a->config_ = config;
    return autoreleased(a);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    relative_ = config_;
}

void BezierBy::update(float t) {
    target_->setPosition(start_ + bezierAt(relative_, t));
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* a = new BezierTo;
    a->setDuration(duration);
    a->config_ = config;
    return autoreleased(a);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Needs the start_ that the base call has just recorded. config_ keeps the absolute points, so
    // another start from a different position converts them afresh.
    relative_ = {config_.controlPoint1 - start_, config_.controlPoint2 - start_,
                 config_.endPosition - start_};
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* a = new ScaleTo;
    a->setDuration(duration);
    a->endX_ = scaleX;
    a->endY_ = scaleY;
    return autoreleased(a);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (t >= 1)
        target_->setScale(endX_, endY_);
    else
        target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* a = new ScaleBy;
    a->setDuration(duration);
    a->factorX_ = scaleX;
    a->factorY_ = scaleY;
    return autoreleased(a);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Replaces the end on each start from the scale just read: a start of 2 with a factor of 3
    // ends at 6.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* a = new RotateTo;
    a->setDuration(duration);
    a->end_ = degrees;
    return autoreleased(a);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // From 350 to 10 the difference of -340 becomes 20, so the node turns on through 360 instead
    // of all the way back.
    diff_ = std::remainder(end_ - start_, 360.0f); // in [-180, 180]
}

void RotateTo::update(float t) {
    // In that example the steps climb towards 370 and the last one stores 10, the same direction.
    target_->setRotation(t >= 1 ? end_ : start_ + diff_ * t);
}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    auto* a = new RotateBy;
    a->setDuration(duration);
    a->delta_ = deltaDegrees;
    return autoreleased(a);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    // The delta is not reduced, so 720 makes two full turns.
    target_->setRotation(start_ + delta_ * t);
}

} // namespace eng
