/*
 * Turns base64 text into the bytes of a picture file, unpacking them when they begin like a gzip
 * or zlib stream. The text is decoded to raw bytes first, and their leading two bytes then decide
 * between returning them as they are and inflating them. Both ways obey the same size limit, and a
 * failure puts its reason in the error string and returns nothing.
 */
#include "engine/scene/particle/EmbeddedPicture.h"

#include <zlib.h>

namespace eng::particle {
namespace {

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Gathers six bits per character and emits a byte once eight are there: "TWFu" gives 19, 22, 5, 46
// and so the bytes 77, 97, 110. Leftover bits at the end are dropped.
bool fromBase64(std::string_view text, std::vector<std::uint8_t>& out) {
    unsigned bits = 0;
    int count = 0;
    bool padding = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        const int v = base64Value(c);
        // Once a '=' was seen, only whitespace or more '=' may follow.
        if (v < 0 || padding) return false;
        bits = (bits << 6) | static_cast<unsigned>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<std::uint8_t>((bits >> count) & 0xFFu));
        }
    }
    return true;
}

bool inflateAll(const std::vector<std::uint8_t>& packed, std::size_t maxBytes, std::vector<std::uint8_t>& out,
                std::string& error) {
    z_stream stream{};
    // 15 + 32: take either a gzip or a zlib header.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        error = "cannot start unpacking";
        return false;
    }
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    std::uint8_t chunk[16384];
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            error = "broken packed picture";
            break;
        }
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        // Tested after each chunk, so a small input that unpacks to a huge output is stopped at
        // most 16384 bytes past the limit.
        if (out.size() > maxBytes) {
            error = "packed picture too large";
            result = Z_DATA_ERROR;
            break;
        }
        // Input used up with output space left means the stream stopped before its end mark. A
        // full chunk proves nothing, as zlib may still hold output, so the loop goes round again.
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            error = "packed picture cut short";
            result = Z_DATA_ERROR;
            break;
        }
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END;
}

} // namespace

std::optional<std::vector<std::uint8_t>> decodeEmbeddedPicture(std::string_view base64, std::size_t maxBytes,
                                                               std::string& error) {
    std::vector<std::uint8_t> raw;
    if (!fromBase64(base64, raw) || raw.empty()) {
        error = "not base64";
        return std::nullopt;
    }
    const bool gzip = raw.size() > 2 && raw[0] == 0x1f && raw[1] == 0x8b;
    // A zlib header has 8 in its low four bits, and its first two bytes, read as one big-endian
    // number, divide by 31: 0x789C is 30876 = 31 * 996. PNG starts with 0x89 and JPEG with 0xFF,
    // so neither is taken for packed data.
    const bool zlib = raw.size() > 2 && (raw[0] & 0x0f) == 8 && ((raw[0] << 8) | raw[1]) % 31 == 0;
    if (!gzip && !zlib) {
        if (raw.size() > maxBytes) {
            error = "picture too large";
            return std::nullopt;
        }
        return raw;
    }
    std::vector<std::uint8_t> picture;
    if (!inflateAll(raw, maxBytes, picture, error)) return std::nullopt;
    return picture;
}

} // namespace eng::particle
