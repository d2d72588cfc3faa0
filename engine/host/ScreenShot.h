#pragma once
// A picture of the screen as a player sees it: the screen framebuffer's colours, opaque.
#include "engine/render/FrameBuffer.h"

#include <string>

namespace eng {

// Writes the screen to a PNG file completely or not at all; returns what went wrong, empty on success.
std::string saveScreenShot(const FrameBuffer& screen, const std::string& path);

} // namespace eng
