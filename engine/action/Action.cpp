/*
 * Starting an action binds its target and rewinds its state. Each interval step then turns elapsed
 * time into progress for update(), until isDone() reports the end. Instants keep no clock and pass
 * progress 1 directly.
 */
#include "engine/action/Action.h"

#include <algorithm>

namespace eng {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

void ActionInterval::setDuration(float duration) {
    duration_ = std::max(0.0f, duration);
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

bool ActionInterval::isDone() const {
    // The small tolerance keeps sums of 1/60 s steps from needing one more frame.
    return !firstTick_ && elapsed_ + 1e-5f >= duration_;
}

void ActionInterval::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    float t = duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f;
    // isDone() can accept a time just short of the duration, so the final update is forced to
    // exactly 1.
    if (isDone()) t = 1.0f;
    update(t);
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    update(1.0f);
}

void ActionInstant::update(float) {
    if (done_) return;
    done_ = true;
    execute();
}

} // namespace eng
