/*
 * Builds actions that act on target_ in a single step. Each create() only stores its parameters
 * and gives the creation reference to the autorelease pool, so a caller that needs the action
 * beyond the next drain must retain it. The work waits for execute(), and those that change the
 * node call through target_, which must be set by then.
 */
#include "engine/action/InstantActions.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace eng {
Show* Show::create() {
    return autoreleased(new Show);
}
void Show::execute() {
    target_->setVisible(true);
}

Hide* Hide::create() {
    return autoreleased(new Hide);
}
void Hide::execute() {
    target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
    return autoreleased(new ToggleVisibility);
}
void ToggleVisibility::execute() {
    // Reads the state when it runs, not when the action was created.
    target_->setVisible(!target_->isVisible());
}

Place* Place::create(const Vec2& position) {
    auto* a = new Place;
    a->position_ = position;
    return autoreleased(a);
}
void Place::execute() {
    target_->setPosition(position_);
}

FlipX* FlipX::create(bool flipped) {
    auto* a = new FlipX;
    a->flipped_ = flipped;
    return autoreleased(a);
}
void FlipX::execute() {
    target_->setFlippedX(flipped_);
}

FlipY* FlipY::create(bool flipped) {
    auto* a = new FlipY;
    a->flipped_ = flipped;
    return autoreleased(a);
}
void FlipY::execute() {
    target_->setFlippedY(flipped_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = new RemoveSelf;
    a->cleanup_ = cleanup;
    return autoreleased(a);
}
void RemoveSelf::execute() {
    target_->removeFromParentAndCleanup(cleanup_);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* a = new CallFunc;
    a->function_ = std::move(function);
    return autoreleased(a);
}

void CallFunc::execute() {
    RefPtr<Ref> keepSelf(this); // the function may stop the action that holds this one
    // Calling an empty std::function throws, so an action made without one does nothing.
    if (function_) function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* a = new CallFuncN;
    a->function_ = std::move(function);
    return autoreleased(a);
}

void CallFuncN::execute() {
    RefPtr<Ref> keepSelf(this);
    // The callback may drop the last other reference to the node; this one keeps the pointer valid
    // until it returns.
    RefPtr<Node> keepTarget(target_);
    if (function_) function_(target_);
}

} // namespace eng
