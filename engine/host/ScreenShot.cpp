#include "engine/host/ScreenShot.h"

#include "engine/render/Image.h"

namespace eng {

std::string saveScreenShot(const FrameBuffer& screen, const std::string& path) {
    std::vector<std::uint8_t> pixels = screen.readPixels();
    // A display shows the colours and ignores the alpha left in the framebuffer.
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    Image image;
    std::string error;
    if (!image.initWithRGBA(screen.width(), screen.height(), std::move(pixels), &error)) return error;
    if (!image.saveToFile(path, Image::Format::PNG, &error)) return error;
    return {};
}

} // namespace eng
