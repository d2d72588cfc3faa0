/*
 * Moves a progress timer's percentage in a straight line between two values; on a node that is not
 * a ProgressTimer the actions run their time without effect.
 */
#include "engine/action/ProgressActions.h"

#include "engine/scene/ProgressTimer.h"

namespace eng {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    auto* action = new ProgressFromTo;
    action->setDuration(duration);
    action->from_ = fromPercentage;
    action->to_ = toPercentage;
    action->autorelease();
    return action;
}

// ProgressTo reads its start value here rather than in create(), so each start, repetitions
// included, sets out from what the timer shows then.
void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (fromCurrent_)
        if (auto* timer = dynamic_cast<ProgressTimer*>(target)) from_ = timer->getPercentage();
}

void ProgressFromTo::update(float t) {
    // From 20 to 80, t = 0.25 gives 35.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::create(float duration, float toPercentage) {
    auto* action = new ProgressTo;
    action->setDuration(duration);
    action->to_ = toPercentage;
    action->fromCurrent_ = true;
    action->autorelease();
    return action;
}

} // namespace eng
