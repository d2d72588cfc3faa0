#include "engine/scene/Sprite.h"

#include "engine/render/QuadBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace eng {

namespace {

template <typename Init> Sprite* make(Init init) {
    auto* sprite = new Sprite();
    if (!init(*sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Rect wholeTexture(const Texture2D* texture) {
    return texture ? Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height)
                   : Rect::ZERO;
}

} // namespace

Sprite* Sprite::create() {
    return make([](Sprite& s) { return s.initEmpty(); });
}

// A picture that is missing or cannot be decoded gives an empty sprite (the texture cache logs it), so a
// screen built from a damaged resource folder shows a gap instead of crashing on a null node.
Sprite* Sprite::create(const std::string& fileName) {
    return make([&](Sprite& s) { return s.initWithFile(fileName) || s.initEmpty(); });
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rectInPixels) {
    return make([&](Sprite& s) {
        return s.initWithTexture(TextureCache::getInstance().addImage(fileName), rectInPixels) ||
               s.initEmpty();
    });
}

Sprite* Sprite::createIfLoaded(const std::string& fileName) {
    return make([&](Sprite& s) { return s.initWithFile(fileName); });
}

bool Sprite::initEmpty() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return init();
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return make([&](Sprite& s) { return s.initWithTexture(texture, wholeTexture(texture)); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rectInPixels) {
    return make([&](Sprite& s) { return s.initWithTexture(texture, rectInPixels); });
}

bool Sprite::initWithFile(const std::string& fileName) {
    Texture2D* texture = TextureCache::getInstance().addImage(fileName);
    return initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rectInPixels) {
    if (!texture || !init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    texture_ = texture;
    setTextureRect(rectInPixels);
    return true;
}

bool Sprite::setTexture(const std::string& fileName) {
    Texture2D* texture = TextureCache::getInstance().addImage(fileName);
    if (!texture) return false;
    setPicture(texture);
    return true;
}

void Sprite::setPicture(Texture2D* texture) {
    texture_ = texture;
    setTextureRect(wholeTexture(texture));
}

void Sprite::setTexture(Texture2D* texture) {
    const bool hadPicture = texture_ != nullptr;
    texture_ = texture;
    const Size keep = getContentSize();
    textureRect_ = wholeTexture(texture);
    if (!hadPicture)
        setContentSize(textureRect_.size);
    else
        setContentSize(keep);
}

void Sprite::setTextureRect(const Rect& rectInPixels) {
    textureRect_ = rectInPixels;
    setContentSize(rectInPixels.size);
}

namespace {

// Programs whose colour is the texture's times the vertex colour: a transparent texel gives nothing.
bool transparentGivesNothing(const ProgramName& program, const BlendFunc& blend) {
    return blend.keepsDestination() &&
           (program == ProgramName::textured() || program == ProgramName::alphaMask());
}

// Cuts the shown texels (and the node-space rectangle over them) down to `keep`: the fragments left out
// would have blended a transparent colour, so the picture is the same for less fill. False when nothing
// of it is left.
bool cutTo(const TexelRect& keep, Rect& texels, Rect& local, bool flipX, bool flipY) {
    const float x0 = std::max(texels.getMinX(), float(keep.x0));
    const float x1 = std::min(texels.getMaxX(), float(keep.x1));
    const float y0 = std::max(texels.getMinY(), float(keep.y0));
    const float y1 = std::min(texels.getMaxY(), float(keep.y1));
    if (!(x1 > x0 && y1 > y0)) return false;
    if (x0 == texels.getMinX() && x1 == texels.getMaxX() && y0 == texels.getMinY() && y1 == texels.getMaxY())
        return true;
    // Fractions of the texel rectangle, from its left and from its top (texel rows run downwards).
    const float w = texels.size.width, h = texels.size.height;
    float left = (x0 - texels.getMinX()) / w, right = (x1 - texels.getMinX()) / w;
    float fromTop = (y0 - texels.getMinY()) / h, toBottom = (y1 - texels.getMinY()) / h;
    if (flipX) std::tie(left, right) = std::pair(1 - right, 1 - left);
    // Node space runs upwards: the texel rectangle's top is the node rectangle's top unless flipped.
    float bottom = 1 - toBottom, top = 1 - fromTop;
    if (flipY) std::tie(bottom, top) = std::pair(fromTop, toBottom);
    local = Rect(local.getMinX() + left * local.size.width, local.getMinY() + bottom * local.size.height,
                 (right - left) * local.size.width, (top - bottom) * local.size.height);
    texels = Rect(x0, y0, x1 - x0, y1 - y0);
    return true;
}

// Scaled and moved, flipped at most: the cut parts' shared edges then fall on the same pixel columns and
// rows from either side, so they meet without a seam or an overlap.
bool keepsAxes(const AffineTransform& t) {
    return t.b == 0 && t.c == 0;
}

} // namespace

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_ || textureRect_.size.width <= 0 || textureRect_.size.height <= 0) return;
    const Size size = getContentSize();
    const Vertex color = premultipliedColor(getDisplayedColor(), getDisplayedOpacity());
    // Off the target, clipped away or transparent as a whole: its picture need not be decoded nor sent.
    if (!renderer.admits(makeQuad(nodeToWorld, Rect(0, 0, size.width, size.height), QuadUV{}, color), blend_))
        return;
    const GLuint name = texture_->getName(); // the visible box is known from the upload on
    const Size pixels = texture_->getContentSize();
    auto quadOver = [&](const Rect& texels, const Rect& local) {
        QuadUV uv{texels.getMinX() / pixels.width, texels.getMinY() / pixels.height,
                  texels.getMaxX() / pixels.width, texels.getMaxY() / pixels.height};
        // A render texture's rows are stored bottom first: its picture reads upside down.
        if (texture_->isRowsBottomFirst()) {
            uv.top = 1 - uv.top;
            uv.bottom = 1 - uv.bottom;
        }
        if (isFlippedX()) std::swap(uv.left, uv.right);
        if (isFlippedY()) std::swap(uv.top, uv.bottom);
        return makeQuad(nodeToWorld, local, uv, color);
    };
    const Rect whole(0, 0, size.width, size.height);
    const PixelBox* visible = texture_->getVisibleBox();
    if (!visible || !transparentGivesNothing(program_, blend_)) {
        renderer.addQuad(quadOver(textureRect_, whole), name, blend_, getGlobalZOrder(), program_);
        return;
    }
    // The visible box with a texel of margin, which is as far as linear filtering reaches.
    if (visible->empty()) return;
    const TexelRect reach{visible->x0 - 1, visible->y0 - 1, visible->x1 + 1, visible->y1 + 1};
    if (visible->shown.empty() || !keepsAxes(nodeToWorld) || renderer.isDrawingEverything()) {
        Rect texels = textureRect_, local = whole;
        if (cutTo(reach, texels, local, isFlippedX(), isFlippedY()))
            renderer.addQuad(quadOver(texels, local), name, blend_, getGlobalZOrder(), program_);
        return;
    }
    // A picture of several pieces (or with holes) draws a quad over each of its shown parts.
    static std::vector<Quad> parts; // drawing is on the main thread alone; kept to allocate once
    parts.clear();
    for (const TexelRect& part : visible->shown) {
        Rect texels = textureRect_, local = whole;
        if (cutTo(part.intersection(reach), texels, local, isFlippedX(), isFlippedY()))
            parts.push_back(quadOver(texels, local));
    }
    renderer.addQuads(parts.data(), parts.size(), name, blend_, getGlobalZOrder(), program_);
}

} // namespace eng
