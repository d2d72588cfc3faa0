/*
 * Carries one input change to the listeners: the base class holds the stop flag and current
 * target, the subclasses the touch or key data. The dispatcher picks the subclass by the type tag
 * alone and casts without a check, so tag and class must agree.
 */
#pragma once
// Events the dispatcher hands to listeners.
#include "engine/event/KeyCode.h"

#include <vector>

namespace eng {

class Node;
class Touch;

class Event {
public:
    enum class Type { TOUCH, KEYBOARD };

    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;

    Type getType() const { return type_; }
    // No further listener receives this event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }

private:
    Type type_;
    // Nothing sets this back to false, so a stopped event stays stopped.
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, std::vector<Touch*> touches)
        : Event(Type::TOUCH), code_(code), touches_(std::move(touches)) {}
    EventCode getEventCode() const { return code_; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    EventCode code_;
    // Plain pointers: the event does not own its touches, so they must outlive it or be held by
    // whoever dispatches it.
    std::vector<Touch*> touches_;
};

class EventKeyboard : public Event {
public:
    using KeyCode = eng::KeyCode;

    EventKeyboard(KeyCode key, bool pressed) : Event(Type::KEYBOARD), key_(key), pressed_(pressed) {}
    KeyCode getKeyCode() const { return key_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode key_;
    bool pressed_;
};

} // namespace eng
