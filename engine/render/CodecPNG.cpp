#include "engine/render/ImageCodecs.h"

#include <algorithm>
#include <png.h>

namespace eng::codec {

namespace {

// The chunks the header read goes through (those before the first IDAT) must lie inside the data: the
// library allocates a chunk's declared length before it finds the data short, so a few hundred bytes
// claiming a 2 GB chunk would cost 2 GB.
bool chunksFit(const std::uint8_t* data, std::size_t size, std::string& error) {
    std::size_t at = 8; // the signature; the library checks it
    while (size >= at && size - at >= 8) {
        if (std::equal(data + at + 4, data + at + 8, "IDAT")) return true;
        const std::size_t length = png_get_uint_32(data + at);
        if (length > size - at - 8 || size - at - 8 - length < 4) {
            error = "corrupt PNG: a chunk runs past the end of the data";
            return false;
        }
        at += 12 + length;
    }
    return true; // too short for another chunk: the library says what is missing
}

// Reads the header and checks the size; on failure the image is freed and error says why.
bool beginPNG(png_image& image, const std::uint8_t* data, std::size_t size, int maxSide, std::string& error) {
    if (!chunksFit(data, size, error)) return false;
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        error = std::string("corrupt PNG: ") + image.message;
        png_image_free(&image);
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxSide) ||
        image.height > static_cast<png_uint_32>(maxSide)) {
        error = "PNG of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                " is larger than " + std::to_string(maxSide) + " on a side";
        png_image_free(&image);
        return false;
    }
    return true;
}

} // namespace

bool readPNGSize(const std::uint8_t* data, std::size_t size, int maxSide, int& width, int& height,
                 std::string& error) {
    // Zeroed because libpng requires a clean structure before its version is set.
    png_image image{};
    if (!beginPNG(image, data, size, maxSide, error)) return false;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    png_image_free(&image);
    return true;
}

bool decodePNG(const std::uint8_t* data, std::size_t size, int maxSide, Decoded& out, std::string& error) {
    png_image image{};
    if (!beginPNG(image, data, size, maxSide, error)) return false;
    // Makes libpng convert any source, palette or grey included, to 8-bit RGBA. It must be set
    // before PNG_IMAGE_SIZE, which depends on the format.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A stride of 0 means tightly packed rows, top first; the null arguments are the unused
    // background and colour map.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = std::string("corrupt or truncated PNG: ") + image.message;
        png_image_free(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(pixels);
    return true;
}

bool encodePNG(int width, int height, const std::uint8_t* rgba, std::vector<std::uint8_t>& out,
               std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t bytes = 0;
    // With a null buffer libpng only computes the compressed size and stores it in bytes.
    if (!png_image_write_get_memory_size(image, bytes, 0, rgba, 0, nullptr)) {
        error = std::string("PNG encode failed: ") + image.message;
        return false;
    }
    out.resize(bytes);
    if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, rgba, 0, nullptr)) {
        error = std::string("PNG encode failed: ") + image.message;
        out.clear();
        return false;
    }
    // The write puts the number of bytes it produced back into bytes.
    out.resize(bytes);
    return true;
}

} // namespace eng::codec
