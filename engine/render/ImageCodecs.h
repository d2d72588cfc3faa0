// PNG (libpng) and JPEG (libjpeg-turbo) behind one small interface for Image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng::codec {

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // straight alpha, top row first
};

// Each returns false with a reason; sides above maxSide are refused before any pixel is decoded.
bool decodePNG(const std::uint8_t* data, std::size_t size, int maxSide, Decoded& out, std::string& error);
bool decodeJPEG(const std::uint8_t* data, std::size_t size, int maxSide, Decoded& out, std::string& error);
// The size from the header alone, with the same checks as the decoders make before any pixel.
bool readPNGSize(const std::uint8_t* data, std::size_t size, int maxSide, int& width, int& height,
                 std::string& error);
bool readJPEGSize(const std::uint8_t* data, std::size_t size, int maxSide, int& width, int& height,
                  std::string& error);
bool encodePNG(int width, int height, const std::uint8_t* rgba, std::vector<std::uint8_t>& out,
               std::string& error);
// Drops the alpha channel.
bool encodeJPEG(int width, int height, const std::uint8_t* rgba, int quality, std::vector<std::uint8_t>& out,
                std::string& error);

} // namespace eng::codec
