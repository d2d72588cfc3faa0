// A census of one recorded frame's fragments, on the CPU: every quad rasterised on a grid of sample
// pixels of its target with its texture's real alpha. A fragment is drawn when it is rasterised; it is
// visible unless a later fragment of full alpha replaces it, or it is wholly transparent under a blend
// that then keeps the destination. Offscreen passes count in their own targets.
#pragma once

#include "engine/render/Renderer.h"

#include <cstdint>
#include <map>
#include <vector>

namespace bench {

// A texture's pixels as GL stores them (row 0 first), for the texel alpha.
struct TexturePixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// Reads the textures of a GL name -> size table through a framebuffer.
std::map<GLuint, TexturePixels> readTextures(const std::map<GLuint, std::pair<int, int>>& sizes);

// drawn = visible + clear + covered.
struct Census {
    double drawn = 0;   // fragments, in screens of the frame's screen size
    double visible = 0; // likewise
    double clear = 0;   // drawn wholly transparent under a blend that keeps what is there
    double covered = 0; // visible when drawn, then replaced by a later fragment of full alpha
    // The fragments drawn and not seen (clear or covered), by texture: where the waste comes from.
    std::map<GLuint, double> unseenByTexture;
    double ratio() const { return visible > 0 ? drawn / visible : 0; }
};

// Every fourth pixel in each direction. Textures missing from the table count as translucent: visible,
// hiding nothing.
Census takeCensus(const eng::FrameRecord& frame, const std::map<GLuint, TexturePixels>& textures,
                  int screenWidth, int screenHeight);

} // namespace bench
