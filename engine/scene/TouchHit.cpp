/*
 * Decides whether a touch reaches a node: the node and its ancestors must be visible, and the
 * point must lie in the node and in every clipping ancestor.
 */
#include "engine/scene/TouchHit.h"

#include "engine/scene/Node.h"

namespace eng {

bool isShownUpTheTree(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool isInsideClippingAncestors(const Node* node, const Vec2& worldPoint) {
    // Starts at the parent, so a clipping node is not tested against its own area.
    for (const Node* up = node ? node->getParent() : nullptr; up; up = up->getParent()) {
        auto* clip = dynamic_cast<const ClippingArea*>(up);
        if (clip && !clip->clipContainsWorldPoint(worldPoint)) return false;
    }
    return true;
}

bool touchHits(const Node* node, const Vec2& worldPoint) {
    return node && isShownUpTheTree(node) && node->hitTest(worldPoint) &&
           isInsideClippingAncestors(node, worldPoint);
}

} // namespace eng
