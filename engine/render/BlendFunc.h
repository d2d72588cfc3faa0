#pragma once

#include "engine/render/GL.h"

namespace eng {

// Source and destination factors of glBlendFunc. Textures hold premultiplied alpha, so normal drawing is
// (ONE, ONE_MINUS_SRC_ALPHA).
struct BlendFunc {
    GLenum src = GL_ONE;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA;

    friend bool operator==(const BlendFunc&, const BlendFunc&) = default;

    // Whether a source of zero leaves the destination as it is: then a transparent fragment changes
    // nothing and need not be drawn.
    constexpr bool keepsDestination() const { return dst == GL_ONE || dst == GL_ONE_MINUS_SRC_ALPHA; }

    static constexpr BlendFunc premultiplied() { return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}; }
    static constexpr BlendFunc straightAlpha() { return {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}; }
    static constexpr BlendFunc additive() { return {GL_SRC_ALPHA, GL_ONE}; }
    static constexpr BlendFunc disabled() { return {GL_ONE, GL_ZERO}; }
};

} // namespace eng
