/*
 * Copies the director's visible size once, so the node does not follow later changes.
 */
#include "engine/scene/FullScreen.h"

#include "engine/core/Director.h"

namespace eng {

void makeFullScreen(Node& node) {
    node.setIgnoreAnchorPointForPosition(true);
    node.setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node.setContentSize(Director::getInstance()->getVisibleSize());
}

} // namespace eng
