/*
 * Answers whether a listener may hear an event right now, from its flags and node.
 */
#include "engine/event/EventListener.h"

#include "engine/scene/Node.h"

namespace eng {

bool EventListener::canReceive() const {
    if (!registered_ || !enabled_) return false;
    return !node_ || (node_->isRunning() && !node_->isPaused());
}

} // namespace eng
