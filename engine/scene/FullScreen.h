#pragma once
#include "engine/scene/Node.h"

namespace eng {

// Sizes a scene or layer to the visible area and places it by its lower-left corner, its centre being
// the pivot of scale and rotation.
void makeFullScreen(Node& node);

} // namespace eng
