#pragma once
// How a design stretches onto the screen: x and y apart, and the smaller of the two for sizes, so that
// pictures keep their shape. The game is laid out at 768 x 1024 in portrait; the house banner lays out
// its landscape strip at 1024 x 768.
#include "engine/base/Size.h"

struct DesignScale {
    float x = 1;
    float y = 1;
    float min = 1;
};

inline constexpr eng::Size kPortraitDesign{768, 1024};
inline constexpr eng::Size kLandscapeDesign{1024, 768};

inline DesignScale designScaleFor(const eng::Size& visible, const eng::Size& design = kPortraitDesign) {
    DesignScale s;
    s.x = visible.width / design.width;
    s.y = visible.height / design.height;
    s.min = s.x > s.y ? s.y : s.x;
    return s;
}
