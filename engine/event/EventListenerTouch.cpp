/*
 * Creates the two kinds of touch listener through autoreleased() and looks up claimed touches.
 */
#include "engine/event/EventListenerTouch.h"

#include "engine/event/Touch.h"

#include <algorithm>

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleased(new EventListenerTouchOneByOne);
}

// Compares by object, not by touch id, so a new touch that reuses an old id does not count as
// claimed.
bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    return std::any_of(claimed_.begin(), claimed_.end(),
                       [&](const RefPtr<Touch>& t) { return t.get() == touch; });
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return autoreleased(new EventListenerTouchAllAtOnce);
}

} // namespace eng
