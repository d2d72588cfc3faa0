#pragma once
// The strip of category buttons along the bottom of a level: wider than the screen, scrolled sideways
// by the finger, without a bar.
#include "engine/ui/ScrollView.h"

inline eng::ui::ScrollView* addButtonStrip(eng::Node* parent, const eng::Size& view, const eng::Size& inner,
                                           int z) {
    auto* strip = eng::ui::ScrollView::create();
    strip->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    strip->setTouchEnabled(true);
    strip->setBounceEnabled(true);
    strip->setScrollBarEnabled(false);
    strip->setPosition({0, 0});
    strip->setContentSize(view);
    parent->addChild(strip, z);
    strip->setInnerContainerSize(inner);
    return strip;
}
