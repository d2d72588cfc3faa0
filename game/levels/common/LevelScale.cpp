/*
 * Measures the screen against a 768 x 1024 design.
 */
#include "game/levels/common/LevelScale.h"

LevelScale LevelScale::forVisibleSize(const eng::Size& visible, float anchorK) {
    LevelScale s;
    s.scaleX = visible.width / 768.0f;
    s.scaleY = visible.height / 1024.0f;
    // Equal factors take scaleX.
    s.minscale = s.scaleY < s.scaleX ? s.scaleY : s.scaleX;
    // At 768 x 2048 with K = 100, minscale is 1 and this is 100, so design y 100 lands at 200,
    // which is 100 x scaleY.
    s.stDependencyValue = (s.scaleY - s.minscale) * anchorK;
    return s;
}
