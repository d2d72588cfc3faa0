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

// One corner: the node-space point (x, y) under `toWorld`, with texture coordinates (u, v) and `color`.
inline Vertex makeVertex(const AffineTransform& toWorld, float x, float y, float u, float v,
                         const Vertex& color) {
    Vertex out = color;
    const Vec2 p = toWorld.apply(Vec2(x, y));
    out.x = p.x;
    out.y = p.y;
    out.u = u;
    out.v = v;
    return out;
}

// The rectangle `local` (node space) under `toWorld`, coloured and textured; transformed on the CPU.
inline Quad makeQuad(const AffineTransform& toWorld, const Rect& local, const QuadUV& uv,
                     const Vertex& color) {
    Quad q;
    q.bl = makeVertex(toWorld, local.getMinX(), local.getMinY(), uv.left, uv.bottom, color);
    q.br = makeVertex(toWorld, local.getMaxX(), local.getMinY(), uv.right, uv.bottom, color);
    q.tl = makeVertex(toWorld, local.getMinX(), local.getMaxY(), uv.left, uv.top, color);
    q.tr = makeVertex(toWorld, local.getMaxX(), local.getMaxY(), uv.right, uv.top, color);
    return q;
}

} // namespace eng
