/*
 * Turns touches and timed scrolls into the position of one inner container that holds the
 * children. Two ScrollMotion objects, one per axis, own the real offset, and applyPosition copies
 * it to the container after each change and each frame. Touches arrive on two paths, from widgets
 * inside through interceptTouchEvent or on the bare frame through onTouchBegan, and both share
 * startTouch, moveTouch and endTouch. Any change of size or direction must go through
 * updateRanges, so that both motions are clamped to the current limits.
 */
#include "engine/ui/ScrollView.h"

#include "engine/event/Touch.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

ScrollView* ScrollView::create() {
    return createObject<ScrollView>();
}

bool ScrollView::init() {
    if (!Widget::init()) return false;
    // Until container_ is set, the addChild overrides pass children to the frame itself.
    Node* container = Node::create();
    // The qualified call attaches the container to the frame itself; the overrides would send it
    // into container_ once that is set.
    Widget::addChild(container);
    container_ = container;
    setTouchEnabled(true);
    setBounceEnabled(false); // a list stops hard at its ends unless asked to bounce
    updateRanges();
    return true;
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    updateRanges();
}

const Size& ScrollView::getInnerContainerSize() const {
    return container_->getContentSize();
}

Vec2 ScrollView::getInnerContainerPosition() const {
    return container_->getPosition();
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    horizontal_.jumpTo(position.x);
    vertical_.jumpTo(position.y);
    applyPosition();
}

void ScrollView::setContentSize(const Size& size) {
    // Measured before any size changes, because updateRanges below may already move the container.
    // With a frame 400 high and content 1000 high at y -600 the gap is 400 + 600 - 1000 = 0; a
    // frame of 500 then puts y at 500 - 1000 - 0 = -500, still showing the top.
    const float topGap = container_ ? getContentSize().height - container_->getPositionY() -
                                          container_->getContentSize().height
                                    : 0.f;
    Widget::setContentSize(size);
    if (!container_) return;
    const Size inner = container_->getContentSize();
    // The container only grows here: a smaller frame leaves its size alone. Keeping it at least as
    // large as the frame keeps each range's minimum at or below its maximum.
    container_->setContentSize(Size(std::max(inner.width, size.width), std::max(inner.height, size.height)));
    updateRanges();
    vertical_.jumpTo(size.height - container_->getContentSize().height - topGap);
    horizontal_.jumpTo(container_->getPositionX());
    applyPosition();
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size frame = getContentSize();
    const float topGap = frame.height - container_->getPositionY() - container_->getContentSize().height;
    const float left = container_->getPositionX();
    container_->setContentSize(Size(std::max(size.width, frame.width), std::max(size.height, frame.height)));
    updateRanges();
    vertical_.jumpTo(frame.height - container_->getContentSize().height - topGap);
    horizontal_.jumpTo(left);
    applyPosition();
}

// Y grows upwards, so the lowest offset shows the top. A frame of 400 over content of 1000 gives
// the vertical range [-600, 0]. An axis that does not scroll gets a range of one point, which
// leaves clamped jumps and scrolls nowhere else to go.
void ScrollView::updateRanges() {
    if (!container_) return;
    const Size frame = getContentSize();
    const Size inner = container_->getContentSize();
    // An axis that does not scroll keeps the content's top and left edges at the frame's.
    const float top = frame.height - inner.height;
    vertical_.setRange(top, scrollsVertically() ? 0.f : top);
    horizontal_.setRange(scrollsHorizontally() ? frame.width - inner.width : 0.f, 0.f);
    applyPosition();
}

void ScrollView::applyPosition() {
    container_->setPosition(horizontal_.position(), vertical_.position());
}

// Both axes are kept equal, since isBounceEnabled reads the vertical one alone.
void ScrollView::setBounceEnabled(bool enabled) {
    vertical_.setBounceEnabled(enabled);
    horizontal_.setBounceEnabled(enabled);
}

void ScrollView::setInertiaScrollEnabled(bool enabled) {
    vertical_.setInertiaEnabled(enabled);
    horizontal_.setInertiaEnabled(enabled);
}

void ScrollView::jumpToTop() {
    scrollToTop(0.f, false);
}
void ScrollView::jumpToBottom() {
    scrollToBottom(0.f, false);
}
void ScrollView::jumpToLeft() {
    scrollToLeft(0.f, false);
}
void ScrollView::jumpToRight() {
    scrollToRight(0.f, false);
}

// The top is the minimum, not the maximum, because the container is placed by its lower-left
// corner. applyPosition makes a scroll of zero seconds visible now instead of at the next update.
void ScrollView::scrollToTop(float seconds, bool attenuated) {
    vertical_.scrollTo(vertical_.minimum(), seconds, attenuated);
    applyPosition();
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    vertical_.scrollTo(vertical_.maximum(), seconds, attenuated);
    applyPosition();
}

// The left end is the maximum, 0, where both left edges meet; the right end is the negative
// minimum, such as 300 - 900 = -600.
void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    horizontal_.scrollTo(horizontal_.maximum(), seconds, attenuated);
    applyPosition();
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
    horizontal_.scrollTo(horizontal_.minimum(), seconds, attenuated);
    applyPosition();
}

