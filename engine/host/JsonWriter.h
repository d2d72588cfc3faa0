#pragma once
// The writer of the host's JSON files (tree, dump). A number that is not finite comes out as null: JSON
// has no such numbers, and a file must stay readable whatever state it describes.
#include <cmath>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace eng {

class JsonWriter : public rapidjson::Writer<rapidjson::StringBuffer> {
public:
    using Base = rapidjson::Writer<rapidjson::StringBuffer>;
    explicit JsonWriter(rapidjson::StringBuffer& out) : Base(out) {}
    bool Double(double d) { return std::isfinite(d) ? Base::Double(d) : Null(); }
};

} // namespace eng
