#pragma once
// The base of touchable UI widgets. A widget hears each touch on its own and, while touch is enabled,
// claims and swallows one that begins on it (by the shared hit rule: visible up the tree, no scale of 0,
// inside its content rect and inside every clipping scroll view around it). The click fires when the
// finger lifts inside it, unless a scroll view around it took the touch over as a drag.
#include "engine/base/RefPtr.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/scene/Node.h"

#include <functional>

namespace eng::ui {

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchEventCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // A disabled widget is never hit and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;

    void addTouchEventListener(const TouchEventCallback& callback) { touchEventCallback_ = callback; }
    void addClickEventListener(const ClickCallback& callback) { clickCallback_ = callback; }

    // The shared hit rule, for a point in world space.
    virtual bool isTouchHit(const Vec2& worldPoint) const;
    // Finger down on it and not taken over.
    bool isHighlighted() const { return highlighted_; }

    // A scroll view around the widget took its touch over: no click when the finger lifts.
    void cancelTouch();

    bool init() override;

protected:
    virtual void onPressStateChanged(bool pressed) { (void)pressed; }
    // Widgets that scroll hear the touches of the widgets inside them.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);

private:
    void setHighlighted(bool highlighted);
    void propagateToParents(TouchEventType type, Touch* touch);
    void notify(TouchEventType type);

    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool tracking_ = false; // a claimed touch is down
    bool cancelled_ = false;
    TouchEventCallback touchEventCallback_;
    ClickCallback clickCallback_;
    RefPtr<EventListenerTouchOneByOne> listener_;
};

} // namespace eng::ui
