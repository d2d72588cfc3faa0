#pragma once
#include "engine/event/EventListener.h"
#include "engine/event/KeyCode.h"

#include <functional>

namespace eng {

class Event;

// Hears key presses and releases; every keyboard listener hears every key unless one stops propagation.
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

} // namespace eng
