#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// A decoded picture: RGBA8 with straight (not premultiplied) alpha, the top row first.
// PNG and JPEG are recognised by their content, never by the file name.
class Image {
public:
    enum class Format { Unknown, PNG, JPEG };
    // Pictures larger than this on a side are refused: no texture of the game is near it.
    static constexpr int kMaxSide = 4096;

    // Each init replaces the picture on success and leaves the image empty on failure, with the reason in
    // *error. A failed decode never leaves a half-made picture behind.
    bool initWithFile(const std::string& path, std::string* error = nullptr);
    bool initWithData(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);
    bool initWithRGBA(int width, int height, std::vector<std::uint8_t> pixels, std::string* error = nullptr);

    // The size from the header alone, with the checks a decode makes before its first pixel: what a texture
    // needs to be laid out while its pixels are still being decoded.
    static bool readSize(const std::uint8_t* data, std::size_t size, int& width, int& height,
                         std::string* error = nullptr);

    // How many pictures the calling thread has decoded (initWithData, whatever the outcome): shows which
    // thread pays for a decode.
    static std::size_t decodedOnThisThread();

    static Format detectFormat(const std::uint8_t* data, std::size_t size);
    // ".png" -> PNG, ".jpg"/".jpeg" -> JPEG (any case), otherwise Unknown.
    static Format formatForFileName(const std::string& path);

    bool empty() const { return width_ == 0; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Format getSourceFormat() const { return source_; }
    const std::vector<std::uint8_t>& getData() const { return pixels_; }
    // Hands the pixels over and leaves the image empty.
    std::vector<std::uint8_t> takeData();
    // Pixel (x, y) counted from the top left, as {r, g, b, a}.
    const std::uint8_t* pixelAt(int x, int y) const;

    // PNG keeps the straight alpha; JPEG has none (colour only, quality 90).
    bool encode(Format format, std::vector<std::uint8_t>& out, std::string* error = nullptr) const;
    // Writes the whole file under a temporary name and renames it into place, so a reader never sees a
    // partial picture. Format Unknown takes it from the file name's extension.
    bool saveToFile(const std::string& path, Format format = Format::Unknown,
                    std::string* error = nullptr) const;

private:
    void clear();

    int width_ = 0;
    int height_ = 0;
    Format source_ = Format::Unknown;
    std::vector<std::uint8_t> pixels_;
};

} // namespace eng
