#pragma once
// Reaching the widgets of the choice levels as a player does: a picture's file name, whether a node
// shows inside its scroll view, and dragging a scroll view (from wherever the finger lands, thumbnails
// included) until a target shows, then tapping it.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/ScriptedPlayer.h"

namespace veil_test {

// The file name of a sprite's picture, without its folder.
inline std::string pictureOf(const eng::Sprite* sprite) {
    const std::string path = sprite->getTextureFileName();
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The centre of a node's box in world space.
inline eng::Vec2 worldCentre(const eng::Node* node) {
    const eng::Rect box = node->getBoundingBox();
    const eng::Vec2 local(box.getMidX(), box.getMidY());
    return node->getParent() ? node->getParent()->convertToWorldSpace(local) : local;
}

// The scroll view's frame in world space.
inline eng::Rect frameInWorld(const eng::ui::ScrollView* view) {
    const eng::Vec2 a = view->convertToWorldSpace({0, 0});
    const eng::Size size = view->getContentSize();
    const eng::Vec2 b = view->convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The node's whole box lies inside the frame.
inline bool showsIn(const eng::ui::ScrollView* view, const eng::Node* node) {
    const eng::Rect frame = frameInWorld(view);
    const eng::Rect box = node->getBoundingBox();
    const eng::Vec2 a = node->getParent()->convertToWorldSpace({box.getMinX(), box.getMinY()});
    const eng::Vec2 b = node->getParent()->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
    return frame.containsPoint(a) && frame.containsPoint(b);
}

// The node's centre lies inside the frame, at least a quarter of the node's own size from its edges,
// where a tap reaches it.
inline bool reachableIn(const eng::ui::ScrollView* view, const eng::Node* node) {
    const eng::Rect frame = frameInWorld(view);
    const eng::Vec2 c = worldCentre(node);
    const eng::Rect box = node->getBoundingBox();
    const eng::Vec2 a = node->getParent()->convertToWorldSpace({box.getMinX(), box.getMinY()});
    const eng::Vec2 b = node->getParent()->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
    const float mx = std::abs(b.x - a.x) * 0.25f, my = std::abs(b.y - a.y) * 0.25f;
    return c.x >= frame.getMinX() + mx && c.x <= frame.getMaxX() - mx && c.y >= frame.getMinY() + my &&
           c.y <= frame.getMaxY() - my;
}

// Drags the view's content in strokes across the middle of its frame until the target is reachable,
// each stroke bringing it towards the middle and holding still before the lift so that nothing carries
// on; true once it is reachable.
// With `toMiddle`, until its centre is within a tenth of the frame from the frame's middle.
inline bool dragUntilShown(ScriptedPlayer& player, const eng::ui::ScrollView* view, const eng::Node* target,
                           bool toMiddle = false, int maxStrokes = 40) {
    const bool vertical = view->getDirection() == eng::ui::ScrollView::Direction::VERTICAL;
    const auto done = [&] {
        if (!toMiddle) return reachableIn(view, target);
        const eng::Rect frame = frameInWorld(view);
        const eng::Vec2 c = worldCentre(target);
        return vertical ? std::abs(c.y - frame.getMidY()) < frame.size.height * 0.1f
                        : std::abs(c.x - frame.getMidX()) < frame.size.width * 0.1f;
    };
    for (int stroke = 0; stroke < maxStrokes; ++stroke) {
        if (done()) return true;
        const eng::Rect frame = frameInWorld(view);
        const eng::Vec2 mid(frame.getMidX(), frame.getMidY());
        const eng::Vec2 to = worldCentre(target);
        // Content moves with the finger past the drag threshold.
        const float need = vertical ? mid.y - to.y : mid.x - to.x;
        const float most = (vertical ? frame.size.height : frame.size.width) * 0.4f;
        const float travel =
            std::copysign(std::min(std::abs(need), most) + eng::ui::ScrollView::kDragThreshold, need);
        const eng::Vec2 along = vertical ? eng::Vec2(0, travel) : eng::Vec2(travel, 0);
        const eng::Vec2 start = mid - along * 0.5f;
        player.press(start);
        player.dragTo(start + along, 600);
        player.frames(8);
        player.release();
        player.wait(0.6);
    }
    return done();
}

} // namespace veil_test
