/*
 * Reads the text description of a texture atlas into pages and regions, and works out the texture
 * coordinates of a region. Parsing goes line by line: a line without a colon names a page or a
 * region, and a line with one is a field of whichever was named last. A blank line makes a
 * directly following name a page. Malformed input is reported by an exception from deep inside the
 * parser, which readAtlas turns into an error text, leaving the atlas in its result as it was
 * created.
 */
#include "engine/scene/skeleton/Atlas.h"

#include <charconv>

namespace eng::skeleton {
namespace {

// Not derived from std::exception. readAtlas catches this type alone, so anything else, such as a
// failed allocation, passes through to its caller.
struct Malformed {
    std::string what;
};

// Removing '\r' lets files with Windows line ends parse like others, since lines are split at '\n'
// only.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// "2, 4" or "2,4,6,8" -> the numbers; exactly `count` of them.
std::vector<int> numbers(std::string_view value, size_t count, std::string_view key) {
    std::vector<int> out;
    while (!value.empty()) {
        const size_t comma = value.find(',');
        std::string_view item = trim(value.substr(0, comma));
        int n = 0;
        auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), n);
        // The number must fill the whole item, so "12px" is refused, and so is the empty item in
        // "1,,2". A comma at the very end just ends the loop and adds nothing.
        if (ec != std::errc() || end != item.data() + item.size())
            throw Malformed{"bad number in \"" + std::string(key) + "\""};
        out.push_back(n);
        if (comma == std::string_view::npos) break;
        value.remove_prefix(comma + 1);
    }
    if (out.size() != count)
        throw Malformed{"\"" + std::string(key) + "\" needs " + std::to_string(count) + " numbers"};
    return out;
}

// The numeric region fields: each names the members its numbers go to, in order.
struct NumberField {
    std::string_view key;
    std::vector<int AtlasRegion::*> members;
    // Set for fields that give the original size, so that finishRegion does not replace it with
    // the packed size.
    bool setsOriginal;
};

// Built once, on first use. The order of the members is the order of the numbers in the text:
// "bounds: 2,4,30,40" sets x 2, y 4, width 30 and height 40.
const std::vector<NumberField>& numberFields() {
    using R = AtlasRegion;
    static const std::vector<NumberField> fields = {
        {"xy", {&R::x, &R::y}, false},
        {"size", {&R::width, &R::height}, false},
        {"bounds", {&R::x, &R::y, &R::width, &R::height}, false},
        {"orig", {&R::originalWidth, &R::originalHeight}, true},
        {"offset", {&R::offsetX, &R::offsetY}, false},
        {"offsets", {&R::offsetX, &R::offsetY, &R::originalWidth, &R::originalHeight}, true},
    };
    return fields;
}

void regionField(AtlasRegion& r, std::string_view key, std::string_view value, bool& hasOriginal) {
    for (const NumberField& field : numberFields()) {
        if (key != field.key) continue;
        auto n = numbers(value, field.members.size(), key);
        for (size_t i = 0; i < n.size(); ++i)
            r.*field.members[i] = n[i];
        hasOriginal = hasOriginal || field.setsOriginal;
        return;
    }
    // Only unturned and quarter-turned regions can be stored in the flag, and regionUVs knows just
    // these two layouts, so "180" is an error rather than a wrongly drawn picture.
    if (key == "rotate") {
        if (value == "true" || value == "90")
            r.rotate = true;
        else if (value == "false" || value == "0")
            r.rotate = false;
        else
            throw Malformed{"unsupported rotate \"" + std::string(value) + "\""};
    }
    // index, split, pad and the rest do not matter for region attachments.
}

Atlas parse(std::string_view text) {
    Atlas atlas;
    bool expectPage = true;
    bool inRegion = false;
    bool hasOriginal = false;
    // Checks and completes the region being read. It has to run before the next name is handled
    // and once more after the last line, or a region would keep an unset original size.
    auto finishRegion = [&] {
        if (!inRegion) return;
        AtlasRegion& r = atlas.regions.back();
        if (r.width <= 0 || r.height <= 0) throw Malformed{"region \"" + r.name + "\" has no size"};
        if (!hasOriginal) {
            r.originalWidth = r.width;
            r.originalHeight = r.height;
        }
        inRegion = false;
    };
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        std::string_view line = trim(text.substr(0, eol));
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        if (line.empty()) {
            // Does not close the open region; the next name line or the end of the text does that.
            expectPage = true;
            continue;
        }
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            finishRegion();
            if (expectPage) {
                atlas.pages.push_back({std::string(line), 0, 0});
                expectPage = false;
            } else {
                if (atlas.pages.empty()) throw Malformed{"a region before any page"};
                AtlasRegion r;
                r.name = std::string(line);
                r.page = static_cast<int>(atlas.pages.size()) - 1;
                atlas.regions.push_back(r);
                inRegion = true;
                hasOriginal = false;
            }
            continue;
        }
        if (atlas.pages.empty()) throw Malformed{"a field before any page"};
        // A field after a blank line cancels the wait for a page, so the name that follows it is a
        // region.
        expectPage = false;
        std::string_view key = trim(line.substr(0, colon));
        std::string_view value = trim(line.substr(colon + 1));
        if (inRegion) {
            regionField(atlas.regions.back(), key, value, hasOriginal);
        } else if (key == "size") {
            // The same key means the page's size here and a region's size once a region is open.
            // Other page fields are ignored.
            auto n = numbers(value, 2, key);
            atlas.pages.back().width = n[0];
            atlas.pages.back().height = n[1];
        }
    }
    finishRegion();
    if (atlas.pages.empty()) throw Malformed{"no page"};
    return atlas;
}

} // namespace

// Linear search for an exact name; with duplicates the first in file order wins. The pointer
// refers into regions and is valid only while that vector is unchanged.
const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    for (const AtlasRegion& r : regions)
        if (r.name == name) return &r;
    return nullptr;
}

AtlasResult readAtlas(std::string_view text) {
    AtlasResult result;
    try {
        result.atlas = parse(text);
    } catch (const Malformed& bad) {
        result.error = bad.what;
    }
    return result;
}

// On a 100 x 100 page, a 30 x 40 region at (10, 20) spans u 0.1 to 0.4 and v 0.2 to 0.6; turned,
// it spans 0.1 to 0.5 and 0.2 to 0.5. A page size of 0 or less counts as 1 to avoid dividing by
// zero.
RegionUVs regionUVs(const AtlasRegion& r, int pageWidth, int pageHeight) {
    const float w = static_cast<float>(pageWidth > 0 ? pageWidth : 1);
    const float h = static_cast<float>(pageHeight > 0 ? pageHeight : 1);
    // A turned region occupies height x width pixels of the page.
    const float packedW = static_cast<float>(r.rotate ? r.height : r.width);
    const float packedH = static_cast<float>(r.rotate ? r.width : r.height);
    const float u = static_cast<float>(r.x) / w, v = static_cast<float>(r.y) / h;
    const float u2 = (static_cast<float>(r.x) + packedW) / w, v2 = (static_cast<float>(r.y) + packedH) / h;
    // The corners run bottom-left, top-left, top-right, bottom-right, with v growing downwards, so
    // v2 is the bottom edge. The turned case below must keep the same corner order.
    if (!r.rotate) return {{u, u, u2, u2}, {v2, v, v, v2}};
    // Turned clockwise in the page: the picture's top-left sits at the page region's bottom-left.
    return {{u2, u, u, u2}, {v2, v2, v, v}};
}

} // namespace eng::skeleton
