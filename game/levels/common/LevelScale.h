#pragma once
// The design-space scale rule of the levels: x by scaleX; y of screen-anchored things by scaleY; y of
// things laid out around the model by minscale plus stDependencyValue, so that the design line y = K
// lands at K x scaleY and everything else keeps its distance from it; sizes by minscale.
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "game/levels/common/DesignPoint.h"

struct LevelScale {
    float scaleX = 0;
    float scaleY = 0;
    float minscale = 0;
    float stDependencyValue = 0;

    static LevelScale forVisibleSize(const eng::Size& visible, float anchorK);

    // (x x scaleX, y x scaleY): backgrounds, trays, buttons, parked nodes.
    eng::Vec2 onLayer(float x, float y) const { return {x * scaleX, y * scaleY}; }
    eng::Vec2 onLayer(DesignPoint p) const { return onLayer(p.x, p.y); }
    // (x x scaleX, y x minscale + stDependencyValue): the model and what lies on it.
    eng::Vec2 modelAnchored(float x, float y) const { return {x * scaleX, y * minscale + stDependencyValue}; }
    eng::Vec2 modelAnchored(DesignPoint p) const { return modelAnchored(p.x, p.y); }
    // An offset from the touch point: x times scaleX, y times minscale.
    eng::Vec2 offset(DesignPoint d) const { return {d.x * scaleX, d.y * minscale}; }
};
