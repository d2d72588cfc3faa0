/*
 * Copies the visible size at the moment of the call; a later change needs another call.
 */
#include "engine/scene/FullScreen.h"

#include "engine/scene/NodeServices.h"

namespace eng {

void makeFullScreen(Node& node) {
    node.setIgnoreAnchorPointForPosition(true);
    node.setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node.setContentSize(NodeServices::provider()().nodeVisibleSize());
}

} // namespace eng