// The shorter overloads fill in the child's own z order and tag and end in the three-argument one,
// which picks the container or the frame.
void ScrollView::addChild(Node* child) {
    addChild(child, child ? child->getLocalZOrder() : 0);
}
void ScrollView::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->getTag() : Node::INVALID_TAG);
}
void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (container_)
        container_->addChild(child, localZOrder, tag);
    else
        Widget::addChild(child, localZOrder, tag);
}
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (container_)
        container_->addChild(child, localZOrder, name);
    else
        Widget::addChild(child, localZOrder, name);
}
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    // Clears the container's children but leaves the container attached, as container_ is used
    // from then on without a check.
    if (container_) container_->removeAllChildrenWithCleanup(cleanup);
}
void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child->getParent() == container_)
        container_->removeChild(child, cleanup);
    else
        Widget::removeChild(child, cleanup);
}

bool ScrollView::clipContainsWorldPoint(const Vec2& worldPoint) const {
    if (!clippingEnabled_) return true;
    auto local = tryConvertToNodeSpace(worldPoint);
    // A point that cannot be converted into the frame's space counts as outside; points exactly on
    // the edges count as inside.
    if (!local) return false;
    const Size frame = getContentSize();
    return local->x >= 0.f && local->y >= 0.f && local->x <= frame.width && local->y <= frame.height;
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!clippingEnabled_ || !isVisible()) {
        Widget::visit(renderer, parentToWorld);
        return;
    }
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    const Size frame = getContentSize();
    const Rect box = toWorld.apply(Rect(0.f, 0.f, frame.width, frame.height));
    renderer.pushClip(box.getMinX(), box.getMinY(), box.size.width, box.size.height);
    // The base gets parentToWorld, not toWorld, which already includes this node's own transform.
    // The clip must be popped after the children are drawn, or it would also cut whatever is drawn
    // next.
    Widget::visit(renderer, parentToWorld);
    renderer.popClip();
}

void ScrollView::onEnter() {
    Widget::onEnter();
    // Without the per-frame update, inertia, bounce and timed scrolls would stand still and drag
    // speed would have no clock.
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    vertical_.update(dt);
    horizontal_.update(dt);
    // Runs even when idle, so a position set directly on the container is overwritten on the next
    // frame; use setInnerContainerPosition instead.
    applyPosition();
}

// Only records the start. Running motion goes on until the finger passes the threshold and
// beginDrag stops it, so a plain tap does not interrupt a timed scroll.
void ScrollView::startTouch(Touch* touch) {
    touching_ = true;
    dragging_ = false;
    touchStart_ = touchLast_ = convertToNodeSpace(touch->getLocation());
}

bool ScrollView::moveTouch(Touch* touch) {
    if (!touching_) return false;
    auto local = tryConvertToNodeSpace(touch->getLocation());
    if (!local) return dragging_;
    if (!dragging_) {
        // Travel counts only along axes that scroll: in a vertical list a move of (30, 8) is still
        // no drag. From y 100, a move to 108 returns false; a move to 115 starts the drag and
        // shifts the content by the full 15.
        const Vec2 travel = *local - touchStart_;
        const bool far = (scrollsVertically() && std::fabs(travel.y) > kDragThreshold) ||
                         (scrollsHorizontally() && std::fabs(travel.x) > kDragThreshold);
        if (!far) return false;
        dragging_ = true;
        if (scrollsVertically()) vertical_.beginDrag();
        if (scrollsHorizontally()) horizontal_.beginDrag();
        // The content catches up with the finger from where the touch began.
        touchLast_ = touchStart_;
    }
    const Vec2 delta = *local - touchLast_;
    touchLast_ = *local;
    if (scrollsVertically()) vertical_.dragBy(delta.y);
    if (scrollsHorizontally()) horizontal_.dragBy(delta.x);
    applyPosition();
    return true;
}

void ScrollView::endTouch() {
    if (dragging_) {
        vertical_.endDrag();
        horizontal_.endDrag();
    }
    touching_ = false;
    dragging_ = false;
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!isTouchEnabled() || ownTouch_) return;
    switch (type) {
    case TouchEventType::BEGAN:
        // With clipping off, a widget outside the frame can still be touched; this check keeps
        // such a touch from scrolling, and later moves then find touching_ false.
        if (isTouchHit(touch->getLocation())) startTouch(touch);
        break;
    case TouchEventType::MOVED:
        // Repeats on each move of the drag, which is harmless because cancelTouch only sets the
        // same flags again.
        if (moveTouch(touch)) sender->cancelTouch();
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        endTouch();
        break;
    }
}

// Replaces the base handler without calling it, so a touch on the bare frame gives no highlight,
// click or callback and is not passed to parents. touching_ refuses it while a touch on an inner
// widget is in progress.
bool ScrollView::onTouchBegan(Touch* touch) {
    if (!isTouchEnabled() || touching_ || !isTouchHit(touch->getLocation())) return false;
    ownTouch_ = true;
    startTouch(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (ownTouch_) moveTouch(touch);
}

void ScrollView::onTouchEnded(Touch*) {
    if (!ownTouch_) return;
    ownTouch_ = false;
    endTouch();
}

void ScrollView::onTouchCancelled(Touch*) {
    onTouchEnded(nullptr);
}

} // namespace eng::ui
