#pragma once
// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no truncated sequences.
#include <string>
#include <string_view>

namespace eng {

bool isValidUtf8(std::string_view text);
// UTF-16 of valid UTF-8 (supplementary characters become surrogate pairs); false for invalid input.
bool utf8ToUtf16(std::string_view text, std::u16string& out);
// The code points of any text; each byte that starts no valid sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
// The text itself when it is valid; else each byte that starts no valid sequence becomes U+FFFD.
std::string validUtf8(std::string_view text);

} // namespace eng
