#pragma once
// The writer of the host's JSON files (tree, dump). A number that is not finite comes out as null: JSON
// has no such numbers, and a file must stay readable whatever state it describes. For the same reason a
// string that holds bytes which are no UTF-8 (a downloaded document's, say) comes out with U+FFFD for
// each of them.
#include "engine/base/Utf8.h"

#include <cmath>
#include <cstring>
#include <string>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace eng {

class JsonWriter : public rapidjson::Writer<rapidjson::StringBuffer> {
public:
    using Base = rapidjson::Writer<rapidjson::StringBuffer>;
    explicit JsonWriter(rapidjson::StringBuffer& out) : Base(out) {}
    bool Double(double d) { return std::isfinite(d) ? Base::Double(d) : Null(); }
    bool String(const char* s, rapidjson::SizeType length, bool copy = false) {
        const std::string text = validUtf8(std::string_view(s, length));
        return Base::String(text.data(), static_cast<rapidjson::SizeType>(text.size()), copy);
    }
    bool String(const char* s) { return String(s, static_cast<rapidjson::SizeType>(std::strlen(s))); }
    bool Key(const char* s, rapidjson::SizeType length, bool copy = false) {
        const std::string text = validUtf8(std::string_view(s, length));
        return Base::Key(text.data(), static_cast<rapidjson::SizeType>(text.size()), copy);
    }
    bool Key(const char* s) { return Key(s, static_cast<rapidjson::SizeType>(std::strlen(s))); }
};

} // namespace eng
