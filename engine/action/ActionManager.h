#pragma once
// Steps the running actions of every node once per frame. A node with actions is kept alive until its
// last action ends. Actions added during an update wait for the next one; an action that ends is removed
// in the step it ends, so it no longer counts as running. Stopping actions from inside a running
// action's callback is safe.
#include "engine/base/RefPtr.h"
#include "engine/scene/NodeServices.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager : public NodeActions {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused) override;
    void removeAction(Action* action) override;
    void removeActionByTag(int tag, Node* target) override;
    void removeAllActionsFromTarget(Node* target) override;
    // Stops every action and lets go of every node at once.
    void removeAllActions();
    Action* getActionByTag(int tag, Node* target) const override;
    std::size_t getNumberOfRunningActionsInTarget(Node* target) const override;
    std::size_t getNumberOfRunningActions() const;
    // Calls fn for every running action with its target and whether that target is paused.
    void forEachRunningAction(
        const std::function<void(const Action& action, Node* target, bool paused)>& fn) const;

    void pauseTarget(Node* target) override;
    void resumeTarget(Node* target) override;

    void update(float dt);

private:
    struct Element {
        RefPtr<Node> target;
        std::vector<RefPtr<Action>> actions; // empty slots are removed after the update
        bool paused = false;
    };
    Element* find(Node* target) const;
    void stopSlot(RefPtr<Action>& slot);
    void compact();

    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<Node*, Element*> index_;
    bool updating_ = false;
};

} // namespace eng
