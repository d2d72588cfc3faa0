#pragma once
// The layer the player is looking at: the first child of the running scene, or of the incoming scene
// while a transition runs. Used by the dump and by tests.
#include <string>

namespace eng {
class Node;
}

eng::Node* runningTopLayer();

// The node's class name as written in the code ("FaceSpa"), empty for null.
std::string nodeClassName(const eng::Node* node);
