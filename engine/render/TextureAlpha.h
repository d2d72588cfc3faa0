#pragma once
// What the renderer knows of each texture's alpha: pictures from their pixels (wholly opaque, or their
// solid parts), render textures from what was drawn into them since they were filled (CanvasTiles).
#include "engine/render/BlendFunc.h"
#include "engine/render/CanvasTiles.h"
#include "engine/render/GL.h"
#include "engine/render/Occlusion.h"
#include "engine/render/PixelBox.h"
#include "engine/render/Quad.h"

#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

class TextureAlpha {
public:
    using Parts = std::vector<std::array<float, 4>>; // u0, v0, u1, v1

    void setOpaque(GLuint texture, bool opaque);
    bool isOpaque(GLuint texture) const { return opaque_.count(texture) != 0; }
    // Rectangles of texels of a picture of that size inside which every filtered sample is opaque (given
    // when the picture is uploaded).
    void setSolidParts(GLuint texture, const std::vector<TexelRect>& solid, int width, int height);
    void forget(GLuint texture);

    // A render texture of width x height pixels filled with a colour of that alpha.
    void filled(GLuint canvas, int width, int height, float alpha);
    // Quads drawn into a render texture (the pass's pixels are its texels), with `texture` in `blend`;
    // `textured` for the program that gives texel times vertex colour, `opaque` when drawn unblended.
    void drawnInto(GLuint canvas, const PassPixels& pass, const Quad* quads, std::size_t count,
                   GLuint texture, bool textured, bool opaque, BlendFunc blend);

    // The parts of a texture wholly opaque, and those wholly clear (all zero); null when none are known.
    const Parts* solid(GLuint texture);
    const Parts* clear(GLuint texture);

private:
    struct Canvas {
        CanvasTiles tiles;
        int width, height;
        bool dirty;
    };
    void refresh(GLuint texture);
    static Parts partsOf(const std::vector<TexelRect>& rects, int width, int height);

    std::unordered_set<GLuint> opaque_;
    std::unordered_map<GLuint, Parts> solid_, clear_;
    std::unordered_map<GLuint, Canvas> canvases_;
};

} // namespace eng
