#pragma once
// Lays UTF-8 text out in lines (breaks at '\n', and at spaces to fit a width) and draws it into a
// coverage picture. Invalid UTF-8 becomes U+FFFD; nothing in the text can make it fail.
#include "engine/render/FontFace.h"

#include <string>
#include <vector>

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TextBitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage; // width * height, top row first
};

// boxWidth / boxHeight 0 mean "as large as the text". The picture is at most maxSide on a side; text
// beyond it is cut.
TextBitmap layoutText(FontFace& face, const std::string& text, int boxWidth, int boxHeight,
                      TextHAlignment hAlign, TextVAlignment vAlign, int maxSide = 4096);

} // namespace eng
