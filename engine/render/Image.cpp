/*
 * Holds one decoded picture and moves it between files, encoded bytes and raw RGBA pixels. Loading
 * goes from a path to bytes to a format chosen by signature, then to the matching codec; saving
 * runs the other way, through encode and a rename. The loading methods empty the image first and
 * fill in size and pixels only after the last check, so a failed load leaves it empty. Failures
 * are reported as false plus a reason in an optional string.
 */
#include "engine/render/Image.h"

#include "engine/base/Log.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/render/ImageCodecs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace eng {

namespace {

// Returns false so that a caller can report and leave in one statement; a null error pointer just
// drops the reason.
bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// A dot before the last slash belongs to a directory: "a.b/pic" gives an empty string,
// "a.b/pic.PNG" gives "png". The lambda takes unsigned char because tolower is undefined for
// negative values, which plain char can hold.
std::string lowerExtension(const std::string& path) {
    auto dot = path.find_last_of('.');
    auto slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// One counter for each thread, so counting needs no lock.
thread_local std::size_t decodesOnThisThread = 0;

std::string unknownFormatReason(std::size_t size) {
    return size == 0 ? "no image data" : "not a PNG or JPEG picture";
}

} // namespace

// The zero width is what empty() tests, so it must go together with the pixels. Clearing a vector
// keeps its capacity; shrink_to_fit asks for that memory back.
void Image::clear() {
    width_ = height_ = 0;
    source_ = Format::Unknown;
    pixels_.clear();
    pixels_.shrink_to_fit();
}

// The size is tested before any byte is read: 8 bytes for PNG, 3 for JPEG. Null or shorter input
// comes out as Unknown.
Image::Format Image::detectFormat(const std::uint8_t* data, std::size_t size) {
    static const std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (data && size >= sizeof png && std::equal(png, png + sizeof png, data)) return Format::PNG;
    if (data && size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff) return Format::JPEG;
    return Format::Unknown;
}

Image::Format Image::formatForFileName(const std::string& path) {
    const std::string ext = lowerExtension(path);
    if (ext == "png") return Format::PNG;
    if (ext == "jpg" || ext == "jpeg") return Format::JPEG;
    return Format::Unknown;
}

// The image is cleared here when reading fails, since initWithData, which otherwise does it, is
// not reached. A refusal's details go to the log; the caller gets only the general message.
bool Image::initWithFile(const std::string& path, std::string* error) {
    std::vector<std::uint8_t> bytes;
    std::string refused;
    if (!FileUtils::readRegularFile(path, FileUtils::kMaxReadBytes, bytes, nullptr, &refused)) {
        clear();
        if (!refused.empty()) log("files: refused %s: %s", path.c_str(), refused.c_str());
        return fail(error, "cannot open image " + path);
    }
    // Collected separately so that the path can be put in front of the decoder's reason.
    std::string why;
    if (!initWithData(bytes.data(), bytes.size(), &why)) return fail(error, path + ": " + why);
    return true;
}

std::size_t Image::decodedOnThisThread() {
    return decodesOnThisThread;
}

bool Image::initWithData(const std::uint8_t* data, std::size_t size, std::string* error) {
    clear();
    // Counted before the format is known, so unrecognised data counts too.
    ++decodesOnThisThread;
    codec::Decoded decoded;
    std::string why;
    bool ok = false;
    const Format format = detectFormat(data, size);
    switch (format) {
    case Format::PNG:
        ok = codec::decodePNG(data, size, kMaxSide, decoded, why);
        break;
    case Format::JPEG:
        ok = codec::decodeJPEG(data, size, kMaxSide, decoded, why);
        break;
    case Format::Unknown:
        why = unknownFormatReason(size);
        break;
    }
    // The codec wrote only to the local result, so leaving here keeps the image as empty as
    // clear() made it.
    if (!ok) return fail(error, why);
    width_ = decoded.width;
    height_ = decoded.height;
    pixels_ = std::move(decoded.rgba);
    source_ = format;
    return true;
}

bool Image::readSize(const std::uint8_t* data, std::size_t size, int& width, int& height,
                     std::string* error) {
    std::string why;
    bool ok = false;
    switch (detectFormat(data, size)) {
    case Format::PNG:
        ok = codec::readPNGSize(data, size, kMaxSide, width, height, why);
        break;
    case Format::JPEG:
        ok = codec::readJPEGSize(data, size, kMaxSide, width, height, why);
        break;
    case Format::Unknown:
        why = unknownFormatReason(size);
        break;
    }
    return ok || fail(error, why);
}

// The pixels come by value and are moved in, so a caller that moves its vector pays for no copy.
// The source format stays Unknown, as nothing was decoded.
bool Image::initWithRGBA(int width, int height, std::vector<std::uint8_t> pixels, std::string* error) {
    clear();
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return fail(error,
                    "image size " + std::to_string(width) + "x" + std::to_string(height) + " out of range");
    // The range check above has to come first: a negative side would turn into a huge unsigned
    // number here. A 2x3 picture needs exactly 24 bytes.
    if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return fail(error,
                    "pixel data does not match " + std::to_string(width) + "x" + std::to_string(height));
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    return true;
}

// Moving the pixels out leaves the size behind; clear() resets it, so that empty() and pixelAt
// agree with the missing data.
std::vector<std::uint8_t> Image::takeData() {
    std::vector<std::uint8_t> pixels = std::move(pixels_);
    clear();
    return pixels;
}

// Null outside the picture, and so for every position of an empty one. In a picture 10 wide, (3,
// 2) is at byte (2 * 10 + 3) * 4 = 92. The pointer lasts only until the pixels are replaced or
// taken.
const std::uint8_t* Image::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return nullptr;
    return pixels_.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x) * 4;
}

bool Image::encode(Format format, std::vector<std::uint8_t>& out, std::string* error) const {
    if (empty()) return fail(error, "nothing to encode: the image is empty");
    std::string why;
    bool ok = false;
    switch (format) {
    case Format::PNG:
        ok = codec::encodePNG(width_, height_, pixels_.data(), out, why);
        break;
    case Format::JPEG:
        ok = codec::encodeJPEG(width_, height_, pixels_.data(), 90, out, why);
        break;
    case Format::Unknown:
        why = "unknown image format";
        break;
    }
    return ok || fail(error, why);
}

bool Image::saveToFile(const std::string& path, Format format, std::string* error) const {
    // A format given explicitly wins over the extension; only Unknown looks at the name.
    if (format == Format::Unknown) format = formatForFileName(path);
    if (format == Format::Unknown) return fail(error, "cannot tell PNG or JPEG from the name " + path);
    std::vector<std::uint8_t> bytes;
    // Encoding finishes in memory before the path is touched, so a failed encode leaves an
    // existing file as it was.
    if (!encode(format, bytes, error)) return false;
    // Written under a temporary name and renamed: a reader never sees half a picture.
    if (!FileUtils::writeFileAtomically(path, bytes.data(), bytes.size()))
        return fail(error, "cannot write " + path);
    return true;
}

} // namespace eng
