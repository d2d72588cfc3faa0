/*
 * Opens font files through FreeType and turns characters into coverage bitmaps and pixel metrics.
 * get() looks in a process-wide cache first and otherwise loads the file, sets the size and stores
 * the face; glyph() then fills a second cache inside that face, one entry per code point. Neither
 * cache has a lock.
 */
#include "engine/render/FontFace.h"

#include "engine/base/Log.h"
#include "engine/platform/files/FileUtils.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>

namespace eng {

namespace {

FT_Library library() {
    // The library handle is a plain pointer that is never released, so faces destroyed at program
    // exit can still call FT_Done_Face.
    static FT_Library lib = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return lib;
}

std::map<std::string, std::unique_ptr<FontFace>>& faces() {
    static std::map<std::string, std::unique_ptr<FontFace>> cache;
    return cache;
}

} // namespace

FontFace* FontFace::get(const std::string& path, int pixelSize, std::string* error) {
    const std::string key = path + "@" + std::to_string(pixelSize);
    if (auto it = faces().find(key); it != faces().end()) return it->second.get();
    FT_Library lib = library();
    FT_Face face = nullptr;
    std::unique_ptr<FontFace> made(new FontFace());
    std::string refused;
    // FT_New_Memory_Face does not copy the bytes, so file_ must stay unchanged while the face
    // lives. A failed load is not cached: the next call tries again.
    if (!lib || pixelSize <= 0 ||
        !FileUtils::readRegularFile(path, FileUtils::kMaxReadBytes, made->file_, nullptr, &refused) ||
        FT_New_Memory_Face(lib, made->file_.data(), static_cast<FT_Long>(made->file_.size()), 0, &face) !=
            0) {
        if (!refused.empty()) log("files: refused %s: %s", path.c_str(), refused.c_str());
        if (error) *error = "cannot open font " + path;
        return nullptr;
    }
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        // face_ is not set yet, so the destructor would not release this face.
        FT_Done_Face(face);
        if (error) *error = "font " + path + " has no size " + std::to_string(pixelSize);
        return nullptr;
    }
    made->face_ = face;
    // FreeType counts in 1/64 pixel; adding 63 rounds up, so 1217 (just over 19 pixels) gives 20.
    made->lineHeight_ = static_cast<int>((face->size->metrics.height + 63) >> 6);
    made->ascender_ = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    FontFace* result = made.get();
    faces()[key] = std::move(made);
    return result;
}

void FontFace::clearCache() {
    // Pointers from get() and references from glyph() dangle after this.
    faces().clear();
}

FontFace::~FontFace() {
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
}

const Glyph& FontFace::glyph(char32_t codePoint) {
    if (auto it = glyphs_.find(codePoint); it != glyphs_.end()) return it->second;
    auto face = static_cast<FT_Face>(face_);
    Glyph glyph;
    FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (index == 0) index = FT_Get_Char_Index(face, U'?'); // a character the font lacks
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0 &&
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        glyph.left = face->glyph->bitmap_left;
        glyph.top = face->glyph->bitmap_top;
        // Rounded to the nearest pixel: 612 is 9.56 pixels and becomes 10.
        glyph.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
        // Copied row by row because FreeType's rows are pitch bytes apart, which may exceed the
        // width.
        for (int row = 0; row < glyph.height; ++row)
            std::memcpy(glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width,
                        bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch,
                        static_cast<std::size_t>(glyph.width));
    }
    // A glyph that failed to load is cached too, empty and with no advance. Map nodes do not move,
    // so earlier references survive the insertion.
    return glyphs_.emplace(codePoint, std::move(glyph)).first->second;
}

int FontFace::kerning(char32_t left, char32_t right) {
    auto face = static_cast<FT_Face>(face_);
    if (!FT_HAS_KERNING(face)) return 0;
    FT_Vector delta{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT,
                   &delta);
    return static_cast<int>(delta.x >> 6);
}

} // namespace eng
