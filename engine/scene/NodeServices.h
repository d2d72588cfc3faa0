#pragma once
// What a node hands on: its actions to the action manager, its timers to the scheduler, its listeners to
// the event dispatcher, and what it asks of the screen. Those stand above the scene (the director owns
// them and steps them each frame), so the scene declares here the little it needs of them and the
// director puts itself in place as their provider. A node asks the provider at every call, so the
// director comes into being at the first node that needs it.
#include "engine/base/Size.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <string>

namespace eng {

class Action;
class EventDispatcher;
class Node;
class Ref;

// The action manager as a node sees it.
class NodeActions {
public:
    virtual void addAction(Action* action, Node* target, bool paused) = 0;
    virtual void removeAction(Action* action) = 0;
    virtual void removeActionByTag(int tag, Node* target) = 0;
    virtual void removeAllActionsFromTarget(Node* target) = 0;
    virtual Action* getActionByTag(int tag, Node* target) const = 0;
    virtual std::size_t getNumberOfRunningActionsInTarget(Node* target) const = 0;
    virtual void pauseTarget(Node* target) = 0;
    virtual void resumeTarget(Node* target) = 0;

protected:
    ~NodeActions() = default;
};

// The scheduler as a node sees it.
class NodeTimers {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned REPEAT_FOREVER = std::numeric_limits<unsigned>::max();

    virtual void schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay,
                          bool paused, const std::string& key) = 0;
    virtual void unschedule(const std::string& key, Ref* target) = 0;
    virtual bool isScheduled(const std::string& key, Ref* target) const = 0;
    virtual void scheduleUpdate(Callback callback, Ref* target, int priority, bool paused) = 0;
    virtual void unscheduleUpdate(Ref* target) = 0;
    virtual void unscheduleAllForTarget(Ref* target) = 0;
    virtual void pauseTarget(Ref* target) = 0;
    virtual void resumeTarget(Ref* target) = 0;

protected:
    ~NodeTimers() = default;
};

// The event dispatcher as a node sees it: a node that goes takes its listeners with it.
class NodeListeners {
public:
    virtual void removeEventListenersForTarget(Node* node, bool recursive = false) = 0;

protected:
    ~NodeListeners() = default;
};

class NodeServices {
public:
    virtual NodeActions& nodeActions() = 0;
    virtual NodeTimers& nodeTimers() = 0;
    virtual NodeListeners& nodeListeners() = 0;
    // The same dispatcher, handed to whoever adds a listener (engine/event/EventDispatcher.h).
    virtual EventDispatcher* nodeEventDispatcher() = 0;
    // The visible area a full-screen scene or layer takes.
    virtual Size nodeVisibleSize() const = 0;

    using Provider = NodeServices& (*)();
    static void setProvider(Provider provider);
    // Null while no provider is in place (a program without a director).
    static Provider provider();

protected:
    ~NodeServices() = default;
};

} // namespace eng
