/*
 * Keeps a tree of retained nodes, works out their transforms, walks them for drawing and passes
 * life-cycle events down. A child comes in through insertChild and goes out through detachChild,
 * which pair the retain with the release and send the enter and exit events if the node is
 * running. Geometry setters mark a cached matrix dirty, and the next read rebuilds it. Actions and
 * timers are handed to the services behind NodeServices with the node as target, so the destructor
 * has to withdraw them there.
 */
#include "engine/scene/Node.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/NodeServices.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {

// Starts at 1 and is shared by all nodes, so a child added or reordered later outranks its
// siblings of equal z. A node that was never added keeps 0.
std::uint64_t nextArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// Children with z and arrival (0, 5), (0, 3) and (-1, 9) come out in the order of arrivals 9, 3,
// 5.
bool drawsBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

} // namespace

Node* Node::create() {
    return createObject<Node>();
}

Node::Node() = default;

Node::~Node() {
    // Without a provider nothing ever took the node's actions, timers or listeners.
    if (NodeServices::Provider provider = NodeServices::provider()) {
        // Asks the provider directly instead of through services(), which aborts when there is
        // none; nodes must be destroyable in a program without a director.
        NodeServices& services = provider();
        services.nodeListeners().removeEventListenersForTarget(this);
        services.nodeTimers().unscheduleAllForTarget(this);
        services.nodeActions().removeAllActionsFromTarget(this);
    }
    // A child held by someone else outlives this node, so its parent pointer is cleared before the
    // release. No exit handlers run here.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

// Geometry ------------------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
    markTransformDirty();
}

// An anchor of (0.5, 0.5) on a 200 by 100 node gives (100, 50).
Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    markTransformDirty();
}

// The matrix depends on the size through the anchor, which is stored as a fraction of it.
void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    markTransformDirty();
}

// Goes through the virtual two-value form, so a subclass that overrides that one sees uniform
// scaling too.
void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

bool Node::isVisibleInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// Recurses upwards until a parent does not cascade. An opacity of 128 under a cascading parent
// shown at 128 gives 128 * 128 / 255 = 64, rounded down.
std::uint8_t Node::getDisplayedOpacity() const {
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    return static_cast<std::uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

// Works channel by channel like the opacity: 200 under a parent's 100 gives 78.
Color3B Node::getDisplayedColor() const {
    if (!parent_ || !parent_->cascadeColor_) return color_;
    Color3B p = parent_->getDisplayedColor();
    return {static_cast<std::uint8_t>(color_.r * p.r / 255), static_cast<std::uint8_t>(color_.g * p.g / 255),
            static_cast<std::uint8_t>(color_.b * p.b / 255)};
}

// With a parent the change goes through reorderChild, which marks the parent's list unsorted.
// Without one the value is just kept, and addChild without a z order uses it later.
void Node::setLocalZOrder(int z) {
    if (parent_)
        parent_->reorderChild(this, z);
    else
        localZOrder_ = z;
}

// The tree ------------------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // The z order is read before insertChild can check the pointer, hence the test for null here.
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Set before the insertion, so that the child's onEnter can already see its tag.
    if (child) child->tag_ = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->name_ = name;
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    assert(child && "addChild of null");
    assert(!child->parent_ && "child already has a parent");
    assert(child != this);
    // Where asserts are compiled out, a null child, a child that already has a parent or the node
    // itself is ignored and the tree stays as it was.
    if (!child || child->parent_ || child == this) return;
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextArrival();
    children_.push_back(child);
    childrenSorted_ = false;
    // A child added to a running node catches up with it. If the transition is still under way,
    // the child gets the second event later, when this node passes it on.
    if (running_) {
        child->onEnter();
        if (transitionFinished_) child->onEnterTransitionDidFinish();
    }
}

// Looks at direct children and returns the first match in list order, which sorting can change
// when tags repeat.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

// Climbs to the root, which may be this node itself. The result is null when the root is not a
// Scene, as for a subtree not yet attached.
Scene* Node::getScene() const {
    const Node* top = this;
    while (top->parent_)
        top = top->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(top));
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// A pointer that is not in the list, null included, is ignored.
void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<std::size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

// Reads the list afresh in each round, so exit handlers may change it. Children they add are
// removed as well.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty())
        detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
    RefPtr<Node> keep(child); // its exit handlers may drop the last other reference
    // The child leaves the list before its handlers run: a handler that removes it again finds
    // nothing, and the reference is released once. Its parent pointer stays set until they are
    // done, so they can still reach the parent.
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without clean-up the actions and timers stay registered, paused by onExit, and go on when
    // the node enters again.
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // Gives back the reference taken in insertChild.
    child->release();
}

void Node::reorderChild(Node* child, int localZOrder) {
    assert(child && child->parent_ == this);
    child->localZOrder_ = localZOrder;
    // A new number is drawn even if z stays the same, which moves the child in front of its
    // equals.
    child->orderOfArrival_ = nextArrival();
    childrenSorted_ = false;
}

void Node::sortAllChildren() {
    if (childrenSorted_) return;
    std::stable_sort(children_.begin(), children_.end(), drawsBefore);
    childrenSorted_ = true;
}

// Life-cycle handlers may add or remove children, which would invalidate iterators into the live
// list, so those loops walk a copy.
std::vector<Node*> Node::snapshotChildren() const {
    return children_;
}

// Transforms ----------------------------------------------------------------------------------------

