#pragma once

namespace eng {

// Bits per channel and buffer the GL context is asked for; multisampling is the sample count (0 = off).
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

} // namespace eng
