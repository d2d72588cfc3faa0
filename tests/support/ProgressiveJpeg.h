#pragma once
// Progressive JPEGs written with the JPEG library's own scan scripts: a few kilobytes that may ask the
// decoder for as many passes over the picture as they have scans.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

namespace veil_test {

// A grey picture with a pattern, in `scans` scans (2 to 64): the DC scan, then the AC coefficients one
// scan each, the last scan taking the rest. With scans 0 the library's own simple progression (ten scans
// for colour) of a colour picture.
inline std::vector<std::uint8_t> progressiveJpeg(int width, int height, int scans) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    const bool colour = scans == 0;
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = colour ? 3 : 1;
    info.in_color_space = colour ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    std::vector<jpeg_scan_info> script;
    if (colour) {
        jpeg_simple_progression(&info);
    } else {
        script.push_back({1, {0}, 0, 0, 0, 0}); // DC
        for (int k = 1; k <= scans - 1; ++k)
            script.push_back({1, {0}, k, k == scans - 1 ? 63 : k, 0, 0});
        info.scan_info = script.data();
        info.num_scans = static_cast<int>(script.size());
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * info.input_components);
    while (info.next_scanline < info.image_height) {
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<JSAMPLE>((i * 7 + info.next_scanline * 13) % 251);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

} // namespace veil_test
