#pragma once
// Tells a wedged screen from a busy one, from what the engine shows of its state.
//
// Touch is accepted when the dispatcher is on, no transition blocks the input, and at least one touch
// listener can hear: registered, enabled, its node running and not paused, the node and its ancestors
// visible; for a menu, the menu enabled with an enabled item that is visible and on the screen; for a
// widget, touch and the widget enabled and its box on the screen. A fixed-priority listener counts as
// long as it is enabled.
//
// Something animates while a transition runs, a keyed timer with a finite repeat count is waiting (a
// scheduled "do this later"), or an action that ends within a day runs on a running node. Actions that
// repeat forever (or for years) and per-frame updates are decoration and polls: they never count.
//
// The screen is wedged once touch has not been accepted for more than 10 s of game time while nothing
// animated: nothing the player does can change it, and nothing on its way will.
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/InputRouter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Widget.h"

namespace veil_test {

inline bool shownUpTheTree(const eng::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

inline bool onScreen(const eng::Node* node) {
    const eng::Rect box = node->getBoundingBox();
    const eng::Node* parent = node->getParent();
    const eng::Vec2 a =
        parent ? parent->convertToWorldSpace(eng::Vec2(box.getMinX(), box.getMinY())) : box.origin;
    const eng::Vec2 b = parent ? parent->convertToWorldSpace(eng::Vec2(box.getMaxX(), box.getMaxY())) : a;
    const eng::Size screen = eng::Director::getInstance()->getVisibleSize();
    const float minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
    const float minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
    return maxX > 0 && minX < screen.width && maxY > 0 && minY < screen.height && maxX > minX && maxY > minY;
}

inline bool canHear(const eng::EventListener& listener) {
    if (listener.getType() == eng::EventListener::Type::KEYBOARD || !listener.canReceive()) return false;
    const eng::Node* node = listener.getAssociatedNode();
    if (!node) return true;
    if (!shownUpTheTree(node)) return false;
    if (const auto* menu = dynamic_cast<const eng::Menu*>(node)) {
        if (!menu->isEnabled()) return false;
        for (const eng::Node* child : menu->getChildren()) {
            const auto* item = dynamic_cast<const eng::MenuItem*>(child);
            if (item && item->isEnabled() && item->isVisible() && onScreen(item)) return true;
        }
        return false;
    }
    if (const auto* widget = dynamic_cast<const eng::ui::Widget*>(node))
        return widget->isTouchEnabled() && widget->isEnabled() && onScreen(widget);
    return true;
}

inline bool touchAccepted() {
    auto* director = eng::Director::getInstance();
    auto* dispatcher = director->getEventDispatcher();
    if (!dispatcher->isEnabled() || director->getInputRouter()->isBlocked() || director->isInTransition())
        return false;
    for (const eng::EventListener* listener : dispatcher->getListeners())
        if (veil_test::canHear(*listener)) return true;
    return false;
}

inline bool somethingAnimates() {
    auto* director = eng::Director::getInstance();
    if (director->isInTransition() || director->getScheduler()->countEndingTimers() > 0) return true;
    bool found = false;
    director->getActionManager()->forEachRunningAction(
        [&](const eng::Action& action, eng::Node* target, bool paused) {
            if (found || paused || !target->isRunning()) return;
            if (const auto* interval = dynamic_cast<const eng::ActionInterval*>(&action))
                found = interval->getDuration() - interval->getElapsed() <= 86400.0f;
            else
                found = dynamic_cast<const eng::FiniteTimeAction*>(&action) != nullptr;
        });
    return found;
}

// Call after every frame with the frame's time; frames the director did not run (in the background)
// pass no game time.
class WedgeWatch {
public:
    static constexpr float kLimitSeconds = 10.0f;

    void afterFrame(float dt) {
        auto* director = eng::Director::getInstance();
        if (!director->isAnimating() || director->isPaused() || director->isEnding()) return;
        if (touchAccepted() || somethingAnimates()) {
            stuckFor_ = 0;
            return;
        }
        stuckFor_ += dt;
        if (stuckFor_ > kLimitSeconds) wedged_ = true;
    }
    bool wedged() const { return wedged_; }
    float stuckFor() const { return stuckFor_; }
    void clear() {
        wedged_ = false;
        stuckFor_ = 0;
    }

private:
    float stuckFor_ = 0;
    bool wedged_ = false;
};

} // namespace veil_test
