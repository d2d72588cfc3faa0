#include "engine/render/ImageCodecs.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace eng::codec {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool tooManyScans = false;
};

// A progressive picture may hold hundreds of scans, each a pass over the whole picture: a few kilobytes
// that cost seconds. Encoders write about ten; beyond this many the picture is refused.
constexpr int kMaxScans = 32;

struct ScanLimit {
    jpeg_progress_mgr base;
    ErrorManager* manager;
};

[[noreturn]] void onError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    // The text is formatted before the jump, while the library's error state is still at hand.
    info->err->format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// libjpeg reports truncated or damaged data as a warning and pads the picture with grey; a half-made
// picture is worse than none, so every warning is an error here.
void onMessage(j_common_ptr info, int level) {
    // Negative levels are warnings; zero and above are trace messages, which are dropped.
    if (level < 0) onError(info);
}

void onProgress(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number <= kMaxScans) return;
    ErrorManager* manager = reinterpret_cast<ScanLimit*>(info->progress)->manager;
    manager->tooManyScans = true;
    std::longjmp(manager->jump, 1);
}

// The header alone when out is null, else the whole picture.
bool readJPEG(const std::uint8_t* data, std::size_t size, int maxSide, Decoded* out, int& width, int& height,
              std::string& error) {
    jpeg_decompress_struct info{};
    ErrorManager manager{};
    info.err = jpeg_std_error(&manager.base);
    manager.base.error_exit = onError;
    manager.base.emit_message = onMessage;
    ScanLimit limit{};
    limit.base.progress_monitor = onProgress;
    limit.manager = &manager;
    // Nothing with a destructor lives between setjmp and the calls that may jump back to it.
    std::vector<std::uint8_t>* pixels = new std::vector<std::uint8_t>();
    if (setjmp(manager.jump)) {
        error = manager.tooManyScans ? "JPEG of more than " + std::to_string(kMaxScans) + " scans"
                                     : std::string("corrupt or truncated JPEG: ") + manager.message;
        jpeg_destroy_decompress(&info);
        delete pixels;
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &limit.base;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0 ||
        info.image_width > static_cast<JDIMENSION>(maxSide) ||
        info.image_height > static_cast<JDIMENSION>(maxSide)) {
        error = "JPEG of " + std::to_string(info.image_width) + "x" + std::to_string(info.image_height) +
                " is larger than " + std::to_string(maxSide) + " on a side";
        jpeg_destroy_decompress(&info);
        delete pixels;
        return false;
    }
    width = static_cast<int>(info.image_width);
    height = static_cast<int>(info.image_height);
    if (out) {
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
        pixels->resize(stride * info.output_height);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels->data() + stride * info.output_scanline;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        out->width = static_cast<int>(info.output_width);
        out->height = static_cast<int>(info.output_height);
        out->rgba = std::move(*pixels);
    }
    jpeg_destroy_decompress(&info);
    delete pixels;
    return true;
}

} // namespace

bool readJPEGSize(const std::uint8_t* data, std::size_t size, int maxSide, int& width, int& height,
                  std::string& error) {
    return readJPEG(data, size, maxSide, nullptr, width, height, error);
}

bool decodeJPEG(const std::uint8_t* data, std::size_t size, int maxSide, Decoded& out, std::string& error) {
    int width = 0, height = 0;
    return readJPEG(data, size, maxSide, &out, width, height, error);
}

bool encodeJPEG(int width, int height, const std::uint8_t* rgba, int quality, std::vector<std::uint8_t>& out,
                std::string& error) {
    jpeg_compress_struct info{};
    ErrorManager manager{};
    info.err = jpeg_std_error(&manager.base);
    manager.base.error_exit = onError;
    unsigned char* buffer = nullptr;
    unsigned long bytes = 0;
    if (setjmp(manager.jump)) {
        error = std::string("JPEG encode failed: ") + manager.message;
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return false;
    }
    jpeg_create_compress(&info);
    // The library allocates and grows the buffer itself; it is released with free, not delete.
    jpeg_mem_dest(&info, &buffer, &bytes);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 4;
    // The fourth byte of each pixel is skipped: JPEG keeps no alpha.
    info.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&info);
    // Must follow jpeg_set_defaults, which would overwrite the tables. The library clamps quality
    // to 1..100.
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<std::uint8_t*>(rgba + stride * info.next_scanline);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The buffer and byte count are final only once jpeg_finish_compress has flushed the last
    // data.
    out.assign(buffer, buffer + bytes);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return true;
}

} // namespace eng::codec
