#pragma once
// The scroll views the levels build: moved by the finger, bouncing at their ends, without a bar. The
// list's inner container is set once it has its parent.
#include "engine/ui/ScrollView.h"

inline eng::ui::ScrollView* addScrollList(eng::Node* parent, eng::ui::ScrollView::Direction direction,
                                          const eng::Vec2& at, const eng::Size& view, const eng::Size& inner,
                                          int z) {
    auto* list = eng::ui::ScrollView::create();
    list->setDirection(direction);
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setScrollBarEnabled(false);
    list->setPosition(at);
    list->setContentSize(view);
    parent->addChild(list, z);
    list->setInnerContainerSize(inner);
    return list;
}

// The strip of category buttons along the bottom of a level, wider than the screen.
inline eng::ui::ScrollView* addButtonStrip(eng::Node* parent, const eng::Size& view, const eng::Size& inner,
                                           int z) {
    return addScrollList(parent, eng::ui::ScrollView::Direction::HORIZONTAL, {0, 0}, view, inner, z);
}
