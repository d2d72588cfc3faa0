#pragma once
// A full-screen node that screens and pop-ups build on. Placed by its lower-left corner; scale and
// rotation pivot about its centre.
#include "engine/scene/Node.h"

namespace eng {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

} // namespace eng
