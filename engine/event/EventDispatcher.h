#pragma once
// Delivers touch and keyboard events to listeners in priority order. Listeners added while an event is
// being delivered hear the next event; listeners removed meanwhile hear nothing more, at once. A handler
// may remove its own node or listener.
#include "engine/base/RefPtr.h"
#include "engine/scene/NodeServices.h"

#include <vector>

namespace eng {

class Event;
class EventKeyboard;
class EventListener;
class EventTouch;
class Node;

class EventDispatcher : public NodeListeners {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 counts as positive (after the scene graph).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false) override;
    void removeAllEventListeners();

    // The whole dispatcher's switch: while off, no event reaches any listener.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void dispatchEvent(Event* event);
    std::size_t getListenerCount() const;
    // Every registered listener, in the order of registration (for inspection; not delivery order).
    std::vector<EventListener*> getListeners() const;

private:
    void add(EventListener* listener);
    void dispatchTouch(EventTouch& event);
    void dispatchKeyboard(EventKeyboard& event);
    std::vector<RefPtr<EventListener>> sorted(int type) const;
    void settle();

    std::vector<RefPtr<EventListener>> listeners_;
    std::vector<RefPtr<EventListener>> added_;
    unsigned long long registrations_ = 0;
    int dispatching_ = 0;
    bool enabled_ = true;
};

} // namespace eng
