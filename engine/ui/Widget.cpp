/*
 * Follows one touch at a time from press to lift and decides whether it was a click. The listener
 * made in init feeds the four touch handlers, which tell the parent widgets first and the widget's
 * own callback afterwards. That order lets a scrolling parent call cancelTouch in the middle of a
 * move. tracking_ marks a claimed touch and cancelled_ one that was taken over.
 */
#include "engine/ui/Widget.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/scene/TouchHit.h"

namespace eng::ui {

bool Widget::init() {
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    // The handlers are virtual, so a subclass such as ScrollView receives the touches through this
    // same listener.
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    listener_->onTouchCancelled = [this](Touch* touch, Event*) { onTouchCancelled(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    return true;
}

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    // The touch stays tracked; if the widget is still disabled at the lift, it ends as CANCELED.
    if (!enabled) setHighlighted(false);
}

void Widget::setSwallowTouches(bool swallow) {
    if (listener_) listener_->setSwallowTouches(swallow);
}

bool Widget::isSwallowTouches() const {
    return listener_ && listener_->isSwallowTouches();
}

bool Widget::isTouchHit(const Vec2& worldPoint) const {
    return touchHits(this, worldPoint);
}

void Widget::cancelTouch() {
    if (!tracking_) return;
    // tracking_ stays true on purpose: the lift must still reach the parents, or the scroll view
    // that took the touch would never end its drag.
    cancelled_ = true;
    setHighlighted(false);
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onPressStateChanged(highlighted);
}

void Widget::interceptTouchEvent(TouchEventType, Widget*, Touch*) {}

void Widget::propagateToParents(TouchEventType type, Touch* touch) {
    // Goes up to the root rather than stopping at the nearest widget, so nested scroll views each
    // hear the touch.
    for (Node* up = getParent(); up; up = up->getParent())
        if (auto* widget = dynamic_cast<Widget*>(up)) widget->interceptTouchEvent(type, this, touch);
}

void Widget::notify(TouchEventType type) {
    if (!touchEventCallback_) return;
    // The copy keeps the running function alive if the callback installs another one.
    TouchEventCallback callback = touchEventCallback_;
    callback(this, type);
}

bool Widget::onTouchBegan(Touch* touch) {
    if (!touchEnabled_ || !enabled_ || tracking_ || !isTouchHit(touch->getLocation())) return false;
    // A callback may drop the last other reference to the widget; this one holds it until the
    // handler returns.
    RefPtr<Widget> keep(this);
    tracking_ = true;
    cancelled_ = false;
    setHighlighted(true);
    propagateToParents(TouchEventType::BEGAN, touch);
    notify(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    if (!tracking_) return;
    RefPtr<Widget> keep(this);
    propagateToParents(TouchEventType::MOVED, touch);
    // Tested after the parents were told, since one of them may have cancelled the touch just now.
    if (cancelled_) return;
    setHighlighted(enabled_ && isTouchHit(touch->getLocation()));
    notify(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch) {
    if (!tracking_) return;
    RefPtr<Widget> keep(this);
    propagateToParents(TouchEventType::ENDED, touch);
    tracking_ = false;
    // Settled before the callbacks run, so an ENDED handler that disables the widget does not
    // suppress the click.
    const bool click = !cancelled_ && touchEnabled_ && enabled_ && isTouchHit(touch->getLocation());
    setHighlighted(false);
    if (click) {
        notify(TouchEventType::ENDED);
        if (clickCallback_) {
            ClickCallback callback = clickCallback_;
            callback(this);
        }
    } else {
        notify(TouchEventType::CANCELED);
    }
}

void Widget::onTouchCancelled(Touch* touch) {
    if (!tracking_) return;
    RefPtr<Widget> keep(this);
    propagateToParents(TouchEventType::CANCELED, touch);
    tracking_ = false;
    setHighlighted(false);
    notify(TouchEventType::CANCELED);
}

} // namespace eng::ui
