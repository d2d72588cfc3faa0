#pragma once
// Listeners are registered with the dispatcher, either for a node (scene-graph priority: the node drawn
// on top hears first) or with a fixed priority (lower first; negative ones before the scene graph, the
// others after it). A listener of a node hears nothing while that node is paused or not in a running scene.
#include "engine/base/Ref.h"

namespace eng {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD };

    Type getType() const { return type_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isRegistered() const { return registered_; }
    // The node of a scene-graph listener; null for fixed-priority ones.
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    // Registered, enabled, and its node (if any) is running and not paused.
    bool canReceive() const;

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned long long registration_ = 0;
};

} // namespace eng
