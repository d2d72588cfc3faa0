// Small picture files for tests, written into a test's own folder.
#pragma once

#include "engine/render/Image.h"

#include "tests/engine/render/PixelTest.h"
#include "tests/engine/support/TempFolder.h"

#include <functional>

namespace veil_test {

// A w x h PNG whose pixel (x, y), y counted from the top, is colourAt(x, y) (straight alpha).
inline std::string writePicture(const TempFolder& dir, const std::string& name, int w, int h,
                                const std::function<Pixel(int, int)>& colourAt) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int channel : colourAt(x, y))
                rgba.push_back(static_cast<std::uint8_t>(channel));
    eng::Image image;
    EXPECT_TRUE(image.initWithRGBA(w, h, rgba));
    EXPECT_TRUE(image.saveToFile(dir.file(name)));
    return dir.file(name);
}

inline std::string writeSolidPicture(const TempFolder& dir, const std::string& name, int w, int h,
                                     Pixel colour) {
    return writePicture(dir, name, w, h, [colour](int, int) { return colour; });
}

} // namespace veil_test
