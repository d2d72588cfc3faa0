#pragma once
// The root of a tree the director runs. It covers the visible size and is placed by its lower-left corner.
#include "engine/scene/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

} // namespace eng
