#pragma once

#include <cstdint>

namespace eng {

// One corner as the GPU reads it: position in points (world space of the current target), colour with
// premultiplied alpha, texture coordinate (v = 0 at the top row of the picture).
struct Vertex {
    float x = 0, y = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

// A textured quad; corners in the order bottom left, bottom right, top left, top right.
struct Quad {
    Vertex bl, br, tl, tr;
};

} // namespace eng
