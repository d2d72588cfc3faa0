#include "engine/scene/Sprite.h"

#include "engine/render/QuadBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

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

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_ || textureRect_.size.width <= 0 || textureRect_.size.height <= 0) return;
    const Size pixels = texture_->getContentSize();
    QuadUV uv{textureRect_.getMinX() / pixels.width, textureRect_.getMinY() / pixels.height,
              textureRect_.getMaxX() / pixels.width, textureRect_.getMaxY() / pixels.height};
    // A render texture's rows are stored bottom first: its picture reads upside down.
    if (texture_->isRowsBottomFirst()) {
        uv.top = 1 - uv.top;
        uv.bottom = 1 - uv.bottom;
    }
    if (isFlippedX()) std::swap(uv.left, uv.right);
    if (isFlippedY()) std::swap(uv.top, uv.bottom);
    const Size size = getContentSize();
    const Quad quad = makeQuad(nodeToWorld, Rect(0, 0, size.width, size.height), uv,
                               premultipliedColor(getDisplayedColor(), getDisplayedOpacity()));
    renderer.addQuad(quad, texture_->getName(), blend_, getGlobalZOrder(), program_);
}

} // namespace eng
