/*
 * Plays an inner interval action over its own duration but with bent progress: start and stop go
 * to both wrapper and inner action, while updates pass through ease().
 */
#include "engine/action/EaseActions.h"

namespace eng {

void ActionEase::wrap(ActionInterval* inner) {
    inner_ = inner;
    setDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // Back and elastic curves leave 0..1 on the way, so the inner action must cope with such
    // progress.
    inner_->update(ease(t));
}

} // namespace eng
