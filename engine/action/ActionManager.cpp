/*
 * Keeps one element per node with actions, listed in elements_ for stepping and in index_ for
 * lookup by node. Stopping an action only empties its slot, so no entry shifts while update()
 * walks the vectors by index; compact() sweeps up afterwards and lets go of the nodes. Outside an
 * update, a node whose actions were stopped stays held until the next one, except after
 * removeAllActions(), which sweeps at once.
 */
#include "engine/action/ActionManager.h"

#include "engine/action/Action.h"
#include "engine/base/CallbackOwner.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

namespace eng {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

ActionManager::Element* ActionManager::find(Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

// The paused argument counts only when a new element is made: a node that still has one, even with
// every slot empty, keeps its present state.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    assert(action && target);
    if (!action || !target) return;
    Element* element = find(target);
    if (!element) {
        auto fresh = std::make_unique<Element>();
        fresh->target = target;
        fresh->paused = paused;
        element = fresh.get();
        index_[target] = element;
        elements_.push_back(std::move(fresh));
    }
    element->actions.emplace_back(action);
    action->startWithTarget(target);
}

// Emptied slots and elements are swept at the end of the next update, so stopping the actions of many
// nodes costs no more than the actions themselves.
void ActionManager::stopSlot(RefPtr<Action>& slot) {
    // The slot is empty before stop() runs, so a callback that stops the same action again finds
    // nothing there; the local reference keeps the action alive until stop() returns.
    RefPtr<Action> action = std::move(slot);
    slot = nullptr;
    if (action) action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& element : elements_)
        for (auto& slot : element->actions)
            if (slot.get() == action) return stopSlot(slot);
}

// Stops only the first match, in the order added. Untagged actions share INVALID_TAG, so passing
// that stops the first untagged one.
void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Element* element = find(target))
        for (auto& slot : element->actions)
            if (slot && slot->getTag() == tag) return stopSlot(slot);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (Element* element = find(target))
        for (auto& slot : element->actions)
            if (slot) stopSlot(slot);
}

void ActionManager::removeAllActions() {
    for (std::size_t i = 0; i < elements_.size(); ++i)
        for (auto& slot : elements_[i]->actions)
            if (slot) stopSlot(slot);
    // During an update the sweep has to wait, since update() still holds an element pointer and
    // indexes.
    if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    if (Element* element = find(target))
        for (const auto& slot : element->actions)
            if (slot && slot->getTag() == tag) return slot.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(Node* target) const {
    Element* element = find(target);
    if (!element) return 0;
    return static_cast<std::size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                                  [](const RefPtr<Action>& a) { return bool(a); }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t n = 0;
    for (const auto& element : elements_)
        n += getNumberOfRunningActionsInTarget(element->target.get());
    return n;
}

void ActionManager::forEachRunningAction(
    const std::function<void(const Action& action, Node* target, bool paused)>& fn) const {
    for (const auto& element : elements_)
        for (const auto& slot : element->actions)
            if (slot) fn(*slot, element->target.get(), element->paused);
}

// A node without an element is ignored: the pause is not remembered for actions added later.
void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Elements and actions appended during the loop are not stepped until the next update.
    const std::size_t elementCount = elements_.size();
    for (std::size_t e = 0; e < elementCount; ++e) {
        // Elements live on the heap, so this pointer holds even if a callback's addAction() makes
        // elements_ grow.
        Element* element = elements_[e].get();
        if (element->paused) continue;
        RefPtr<Node> keepTarget = element->target;
        CallbackOwner owner(keepTarget.get());
        const std::size_t actionCount = element->actions.size();
        for (std::size_t i = 0; i < actionCount; ++i) {
            // A copy, not a reference into the vector: the step may empty this slot, or add
            // actions to this node and move the slots. The paused flag is read again because an
            // earlier action may have paused the node.
            RefPtr<Action> action = element->actions[i];
            if (!action || element->paused) continue;
            action->step(dt);
            // The step may have stopped this action (stopAllActions from a callback) or others.
            if (element->actions[i] == action && action->isDone()) stopSlot(element->actions[i]);
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    // Dropping an element may release its node, whose destructor calls back into this manager, so the
    // finished elements are destroyed only once the bookkeeping is consistent again.
    std::vector<std::unique_ptr<Element>> finished;
    // Survivors slide down in order: with A, B, C and B empty, C moves to place 1, kept ends at 2
    // and the resize drops the tail.
    std::size_t kept = 0;
    for (auto& element : elements_) {
        std::erase_if(element->actions, [](const RefPtr<Action>& a) { return !a; });
        if (element->actions.empty()) {
            index_.erase(element->target.get());
            finished.push_back(std::move(element));
        } else {
            if (elements_[kept].get() != element.get()) elements_[kept] = std::move(element);
            ++kept;
        }
    }
    elements_.resize(kept);
    finished.clear();
}

} // namespace eng
