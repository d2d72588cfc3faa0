/*
 * A layer is a node whose init() applies makeFullScreen() to itself.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/FullScreen.h"

namespace eng {

Layer* Layer::create() {
    return createObject<Layer>();
}

bool Layer::init() {
    makeFullScreen(*this);
    return true;
}

} // namespace eng
