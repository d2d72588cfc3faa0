/*
 * Turns files on disk into small values the asset tests can compare. slurp loads a whole file as
 * raw bytes, and the PNG, MP3 and property list readers work on such a string alone, so a test can
 * also hand them literal text. Bad content comes back as an empty optional or, for MP3, as an
 * error text beside what was counted before it. The source manifest is parsed on the first request
 * and the same object serves later ones.
 */
#include "tests/assets/AssetFiles.h"

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace veil_test {

// A file that cannot be opened gives an empty string, so it surfaces in the reader that gets it:
// readPngHeader returns nullopt, scanMp3 reports "no frames".
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const assets::Manifest& sourceManifest() {
    static const assets::Manifest m =
        assets::parseManifest(slurp(std::string(VEIL_SOURCE_DIR) + "/assets/manifest"));
    return m;
}

std::string generatedAssetsDir() {
    return std::string(VEIL_BINARY_DIR) + "/assets";
}

namespace {
// Big-endian: 00 00 03 00 gives 768. The casts stop a byte of 0x80 or more from being
// sign-extended, and the caller must make sure at + 3 is inside the string.
unsigned be32(const std::string& b, size_t at) {
    return (static_cast<unsigned char>(b[at]) << 24) | (static_cast<unsigned char>(b[at + 1]) << 16) |
           (static_cast<unsigned char>(b[at + 2]) << 8) | static_cast<unsigned char>(b[at + 3]);
}
} // namespace

std::optional<PngInfo> readPngHeader(const std::string& b) {
    static const char sig[] = "\x89PNG\r\n\x1a\n";
    // 33 bytes are the signature (8) and a whole IHDR chunk: length 4, type 4, data 13, checksum
    // 4. This check covers the fixed offsets read below.
    if (b.size() < 33 || b.compare(0, 8, sig, 8) != 0 || b.compare(12, 4, "IHDR") != 0) return std::nullopt;
    return PngInfo{static_cast<int>(be32(b, 16)), static_cast<int>(be32(b, 20)),
                   static_cast<unsigned char>(b[25])};
}

Mp3Info scanMp3(const std::string& b) {
    Mp3Info info;
    size_t pos = 0, end = b.size();
    if (end >= 10 && b.compare(0, 3, "ID3") == 0) {
        // The tag size holds 7 bits per byte and leaves out the 10-byte header: 00 00 02 01 is 2 *
        // 128 + 1 = 257, so frames start at 267.
        size_t size = ((b[6] & 0x7f) << 21) | ((b[7] & 0x7f) << 14) | ((b[8] & 0x7f) << 7) | (b[9] & 0x7f);
        pos = 10 + size;
    }
    if (end >= 128 && b.compare(end - 128, 3, "TAG") == 0) end -= 128;
    // bitrates (kbit/s) of layer III: MPEG-1, then MPEG-2 / 2.5
    static const int rate1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int rate2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static const int srate[4][3] = {
        {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    long samples = 0;
    size_t firstPos = 0, firstLength = 0;
    int firstSamples = 0;
    while (pos < end) {
        if (end - pos < 4) {
            info.error = "trailing bytes at " + std::to_string(pos);
            break;
        }
        auto u = [&](size_t i) { return static_cast<unsigned char>(b[pos + i]); };
        if (u(0) != 0xff || (u(1) & 0xe0) != 0xe0) {
            info.error = "no frame sync at " + std::to_string(pos);
            break;
        }
        int version = (u(1) >> 3) & 3, layer = (u(1) >> 1) & 3;
        int bitIndex = u(2) >> 4, srIndex = (u(2) >> 2) & 3, padding = (u(2) >> 1) & 1;
        // Must come before the table lookups: version 1 has a zero sample rate, which would be
        // divided by, and srIndex 3 lies past the end of its row.
        if (version == 1 || layer != 1 || bitIndex == 0 || bitIndex == 15 || srIndex == 3) {
            info.error = "not a layer III frame at " + std::to_string(pos);
            break;
        }
        int sr = srate[version][srIndex];
        bool mpeg1 = version == 3;
        int kbps = mpeg1 ? rate1[bitIndex] : rate2[bitIndex];
        int perFrame = mpeg1 ? 1152 : 576;
        // Integer division drops the fraction, and the padding bit adds a byte back: 128 kbit/s at
        // 44100 Hz is 417 bytes, or 418 padded. A wrong length would make the next sync check
        // fail.
        size_t length = (mpeg1 ? 144 : 72) * kbps * 1000 / sr + padding;
        if (pos + length > end) {
            info.error = "truncated frame at " + std::to_string(pos);
            break;
        }
        if (info.sampleRate && info.sampleRate != sr) {
            info.error = "sample rate changes at " + std::to_string(pos);
            break;
        }
        info.sampleRate = sr;
        if (info.frames == 0) {
            firstPos = pos;
            firstLength = length;
            firstSamples = perFrame;
        }
        ++info.frames;
        samples += perFrame;
        pos += length;
    }
    if (info.frames == 0 && info.error.empty()) info.error = "no frames";
    // the first frame of an encoder's stream is usually an info frame (Xing/Info) carrying no sound
    if (info.frames > 0) {
        // Only the duration loses this frame; info.frames still counts it.
        std::string first = b.substr(firstPos, firstLength);
        if (first.find("Xing") != std::string::npos || first.find("Info") != std::string::npos)
            samples -= firstSamples;
    }
    info.seconds = info.sampleRate ? static_cast<double>(samples) / info.sampleRate : 0;
    return info;
}

std::optional<std::map<std::string, std::string>> readPlistDict(const std::string& text) {
    pugi::xml_document doc;
    if (!doc.load_string(text.c_str())) return std::nullopt;
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) return std::nullopt;
    std::map<std::string, std::string> out;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        // Takes whatever element follows the key, so two keys in a row, or a nested dict or array,
        // reject the whole file. A repeated key keeps its last value.
        pugi::xml_node value = key.next_sibling();
        if (!value) return std::nullopt;
        std::string kind = value.name();
        if (kind != "real" && kind != "integer" && kind != "string" && kind != "true" && kind != "false")
            return std::nullopt;
        out[key.text().get()] = kind == "true" || kind == "false" ? kind : value.text().get();
    }
    return out;
}

} // namespace veil_test
