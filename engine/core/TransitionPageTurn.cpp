/*
 * Adds a direction flag to the base transition, which handles the scenes and the timing through
 * initWithDuration.
 */
#include "engine/core/TransitionPageTurn.h"

namespace eng {

TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* scene, bool backwards) {
    return createObject<TransitionPageTurn>(duration, scene, backwards);
}

bool TransitionPageTurn::init(float duration, Scene* scene, bool backwards) {
    backwards_ = backwards;
    return initWithDuration(duration, scene);
}

} // namespace eng
