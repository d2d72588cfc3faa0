#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/Quad.h"

#include <cstdint>

namespace eng {

// Texture coordinates of a quad's corners (v = 0 at the top of the picture).
struct QuadUV {
    float left = 0, top = 0, right = 1, bottom = 1;
};

// The vertex colour of a node: its colour with the opacity premultiplied in.
inline Vertex premultipliedColor(const Color3B& color, std::uint8_t opacity) {
    Vertex v;
    v.r = static_cast<std::uint8_t>((color.r * opacity + 127) / 255);
    v.g = static_cast<std::uint8_t>((color.g * opacity + 127) / 255);
    v.b = static_cast<std::uint8_t>((color.b * opacity + 127) / 255);
    v.a = opacity;
    return v;
}

// The rectangle `local` (node space) under `toWorld`, coloured and textured; transformed on the CPU.
inline Quad makeQuad(const AffineTransform& toWorld, const Rect& local, const QuadUV& uv,
                     const Vertex& color) {
    Quad q;
    auto corner = [&](Vertex& v, float x, float y, float u, float tv) {
        v = color;
        const Vec2 p = toWorld.apply(Vec2(x, y));
        v.x = p.x;
        v.y = p.y;
        v.u = u;
        v.v = tv;
    };
    corner(q.bl, local.getMinX(), local.getMinY(), uv.left, uv.bottom);
    corner(q.br, local.getMaxX(), local.getMinY(), uv.right, uv.bottom);
    corner(q.tl, local.getMinX(), local.getMaxY(), uv.left, uv.top);
    corner(q.tr, local.getMaxX(), local.getMaxY(), uv.right, uv.top);
    return q;
}

} // namespace eng
