/*
 * Routes each event to the registered listeners of the matching type, in an order that sorted()
 * works out afresh from fixed priorities and from what is drawn on top. Touches go to the
 * one-by-one listeners first, which may claim and swallow them, and what remains goes to the
 * all-at-once listeners; key events take a single pass. Adding and removing during delivery only
 * sets flags and fills added_, and settle() brings the lists up to date once the outermost
 * dispatchEvent() has ended.
 */
#include "engine/event/EventDispatcher.h"

#include "engine/base/CallbackOwner.h"
#include "engine/event/Event.h"
#include "engine/event/EventListener.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

namespace eng {
namespace {

// Numbers the nodes of a tree in the order they are drawn (global z first, then tree order), so the
// largest number is the node on top.
void numberInDrawOrder(Node* node, std::vector<Node*>& out) {
    // The two loops below split the children at local z 0 and rely on this sort. Children at -1, 0
    // and 2 give the order: child -1, the node itself, child 0, child 2.
    node->sortAllChildren();
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawOrder(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i)
        numberInDrawOrder(children[i], out);
}

std::unordered_map<const Node*, std::size_t> drawOrder(const std::vector<RefPtr<EventListener>>& listeners) {
    std::vector<Node*> roots;
    for (const auto& l : listeners) {
        if (Node* n = l->getAssociatedNode()) {
            while (n->getParent())
                n = n->getParent();
            // Each tree is walked once, however many listeners it holds; a second walk would
            // number its nodes again.
            if (std::find(roots.begin(), roots.end(), n) == roots.end()) roots.push_back(n);
        }
    }
    std::vector<Node*> nodes;
    for (Node* root : roots)
        numberInDrawOrder(root, nodes);
    // Stable, so nodes with equal global z keep their tree order.
    std::stable_sort(nodes.begin(), nodes.end(), [](const Node* a, const Node* b) {
        return a->getGlobalZOrder() < b->getGlobalZOrder();
    });
    std::unordered_map<const Node*, std::size_t> order;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        order[nodes[i]] = i;
    return order;
}

} // namespace

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::add(EventListener* listener) {
    assert(listener && !listener->registered_);
    if (!listener || listener->registered_) return;
    listener->registered_ = true;
    // A rising number that sorted() uses to break ties between equal fixed priorities.
    listener->registration_ = ++registrations_;
    if (dispatching_)
        added_.emplace_back(listener);
    else
        listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    assert(node);
    if (!listener || !node) return;
    // A node is what puts a listener into the scene graph group of sorted(), where the fixed
    // priority is not read.
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener) return;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    add(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    // The flag takes effect at once, while the list entry and its reference stay until settle()
    // can erase them.
    listener->registered_ = false;
    listener->node_ = nullptr;
    settle();
}

// Both lists are searched, so a listener added during the current event can be removed before it
// ever joins listeners_.
void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    for (auto* list : {&listeners_, &added_})
        for (auto& l : *list)
            if (l->registered_ && l->node_ == node) {
                l->registered_ = false;
                l->node_ = nullptr;
            }
    if (recursive)
        for (Node* child : node->getChildren())
            removeEventListenersForTarget(child, true);
    settle();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto* list : {&listeners_, &added_})
        for (auto& l : *list) {
            l->registered_ = false;
            l->node_ = nullptr;
        }
    settle();
}

// Checks the flag rather than the list sizes, because removed listeners may linger until the
// delivery ends. Those waiting in added_ count too.
std::size_t EventDispatcher::getListenerCount() const {
    std::size_t n = 0;
    for (auto* list : {&listeners_, &added_})
        for (auto& l : *list)
            n += l->registered_ ? 1 : 0;
    return n;
}

std::vector<EventListener*> EventDispatcher::getListeners() const {
    std::vector<EventListener*> out;
    for (auto* list : {&listeners_, &added_})
        for (auto& l : *list)
            if (l->registered_) out.push_back(l.get());
    return out;
}

// Does nothing during a delivery; the call at the end of the outermost dispatchEvent() then does
// the work. Waiting listeners are appended, which keeps them behind the earlier ones.
void EventDispatcher::settle() {
    if (dispatching_) return;
    std::erase_if(listeners_, [](const RefPtr<EventListener>& l) { return !l->registered_; });
    for (auto& l : added_)
        if (l->registered_) listeners_.push_back(l);
    added_.clear();
}

