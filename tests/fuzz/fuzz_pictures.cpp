// PNG and JPEG decoding from memory, as downloaded icons and posters are decoded.
#include "engine/render/Image.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Image image;
    std::string error;
    if (image.initWithData(data, size, &error)) (void)image.getWidth();
    return 0;
}
