/*
 * Rasterises text on the CPU into a texture and shows it as one tinted quad. Changes of text,
 * dimensions or alignment go through relayout, which makes a new texture and content size. Colour
 * and opacity enter only in draw, through the vertices, so changing them needs no new layout.
 * relayout dereferences face_, so the font must be loaded first.
 */
#include "engine/scene/Label.h"

#include "engine/base/Log.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/QuadBuilder.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace eng {

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label();
    if (!label->initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment)) {
        // Deleted directly, since it has not been handed to the autorelease pool yet.
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    if (!Node::init()) return false;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(fontFile);
    std::string error;
    // The face comes in whole pixels: 17.6 asks for 18, while getFontSize still reports 17.6.
    face_ = path.empty() ? nullptr : FontFace::get(path, static_cast<int>(std::lround(fontSize)), &error);
    if (!face_) {
        log("label: cannot use font %s: %s", fontFile.c_str(),
            path.empty() ? "file not found" : error.c_str());
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    text_ = text;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = h;
    vAlignment_ = v;
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    // Spares callers that set the same text repeatedly a new texture; the other setters always lay
    // out again.
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(width, height);
    relayout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlignment_ = h;
    vAlignment_ = v;
    relayout();
}

void Label::relayout() {
    // Fractions of the dimensions are cut off, so a width of 100.9 lays out as 100.
    const TextBitmap bitmap = layoutText(*face_, text_, static_cast<int>(dimensions_.width),
                                         static_cast<int>(dimensions_.height), hAlignment_, vAlignment_);
    // White with the glyph coverage as alpha; the colour comes from the vertices.
    std::vector<std::uint8_t> rgba(bitmap.coverage.size() * 4, 255);
    for (std::size_t i = 0; i < bitmap.coverage.size(); ++i)
        rgba[i * 4 + 3] = bitmap.coverage[i];
    Image image;
    // On failure texture_ is null and draw shows nothing, though the content size is still set
    // below.
    texture_ = image.initWithRGBA(bitmap.width, bitmap.height, std::move(rgba))
                   ? Texture2D::createWithImage(image)
                   : nullptr;
    // Empty text with a width set keeps the bitmap's size; without one the label measures zero and
    // draw skips it.
    const bool empty = text_.empty() && dimensions_.width <= 0;
    setContentSize(empty ? Size(0, 0)
                         : Size(static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)));
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size size = getContentSize();
    if (!texture_ || size.width <= 0 || size.height <= 0) return;
    const Color3B tint = getDisplayedColor();
    // The products are computed as int, so they don't overflow a byte, and the division rounds
    // down: 200 * 128 / 255 gives 100.
    const Color3B color{static_cast<std::uint8_t>(textColor_.r * tint.r / 255),
                        static_cast<std::uint8_t>(textColor_.g * tint.g / 255),
                        static_cast<std::uint8_t>(textColor_.b * tint.b / 255)};
    const auto alpha = static_cast<std::uint8_t>(textColor_.a * getDisplayedOpacity() / 255);
    const Quad quad = makeQuad(nodeToWorld, Rect(0, 0, size.width, size.height), QuadUV{},
                               premultipliedColor(color, alpha));
    // After each relayout the first getName uploads the new pixels, so that cost falls in the
    // frame that draws them.
    renderer.addQuad(quad, texture_->getName(), blend_, getGlobalZOrder());
}

} // namespace eng
