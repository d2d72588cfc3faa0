/*
 * Combines child actions by handing each one its own share of the parent's progress or time.
 * Sequence, Spawn and Repeat work from progress t and finish a child with update(1) followed by
 * stop(); RepeatForever and Speed pass on raw time steps instead. A child's callback may stop the
 * whole composite, which clears target_, so the loops check it after updating a child and before
 * touching the child again. The create functions keep counted references to the children.
 */
#include "engine/action/CompositeActions.h"

#include <algorithm>

namespace eng {
namespace {

// Absorbs float rounding, so a child whose end falls on this step is not left open until the next
// one.
constexpr float kTimeTolerance = 1e-6f;

std::vector<RefPtr<FiniteTimeAction>> keepNonNull(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> kept;
    for (FiniteTimeAction* a : actions)
        if (a) kept.emplace_back(a);
    return kept;
}

} // namespace

DelayTime* DelayTime::create(float duration) {
    auto* a = new DelayTime;
    a->setDuration(duration);
    return autoreleased(a);
}

// Sequence ------------------------------------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence;
    s->actions_ = keepNonNull(actions);
    float end = 0;
    // ends_ is a running sum: durations 1, 0 and 2 give ends 1, 1 and 3, and the last is the
    // total.
    for (const auto& a : s->actions_)
        s->ends_.push_back(end += a->getDuration());
    s->setDuration(end);
    return autoreleased(s);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float t) {
    const float time = t * getDuration();
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_].get();
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        const float end = ends_[current_];
        // At t = 1 all remaining children are completed, whatever rounding is left in ends_.
        if (t >= 1 || time + kTimeTolerance >= end) {
            action->update(1);
            if (!target_) return; // a callback stopped this sequence
            action->stop();
            ++current_;
            currentStarted_ = false;
            continue;
        }
        const float start = end - action->getDuration();
        // The start is a rounded difference and may lie slightly above time, hence the lower limit
        // of 0.
        action->update(std::max(0.0f, (time - start) / action->getDuration()));
        return;
    }
}

void Sequence::stop() {
    // Only a child that is started and unfinished needs this; earlier ones were stopped in
    // update() and later ones never began.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// Spawn ---------------------------------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn;
    s->actions_ = keepNonNull(actions);
    float longest = 0;
    for (const auto& a : s->actions_)
        longest = std::max(longest, a->getDuration());
    s->setDuration(longest);
    return autoreleased(s);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared on each start, so the same Spawn can run again inside a repeat.
    finished_.assign(actions_.size(), false);
    for (auto& a : actions_)
        a->startWithTarget(target);
}

void Spawn::update(float t) {
    const float time = t * getDuration();
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i].get();
        float d = action->getDuration();
        // Each child has its own scale: with durations 1 and 4 at t = 0.5, time is 2, so the first
        // is capped at 1 and ends while the second gets 0.5. A zero duration is complete at once,
        // without a division.
        float local = (t >= 1 || d <= 0) ? 1.0f : std::min(1.0f, time / d);
        action->update(local);
        if (!target_) return;
        if (local >= 1) {
            action->stop();
            finished_[i] = true;
        }
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
    ActionInterval::stop();
}

// Repeat --------------------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    auto* r = new Repeat;
    r->inner_ = action;
    r->times_ = times;
    r->setDuration(action->getDuration() * static_cast<float>(times));
    return autoreleased(r);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    // With zero times the duration is 0 and the inner action is neither started nor updated.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::update(float t) {
    // Position counts runs: 3 times at t = 0.5 gives 1.5, so the first run is completed, the
    // second is started and gets 0.5. A long step passes through the loop several times, and each
    // run still gets its full update, stop and start.
    const float position = t >= 1 ? static_cast<float>(times_) : t * static_cast<float>(times_);
    while (completed_ < times_ && position + kTimeTolerance >= static_cast<float>(completed_ + 1)) {
        inner_->update(1);
        if (!target_) return;
        inner_->stop();
        if (++completed_ < times_) inner_->startWithTarget(target_);
    }
    if (completed_ < times_) inner_->update(position - static_cast<float>(completed_));
}

void Repeat::stop() {
    // After the last run completed_ equals times_ and the inner action has already been stopped.
    if (completed_ < times_) inner_->stop();
    ActionInterval::stop();
}

// RepeatForever -------------------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    auto* r = new RepeatForever;
    r->inner_ = action;
    return autoreleased(r);
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (!target_ || !inner_->isDone()) return;
    // Taken before the restart, so that the time past the end goes into the new run: 1.05 s into a
    // 1 s action carries 0.05 s over and the loop does not drift. At most one restart happens per
    // step.
    float overshoot = std::max(0.0f, inner_->getElapsed() - inner_->getDuration());
    inner_->startWithTarget(target_);
    if (inner_->getDuration() <= 0) return; // next run on the next step
    inner_->step(0);                        // the new run's first step, at time 0
    // The step at time 0 may already have stopped this action through a callback.
    if (target_) inner_->step(overshoot);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

// Speed ---------------------------------------------------------------------------------------------

Speed* Speed::create(ActionInterval* action, float speed) {
    if (!action) return nullptr;
    auto* s = new Speed;
    s->inner_ = action;
    s->speed_ = speed;
    return autoreleased(s);
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::step(float dt) {
    // Only time is scaled: at speed 2 a step of 0.016 s reaches the inner action as 0.032 s. A
    // changed speed applies from the next step on.
    inner_->step(dt * speed_);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

bool Speed::isDone() const {
    return inner_->isDone();
}

} // namespace eng
