/*
 * Creates keyboard listeners on the heap and hands them out through autoreleased().
 */
#include "engine/event/KeyboardListener.h"

namespace eng {

EventListenerKeyboard* EventListenerKeyboard::create() {
    return autoreleased(new EventListenerKeyboard);
}

} // namespace eng
