#pragma once
// Wrappers that play an interval action along an easing curve. Wrapping nothing gives nullptr.
#include "engine/action/Action.h"
#include "engine/action/Easing.h"
#include "engine/base/RefPtr.h"

namespace eng {

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    void wrap(ActionInterval* inner);
    virtual float ease(float t) const = 0;

private:
    RefPtr<ActionInterval> inner_;
};

// An easing without parameters.
template <float (*Curve)(float)> class EaseCurve : public ActionEase {
public:
    static EaseCurve* create(ActionInterval* action) {
        if (!action) return nullptr;
        auto* e = new EaseCurve;
        e->wrap(action);
        return autoreleased(e);
    }

protected:
    float ease(float t) const override { return Curve(t); }
};

// An easing with one parameter (a rate or a period), its default given in thousandths (a float template
// parameter is not portable C++ yet).
template <float (*Curve)(float, float), int DefaultThousandths> class EaseWithParameter : public ActionEase {
public:
    static constexpr float kDefault = DefaultThousandths / 1000.0f;
    static EaseWithParameter* create(ActionInterval* action, float parameter = kDefault) {
        if (!action) return nullptr;
        auto* e = new EaseWithParameter;
        e->wrap(action);
        e->parameter_ = parameter;
        return autoreleased(e);
    }

protected:
    float ease(float t) const override { return Curve(t, parameter_); }

private:
    float parameter_ = kDefault;
};

using EaseSineIn = EaseCurve<easing::sineIn>;
using EaseSineOut = EaseCurve<easing::sineOut>;
using EaseSineInOut = EaseCurve<easing::sineInOut>;
using EaseExponentialIn = EaseCurve<easing::exponentialIn>;
using EaseExponentialOut = EaseCurve<easing::exponentialOut>;
using EaseExponentialInOut = EaseCurve<easing::exponentialInOut>;
using EaseBackIn = EaseCurve<easing::backIn>;
using EaseBackOut = EaseCurve<easing::backOut>;
using EaseBackInOut = EaseCurve<easing::backInOut>;
using EaseBounceIn = EaseCurve<easing::bounceIn>;
using EaseBounceOut = EaseCurve<easing::bounceOut>;
using EaseBounceInOut = EaseCurve<easing::bounceInOut>;
// Period 0.3 unless given (a period of 0 or less also means 0.3).
using EaseElasticIn = EaseWithParameter<easing::elasticIn, 300>;
using EaseElasticOut = EaseWithParameter<easing::elasticOut, 300>;
using EaseElasticInOut = EaseWithParameter<easing::elasticInOut, 300>;
// The rate has no useful default; 2 gives a quadratic curve.
using EaseIn = EaseWithParameter<easing::rateIn, 2000>;
using EaseOut = EaseWithParameter<easing::rateOut, 2000>;
using EaseInOut = EaseWithParameter<easing::rateInOut, 2000>;

} // namespace eng
