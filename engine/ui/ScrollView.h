#pragma once
// A scroll view: a frame (its content size, placed by its lower-left corner) showing part of a larger
// inner container that holds the children. Children are clipped to the frame in world space, and a
// touch outside the frame hits none of them. The content is dragged vertically or horizontally, carries
// on with inertia, stretches and bounces back at the ends, and can jump or scroll over time to an end.
// A drag that begins on a widget inside and moves past a small threshold becomes a scroll and cancels
// that widget's click; a drag also stops a timed scroll.
#include "engine/scene/TouchHit.h"
#include "engine/ui/ScrollMotion.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

class ScrollView : public Widget, public ClippingArea {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };

    static ScrollView* create();

    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }

    // The frame's size. The inner container is never smaller; its top edge keeps its place.
    void setContentSize(const Size& size) override;
    // At least the frame's size; the top edge keeps its place, so a list that showed its top still does.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    Node* getInnerContainer() const { return container_; }
    // The container's lower-left corner in the frame: (0, 0) shows the bottom-left of the content.
    Vec2 getInnerContainerPosition() const;
    void setInnerContainerPosition(const Vec2& position);

    void setBounceEnabled(bool enabled);
    bool isBounceEnabled() const { return vertical_.isBounceEnabled(); }
    void setInertiaScrollEnabled(bool enabled);
    // No scroll bar is drawn; the switch is kept for callers.
    void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBarEnabled_; }
    void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
    bool isClippingEnabled() const { return clippingEnabled_; }

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // Returns at once; the content moves over the following frames (at once for a time of 0).
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    bool isAutoScrolling() const { return vertical_.isAutoScrolling() || horizontal_.isAutoScrolling(); }
    bool isDragging() const { return dragging_; }

    // Points the finger must travel along a scroll axis, in the frame's space, before a touch scrolls.
    static constexpr float kDragThreshold = 10.f;

    // Children go into the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void removeChild(Node* child, bool cleanup = true) override;
    // Looked up in the inner container too, where the children live.
    Node* getChildByTag(int tag) const { return container_->getChildByTag(tag); }
    Node* getChildByName(const std::string& name) const { return container_->getChildByName(name); }
    const std::vector<Node*>& getChildren() const { return container_->getChildren(); }
    std::size_t getChildrenCount() const { return container_->getChildrenCount(); }
    void removeChildByTag(int tag, bool cleanup = true) { container_->removeChildByTag(tag, cleanup); }

    bool clipContainsWorldPoint(const Vec2& worldPoint) const override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void onEnter() override;
    void update(float dt) override;

    bool init() override;

protected:
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    bool scrollsVertically() const {
        return direction_ == Direction::VERTICAL || direction_ == Direction::BOTH;
    }
    bool scrollsHorizontally() const {
        return direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH;
    }
    void updateRanges();
    void applyPosition();
    void startTouch(Touch* touch);
    // True once the touch has become a drag.
    bool moveTouch(Touch* touch);
    void endTouch();

    Direction direction_ = Direction::VERTICAL;
    Node* container_ = nullptr;
    ScrollMotion vertical_, horizontal_;
    bool scrollBarEnabled_ = true;
    bool clippingEnabled_ = true;
    bool touching_ = false;
    bool dragging_ = false;
    bool ownTouch_ = false;       // the touch began on the frame itself, not on a widget inside
    Vec2 touchStart_, touchLast_; // in the frame's space
};

} // namespace eng::ui
