#pragma once
// The actions of a progress timer (engine/scene/ProgressTimer.h).
#include "engine/action/Action.h"

namespace eng {

// Moves a progress timer's percentage from a start (its current one for ProgressTo) to an end.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float from_ = 0.f, to_ = 0.f;
    bool fromCurrent_ = false;
};

class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float toPercentage);
};

} // namespace eng