// Returns its own references, so a listener removed by a handler stays alive while the caller
// loops over the result. Listeners in added_ are left out, which makes them wait for a later
// event.
std::vector<RefPtr<EventListener>> EventDispatcher::sorted(int type) const {
    std::vector<RefPtr<EventListener>> chosen;
    for (const auto& l : listeners_)
        if (l->registered_ && static_cast<int>(l->getType()) == type) chosen.push_back(l);
    // With fewer than two listeners there is nothing to order, which saves walking and sorting the
    // node trees.
    if (chosen.size() < 2) return chosen;
    auto order = drawOrder(chosen);
    // Group: fixed negative, scene graph (topmost first), fixed zero or positive.
    auto group = [](const EventListener& l) { return l.node_ ? 1 : (l.fixedPriority_ < 0 ? 0 : 2); };
    std::stable_sort(chosen.begin(), chosen.end(),
                     [&](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
                         // For example, fixed -5 and -1 come first, then the topmost node, then
                         // the nodes below it, then fixed 0 and 3.
                         int ga = group(*a), gb = group(*b);
                         if (ga != gb) return ga < gb;
                         // Two listeners on the same node compare equal, and the stable sort
                         // leaves them in list order.
                         if (ga == 1) return order[a->node_] > order[b->node_];
                         if (a->fixedPriority_ != b->fixedPriority_)
                             return a->fixedPriority_ < b->fixedPriority_;
                         return a->registration_ < b->registration_;
                     });
    return chosen;
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!enabled_ || !event) return;
    // A depth rather than a flag, because a handler may dispatch another event, and the inner one
    // must not settle the lists while the outer is still being delivered.
    ++dispatching_;
    // Whatever is not a touch is cast to a keyboard event, so a new event type needs its own
    // branch here.
    if (event->getType() == Event::Type::TOUCH)
        dispatchTouch(static_cast<EventTouch&>(*event));
    else
        dispatchKeyboard(static_cast<EventKeyboard&>(*event));
    --dispatching_;
    settle();
}

void EventDispatcher::dispatchTouch(EventTouch& event) {
    using Code = EventTouch::EventCode;
    const Code code = event.getEventCode();
    // A copy that shrinks as touches are swallowed, while the loop below walks the event's own
    // list undisturbed.
    std::vector<Touch*> remaining = event.getTouches();
    std::vector<RefPtr<Touch>> keepTouches(remaining.begin(), remaining.end()); // handlers may drop them

    auto oneByOne = sorted(static_cast<int>(EventListener::Type::TOUCH_ONE_BY_ONE));
    for (Touch* touch : event.getTouches()) {
        for (auto& base : oneByOne) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(base.get());
            if (!l->canReceive()) continue;
            // The handler may remove its own node; this reference keeps the node alive until the
            // listener's turn is over.
            RefPtr<Node> keepNode(l->node_);
            CallbackOwner owner(l->node_);
            event.setCurrentTarget(l->node_);
            bool claimed = false;
            if (code == Code::BEGAN) {
                auto began = l->onTouchBegan; // a handler may replace itself
                if (began && began(touch, &event)) {
                    // Returning true from onTouchBegan claims the touch: its later moves and its
                    // end or cancel reach only the one-by-one listeners that claimed it.
                    l->claimed_.emplace_back(touch);
                    claimed = true;
                }
            } else if (l->hasClaimed(touch)) {
                claimed = true;
                // An ended or cancelled touch is released before its handler runs, so the claim is
                // already gone inside the handler.
                if (code != Code::MOVED)
                    std::erase_if(l->claimed_, [&](const RefPtr<Touch>& t) { return t.get() == touch; });
                auto handler = code == Code::MOVED   ? l->onTouchMoved
                               : code == Code::ENDED ? l->onTouchEnded
                                                     : l->onTouchCancelled;
                if (handler) handler(touch, &event);
            }
            // Stopping ends the whole delivery: the other touches and the all-at-once listeners
            // are skipped as well.
            if (event.isStopped()) return;
            // Swallowing needs a claim and hides the touch from everything later in the order. If
            // the top listener swallows the first of two touches, the all-at-once listeners
            // receive only the second.
            if (claimed && l->swallowTouches_) {
                std::erase(remaining, touch);
                break;
            }
        }
    }
    if (remaining.empty()) return;

    // Sorted again after the one-by-one handlers have run, so listeners they removed or nodes they
    // reordered are taken into account.
    for (auto& base : sorted(static_cast<int>(EventListener::Type::TOUCH_ALL_AT_ONCE))) {
        auto* l = static_cast<EventListenerTouchAllAtOnce*>(base.get());
        if (!l->canReceive()) continue;
        RefPtr<Node> keepNode(l->node_);
        CallbackOwner owner(l->node_);
        event.setCurrentTarget(l->node_);
        // The chosen handler is copied, so it may replace itself on the listener while it runs.
        auto handler = code == Code::BEGAN   ? l->onTouchesBegan
                       : code == Code::MOVED ? l->onTouchesMoved
                       : code == Code::ENDED ? l->onTouchesEnded
                                             : l->onTouchesCancelled;
        if (handler) handler(remaining, &event);
        if (event.isStopped()) return;
    }
}

// Keys have no claims: each listener that can receive hears the event in turn until one stops it.
void EventDispatcher::dispatchKeyboard(EventKeyboard& event) {
    for (auto& base : sorted(static_cast<int>(EventListener::Type::KEYBOARD))) {
        auto* l = static_cast<EventListenerKeyboard*>(base.get());
        if (!l->canReceive()) continue;
        RefPtr<Node> keepNode(l->node_);
        CallbackOwner owner(l->node_);
        event.setCurrentTarget(l->node_);
        auto handler = event.isPressed() ? l->onKeyPressed : l->onKeyReleased;
        if (handler) handler(event.getKeyCode(), &event);
        if (event.isStopped()) return;
    }
}

} // namespace eng
