/*
 * Every function here walks the text through next(), which either moves the index past one whole
 * code point or fails and leaves it where it was. The strict callers stop at the first failure;
 * the lenient ones write U+FFFD, step one byte and try again.
 */
#include "engine/base/Utf8.h"

#include <cstdint>

namespace eng {

namespace {
// Decodes one code point at text[i], advancing i; false on any invalid sequence.
bool next(std::string_view text, std::size_t& i, char32_t& cp) {
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    std::uint8_t b0 = byte(i);
    int length;
    char32_t min;
    if (b0 < 0x80) {
        cp = b0;
        ++i;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return false;
    }
    if (i + length > text.size()) return false;
    for (int k = 1; k < length; ++k) {
        std::uint8_t b = byte(i + k);
        if ((b & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, so the overlong form fails here.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += length;
    return true;
}
} // namespace

bool isValidUtf8(std::string_view text) {
    char32_t cp;
    for (std::size_t i = 0; i < text.size();)
        if (!next(text, i, cp)) return false;
    return true;
}

bool utf8ToUtf16(std::string_view text, std::u16string& out) {
    out.clear();
    // UTF-16 never needs more units than UTF-8 needs bytes.
    out.reserve(text.size());
    char32_t cp;
    for (std::size_t i = 0; i < text.size();) {
        // On false, out still holds the units converted before the bad sequence.
        if (!next(text, i, cp)) return false;
        if (cp < 0x10000) {
            out.push_back(static_cast<char16_t>(cp));
        } else {
            // U+1F600 leaves 0xF600: the top ten bits give 0xD83D, the low ten 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        }
    }
    return true;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    char32_t cp;
    for (std::size_t i = 0; i < text.size();) {
        if (next(text, i, cp)) {
            out.push_back(cp);
        } else {
            out.push_back(U'\ufffd');
            // Stepping a single byte keeps a valid character right after a broken lead: E2 41
            // gives U+FFFD, then A.
            ++i;
        }
    }
    return out;
}

std::string validUtf8(std::string_view text) {
    if (isValidUtf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 16);
    char32_t cp;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        if (next(text, i, cp)) {
            out.append(text.substr(start, i - start));
        } else {
            out.append("\xEF\xBF\xBD"); // U+FFFD
            ++i;
        }
    }
    return out;
}

} // namespace eng
