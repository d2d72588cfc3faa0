#pragma once

#include "engine/render/GL.h"

namespace eng {

// Where a pass draws: a framebuffer, the pixel viewport in it, and the size in points that fills it;
// the colour texture it draws into when that is a picture others show (render textures), else 0.
struct RenderTarget {
    GLuint framebuffer = 0;
    int viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;
    float width = 0, height = 0; // points
    GLuint colorTexture = 0;
};

} // namespace eng
