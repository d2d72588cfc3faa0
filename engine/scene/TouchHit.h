#pragma once
// The hit rule that menus and widgets share: a touch hits a node when the node and every ancestor are
// visible, no scale of 0 lies anywhere up the tree (the transform cannot be inverted), the point lies in
// the node's content rect, and every clipping ancestor (a scroll view) shows that point.
#include "engine/base/Vec2.h"

namespace eng {

class Node;

// A node that shows its descendants only inside an area of its own.
class ClippingArea {
public:
    virtual bool clipContainsWorldPoint(const Vec2& worldPoint) const = 0;

protected:
    ~ClippingArea() = default;
};

bool isShownUpTheTree(const Node* node);
bool isInsideClippingAncestors(const Node* node, const Vec2& worldPoint);
bool touchHits(const Node* node, const Vec2& worldPoint);

} // namespace eng
