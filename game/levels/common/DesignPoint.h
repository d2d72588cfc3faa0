#pragma once
// A point of the 768 x 1024 portrait design space, as the level tables write it.

struct DesignPoint {
    float x;
    float y;
};
