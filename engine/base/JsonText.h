#pragma once
// JSON from outside the program (downloads, the settings file, asset files) is parsed without recursion,
// so no depth of nesting can overflow the stack, and never from more than a capped amount of text, so no
// file can make the parse take all memory.
#include <cstddef>
#include <string>
#include <string_view>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace eng {

inline constexpr std::size_t kMaxJsonTextBytes = std::size_t(16) << 20;

// Empty when the text parsed; otherwise what is wrong, with the byte where it went wrong.
template <unsigned Flags = rapidjson::kParseDefaultFlags>
std::string parseJsonText(rapidjson::Document& doc, std::string_view text) {
    if (text.size() > kMaxJsonTextBytes) {
        doc.SetNull();
        return "larger than " + std::to_string(kMaxJsonTextBytes) + " bytes";
    }
    doc.Parse<Flags | rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (!doc.HasParseError()) return {};
    return std::string(rapidjson::GetParseError_En(doc.GetParseError())) + " at byte " +
           std::to_string(doc.GetErrorOffset());
}

} // namespace eng
