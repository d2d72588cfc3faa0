#pragma once
// How the 768 x 1024 portrait design stretches onto the screen: x and y apart, and the smaller of the
// two for sizes, so that pictures keep their shape.
#include "engine/base/Size.h"

struct DesignScale {
    float x = 1;
    float y = 1;
    float min = 1;
};

inline DesignScale designScaleFor(const eng::Size& visible) {
    DesignScale s;
    s.x = visible.width / 768;
    s.y = visible.height / 1024;
    s.min = s.x > s.y ? s.y : s.x;
    return s;
}
