#pragma once
// Actions made of other actions, and the delay that spaces them. Repeating or speeding up nothing gives
// nullptr.
#include "engine/action/Action.h"
#include "engine/base/RefPtr.h"

#include <cstddef>
#include <vector>

namespace eng {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
};

// Runs its actions one after the other. Actions of zero duration end as soon as they are reached, and the
// sequence goes on with the next one in the same step. Null entries are skipped, so a list that ends
// with a nullptr marker works as well.
class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions> static Sequence* create(Actions... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<float> ends_; // end time of each action within the sequence
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its actions together; it lasts as long as its longest member.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions> static Spawn* create(Actions... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0;
};

// Restarts its action whenever it ends; never done. An action of zero duration runs once per step.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }

private:
    RefPtr<ActionInterval> inner_;
};

// Plays its action faster (speed > 1) or slower.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override;
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }

private:
    RefPtr<ActionInterval> inner_;
    float speed_ = 1;
};

} // namespace eng