const AffineTransform& Node::getNodeToParentTransform() const {
    if (transformDirty_) {
        Vec2 anchor = getAnchorPointInPoints();
        Vec2 origin = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
        // Read from right to left: move the anchor to the origin, scale, rotate, then place. For a
        // 100 by 50 node with anchor (0.5, 0.5), scale 2 and position (200, 100), the corner (0,
        // 0) goes to (-50, -25), then (-100, -50), then (100, 50). When the anchor is ignored for
        // the position, the origin moves to (250, 125), so at scale 1 that corner lies exactly at
        // the position.
        transform_ =
            AffineTransform::translation(origin.x, origin.y) * AffineTransform::rotationClockwise(rotation_) *
            AffineTransform::scaling(scaleX_, scaleY_) * AffineTransform::translation(-anchor.x, -anchor.y);
        transformDirty_ = false;
    }
    return transform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, because its transform applies after those below it.
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->getNodeToParentTransform() * t;
    return t;
}

std::optional<AffineTransform> Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverted();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(Vec2::ZERO, contentSize_));
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// Takes a point measured from the anchor, so (0, 0) gives the anchor's place in the world.
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

std::optional<Vec2> Node::tryConvertToNodeSpace(const Vec2& worldPoint) const {
    auto inverse = getWorldToNodeTransform();
    if (!inverse) return std::nullopt;
    return inverse->apply(worldPoint);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return tryConvertToNodeSpace(worldPoint).value_or(NO_NODE_POINT);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    auto p = tryConvertToNodeSpace(worldPoint);
    // The anchor is subtracted from a real result alone, so NO_NODE_POINT comes back unchanged and
    // can be compared.
    return p ? *p - getAnchorPointInPoints() : NO_NODE_POINT;
}

Rect Node::convertRectToWorldSpace(const Rect& nodeRect) const {
    return getNodeToWorldTransform().apply(nodeRect);
}

Rect Node::convertRectToNodeSpace(const Rect& worldRect) const {
    auto inverse = getWorldToNodeTransform();
    return inverse ? inverse->apply(worldRect) : Rect(NO_NODE_POINT, Size::ZERO);
}

// Tests in the node's own space, so a rotated node is hit by its true shape and not by its
// bounding box. Visibility plays no part here.
bool Node::hitTest(const Vec2& worldPoint) const {
    auto p = tryConvertToNodeSpace(worldPoint);
    return p && Rect(Vec2::ZERO, contentSize_).containsPoint(*p);
}

// Drawing -------------------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    // Must come before the loops: the first one stops at the first z of 0 or more and relies on
    // the negative ones being in front. With z orders -2, -1, 0 and 3, two children are drawn,
    // then the node, then the other two.
    sortAllChildren();
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
        children_[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, toWorld);
}

// Life cycle ----------------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter, so that a child added by a handler is entered by insertChild.
    // The running check in the loop keeps a child that was removed and added again from entering
    // twice.
    running_ = true;
    resume();
    for (Node* child : snapshotChildren()) {
        RefPtr<Node> keep(child);
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    // Set first, so a child added during the loop gets this event from insertChild.
    transitionFinished_ = true;
    for (Node* child : snapshotChildren()) {
        RefPtr<Node> keep(child);
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    transitionFinished_ = false;
    for (Node* child : snapshotChildren()) {
        RefPtr<Node> keep(child);
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a child added by one of their handlers is not entered.
    running_ = false;
    transitionFinished_ = false;
    for (Node* child : snapshotChildren()) {
        RefPtr<Node> keep(child);
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

// Works on running and stopped nodes alike. Event listeners are not touched here; the destructor
// removes them.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    for (Node* child : snapshotChildren()) {
        RefPtr<Node> keep(child);
        child->cleanup();
    }
}

// Actions -------------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    assert(action);
    if (!action) return nullptr;
    // Actions given to a node that has not entered are added paused, and the resume in onEnter
    // starts them.
    actions().addAction(action, this, !running_ || paused_);
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actions().getActionByTag(tag, const_cast<Node*>(this));
}

std::size_t Node::getNumberOfRunningActions() const {
    return actions().getNumberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// Schedules -----------------------------------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority) {
    // The callback holds a plain pointer to the node, not a reference, so it does not keep the
    // node alive. The destructor unschedules it.
    timers().scheduleUpdate([this](float dt) { update(dt); }, this, priority, !running_ || paused_);
}

void Node::unscheduleUpdate() {
    timers().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, NodeTimers::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    timers().schedule(std::move(callback), this, interval, repeat, delay, !running_ || paused_, key);
}

// Passes a repeat count of 0 where the looping forms pass REPEAT_FOREVER.
void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    timers().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return timers().isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks() {
    timers().unscheduleAllForTarget(this);
}

void Node::pause() {
    // The flag also makes actions and timers added from now on start paused.
    paused_ = true;
    timers().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resume() {
    paused_ = false;
    timers().resumeTarget(this);
    actions().resumeTarget(this);
}

// Ends the program when no provider is set, so callers need no check of their own.
NodeServices& Node::services() {
    NodeServices::Provider provider = NodeServices::provider();
    if (!provider) {
        std::fputs("a node's actions, timers and listeners need the director (engine/core)\n", stderr);
        std::abort();
    }
    return provider();
}
NodeTimers& Node::timers() {
    return services().nodeTimers();
}
NodeActions& Node::actions() {
    return services().nodeActions();
}
EventDispatcher* Node::getEventDispatcher() const {
    return services().nodeEventDispatcher();
}

} // namespace eng
