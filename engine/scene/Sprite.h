#pragma once
// A node that shows a picture (or part of one) over its content rect.
#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <string>

namespace eng {

class Sprite : public Node {
public:
    // All autoreleased. A file that is missing or no picture gives an empty sprite (no picture, size 0),
    // never null; a null texture gives null.
    static Sprite* create();
    static Sprite* create(const std::string& fileName);
    static Sprite* create(const std::string& fileName, const Rect& rectInPixels);
    static Sprite* createWithTexture(Texture2D* texture);
    // Null instead of an empty sprite, for widgets that fall back to another picture.
    static Sprite* createIfLoaded(const std::string& fileName);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rectInPixels);

    bool initWithFile(const std::string& fileName);
    bool initEmpty();
    bool initWithTexture(Texture2D* texture, const Rect& rectInPixels);

    // Replaces the picture by a file through the texture cache. Position, scale, z order, flips, children
    // and running actions stay; the content size becomes the new picture's. False when it cannot load
    // (the old picture stays).
    bool setTexture(const std::string& fileName);
    // Shows the whole of another texture; the content size follows it (frames of an animation).
    void setPicture(Texture2D* texture);
    // Replaces the texture object and keeps the content size: the whole new texture is stretched over the
    // old rectangle (a downloaded picture fills its placeholder). A sprite without a picture takes the
    // texture's size.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    // The file or cache key of the current picture (empty when it has none).
    std::string getTextureFileName() const { return texture_ ? texture_->getPath() : std::string(); }

    // The part of the texture shown, in its pixels with y down from the top; the content size follows.
    void setTextureRect(const Rect& rectInPixels);
    const Rect& getTextureRect() const { return textureRect_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // A program of the renderer's program cache, by name.
    void setProgramName(const std::string& name) { program_ = ProgramName(name); }
    const std::string& getProgramName() const { return program_.str(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    RefPtr<Texture2D> texture_;
    Rect textureRect_;
    BlendFunc blend_ = BlendFunc::premultiplied();
    ProgramName program_ = ProgramName::textured();
};

} // namespace eng
