/*
 * Turns bytes into a gzip stream and bytes into padded base64 text. The two are independent, and
 * chaining them gives compressed data that can sit inside a text file.
 */
#pragma once
// Gzip packing and base64 text, to build particle files that carry their picture inside.
#include <cstdint>
#include <string>
#include <vector>
#include <zlib.h>

namespace veil_test {

inline std::vector<std::uint8_t> gzipPacked(const std::vector<std::uint8_t>& bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY); // 16: gzip header
    // deflate is called just once with Z_FINISH, so the whole result must fit in this buffer; it
    // is cut to the real size afterwards.
    std::vector<std::uint8_t> out(deflateBound(&stream, bytes.size()) + 32);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

inline std::string base64(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes form one 24-bit number, read as four 6-bit digits. Missing bytes count as
        // zero and their digits become '=': the single byte 0x4D gives 19, 16 and so "TQ==".
        const unsigned n = (bytes[i] << 16) | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                           (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return out;
}

} // namespace veil_test
