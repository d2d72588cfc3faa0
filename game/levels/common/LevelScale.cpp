/*
 * Builds a level's LevelScale from the design scale of the visible size.
 */
#include "game/levels/common/LevelScale.h"

#include "game/shell/state/DesignScale.h"

LevelScale LevelScale::forVisibleSize(const eng::Size& visible, float anchorK) {
    const DesignScale design = designScaleFor(visible);
    LevelScale s;
    s.scaleX = design.x;
    s.scaleY = design.y;
    s.minscale = design.min;
    // With scaleY 1.2, minscale 1 and anchorK 500 this is 100, so y 500 lands at 600.
    s.stDependencyValue = (s.scaleY - s.minscale) * anchorK;
    return s;
}
