/*
 * Walks a node tree depth first, carrying the accumulated transform down, and asks the texture of
 * each sprite whose transformed box meets the screen to start decoding. A hidden node ends the
 * walk for its whole subtree.
 */
#include "engine/scene/PicturePrefetch.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace eng {

namespace {

void prefetch(const Node& node, const AffineTransform& parentToWorld, const Rect& screen) {
    if (!node.isVisible()) return;
    const AffineTransform nodeToWorld = parentToWorld * node.getNodeToParentTransform();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        const Size size = sprite->getContentSize();
        Texture2D* texture = sprite->getTexture();
        // A transparent sprite still counts: levels fade their pictures in from nothing.
        if (texture && nodeToWorld.apply(Rect(0, 0, size.width, size.height)).intersectsRect(screen))
            texture->startDecoding();
    }
    // Reached even when this node's box is off screen, since a child may lie outside its parent's
    // box.
    for (const Node* child : node.getChildren())
        prefetch(*child, nodeToWorld, screen);
}

} // namespace

void prefetchPictures(const Node& root, const Size& screen) {
    // The walk applies the root's own transform itself, so it has to start from that of the
    // parent.
    const AffineTransform parentToWorld =
        root.getParent() ? root.getParent()->getNodeToWorldTransform() : AffineTransform::IDENTITY;
    prefetch(root, parentToWorld, Rect(0, 0, screen.width, screen.height));
}

} // namespace eng
