#pragma once
// Actions change a node over time. The action manager steps every running action once per frame; an
// interval action's clock starts at its first step (which sees time 0), so an action run during a frame
// first acts at the next action update. A zero-duration action ends on its first step.
#include "engine/base/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // Called when the action starts on a node (again for every repetition).
    virtual void startWithTarget(Node* target);
    // Called when the action ends or is stopped; the target is forgotten.
    virtual void stop();
    virtual bool isDone() const { return true; }
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t (0 = start, 1 = end; easings may go beyond).
    virtual void update(float) {}

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

private:
    int tag_ = INVALID_TAG;
};

// An action with a known duration (possibly 0).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

protected:
    float duration_ = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    float getElapsed() const { return elapsed_; }

protected:
    void setDuration(float duration);

private:
    float elapsed_ = 0;
    bool firstTick_ = true;
};

// Happens at once: on its first step, or when a sequence reaches it.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override;
    // Runs execute() once per start, however often a composite updates it.
    void update(float t) final;

protected:
    virtual void execute() = 0;

private:
    bool done_ = false;
};

} // namespace eng
