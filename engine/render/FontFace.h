#pragma once
// TrueType faces through FreeType, with rendered glyphs cached per face, pixel size and code point.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct Glyph {
    int width = 0, height = 0;          // bitmap size in pixels
    int left = 0, top = 0;              // bitmap offset from the pen position (top is up from the baseline)
    int advance = 0;                    // pen advance in pixels
    std::vector<std::uint8_t> coverage; // width * height, top row first
};

class FontFace {
public:
    // The face of a font file at a pixel size, shared by every label that uses it; null (and *error)
    // when the file is missing or not a font.
    static FontFace* get(const std::string& path, int pixelSize, std::string* error = nullptr);
    // Drops every cached face and glyph.
    static void clearCache();
    ~FontFace();

    const Glyph& glyph(char32_t codePoint);
    int kerning(char32_t left, char32_t right);
    int lineHeight() const { return lineHeight_; }
    int ascender() const { return ascender_; }
    std::size_t cachedGlyphCount() const { return glyphs_.size(); }

private:
    FontFace() = default;
    void* face_ = nullptr;           // FT_Face
    std::vector<std::uint8_t> file_; // the font file, read whole: the face reads its glyphs from it
    int lineHeight_ = 0;
    int ascender_ = 0;
    std::map<char32_t, Glyph> glyphs_;
};

} // namespace eng
