/*
 * Turns UTF-8 text into a picture of coverage bytes. The text is decoded and cut at line feeds,
 * each paragraph is wrapped to the box width, and the lines are measured before the picture is
 * sized and the glyphs are drawn in. Measuring and drawing add up the same kerning and advances,
 * so they must change together or centred and right-aligned lines drift.
 */
#include "engine/render/TextLayout.h"

#include "engine/base/Utf8.h"

#include <algorithm>

namespace eng {

namespace {

int measure(FontFace& face, const std::u32string& line) {
    int width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0) width += face.kerning(line[i - 1], line[i]);
        width += face.glyph(line[i]).advance;
    }
    return width;
}

// Greedy word wrap: break at the last space that fits, or inside a word longer than the width.
std::vector<std::u32string> wrap(FontFace& face, const std::u32string& paragraph, int width) {
    std::vector<std::u32string> lines;
    // No box width: the paragraph stays one line, however long.
    if (width <= 0) return {paragraph};
    std::u32string line;
    bool wrapped = false;
    for (char32_t c : paragraph) {
        if (wrapped && line.empty() && c == U' ') continue; // no space at the start of a wrapped line
        line.push_back(c);
        // A lone character stays even when wider than the box; the search for an earlier space
        // below needs at least two.
        if (line.size() == 1 || measure(face, line) <= width) continue;
        wrapped = true;
        if (c == U' ') {
            line.pop_back();
            lines.push_back(line);
            line.clear();
            continue;
        }
        // With 10 per character and a width of 40, "aa bb" overflows at its last b: the space at 2
        // ends the line "aa" and "bb" is carried on. A space at 0 does not count, since it would
        // give an empty line.
        const auto space = line.find_last_of(U' ', line.size() - 2);
        if (space != std::u32string::npos && space > 0) {
            lines.push_back(line.substr(0, space));
            line = line.substr(space + 1);
        } else {
            lines.push_back(line.substr(0, line.size() - 1));
            line = line.substr(line.size() - 1);
        }
    }
    // Reached for an empty paragraph too, so a blank line in the text keeps its height.
    lines.push_back(line);
    return lines;
}

} // namespace

TextBitmap layoutText(FontFace& face, const std::string& text, int boxWidth, int boxHeight,
                      TextHAlignment hAlign, TextVAlignment vAlign, int maxSide) {
    std::vector<std::u32string> lines;
    std::u32string all = decodeUtf8(text);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = all.find(U'\n', start);
        for (auto& line : wrap(face, all.substr(start, end - start), boxWidth))
            lines.push_back(std::move(line));
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
    const int lineHeight = std::max(1, face.lineHeight());
    int textWidth = 0;
    std::vector<int> widths;
    for (const auto& line : lines) {
        widths.push_back(measure(face, line));
        textWidth = std::max(textWidth, widths.back());
    }
    const int textHeight = lineHeight * static_cast<int>(lines.size());
    TextBitmap bitmap;
    // Empty text still gives a picture of at least 1 on a side.
    bitmap.width = std::clamp(boxWidth > 0 ? boxWidth : textWidth, 1, maxSide);
    bitmap.height = std::clamp(boxHeight > 0 ? boxHeight : textHeight, 1, maxSide);
    bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height, 0);

    int top = 0;
    // Negative when the text is taller than the picture: 60 in 40 gives -10, and rows are cut at
    // both ends.
    if (vAlign == TextVAlignment::CENTER) top = (bitmap.height - textHeight) / 2;
    if (vAlign == TextVAlignment::BOTTOM) top = bitmap.height - textHeight;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const int baseline = top + static_cast<int>(l) * lineHeight + face.ascender();
        int pen = 0;
        if (hAlign == TextHAlignment::CENTER) pen = (bitmap.width - widths[l]) / 2;
        if (hAlign == TextHAlignment::RIGHT) pen = bitmap.width - widths[l];
        const auto& line = lines[l];
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0) pen += face.kerning(line[i - 1], line[i]);
            const Glyph& g = face.glyph(line[i]);
            for (int y = 0; y < g.height; ++y) {
                const int py = baseline - g.top + y;
                if (py < 0 || py >= bitmap.height) continue;
                for (int x = 0; x < g.width; ++x) {
                    const int px = pen + g.left + x;
                    if (px < 0 || px >= bitmap.width) continue;
                    std::uint8_t& dst = bitmap.coverage[static_cast<std::size_t>(py) * bitmap.width + px];
                    // Where glyphs overlap the larger coverage wins, so the empty corner of one
                    // does not wipe out its neighbour.
                    dst = std::max(dst, g.coverage[static_cast<std::size_t>(y) * g.width + x]);
                }
            }
            pen += g.advance;
        }
    }
    return bitmap;
}

} // namespace eng
