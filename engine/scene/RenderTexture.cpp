/*
 * Keeps a texture with its framebuffer and shows it through a sprite child. The target is made
 * lazily: creation, begin and clear all go through ensureTarget, which needs a current renderer.
 * begin pushes the target on the renderer, drawNode visits nodes while it is there, and end pops
 * it, with one flag tracking the open pass. Reading and saving share one routine that fetches the
 * pixels and converts their alpha.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/render/Renderer.h"

namespace eng {

RenderTexture* RenderTexture::create(int width, int height) {
    auto* texture = new RenderTexture();
    if (!texture->initWithSize(width, height)) {
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

RenderTexture::~RenderTexture() {
    end();
}

bool RenderTexture::initWithSize(int width, int height) {
    if (width <= 0 || height <= 0 || !Node::init()) return false;
    width_ = width;
    height_ = height;
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    sprite_ = Sprite::create();
    if (!sprite_) return false;
    sprite_->setPosition(width / 2.0f, height / 2.0f);
    addChild(sprite_);
    // The result is ignored on purpose: with no renderer yet the node is still valid, and the
    // first begin or clear tries again.
    ensureTarget();
    return true;
}

// The framebuffer marks the target as made. The members are set only after both texture and
// framebuffer exist, so a failed attempt leaves them unset and the next call starts afresh.
bool RenderTexture::ensureTarget() {
    if (frameBuffer_) return true;
    if (!Renderer::current()) return false;
    std::string error;
    Texture2D* texture = Texture2D::createRenderTarget(width_, height_, &error);
    if (texture) frameBuffer_ = FrameBuffer::attach(texture->getName(), width_, height_, &error);
    if (!frameBuffer_) {
        log("render texture %dx%d: %s", width_, height_, error.c_str());
        return false;
    }
    texture_ = texture;
    texture_->setPath("render texture");
    sprite_->setTexture(texture_.get());
    sprite_->setTextureRect(Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_)));
    // A new texture starts transparent.
    Renderer& renderer = *Renderer::current();
    renderer.pushTarget(target());
    renderer.clear(0, 0, 0, 0);
    renderer.popTarget();
    return true;
}

// Requires the framebuffer, so call it only after ensureTarget has returned true.
RenderTarget RenderTexture::target() const {
    return frameBuffer_->target();
}

// A second begin during an open pass does nothing, which keeps one push matched by one pop.
void RenderTexture::begin() {
    if (drawing_ || !ensureTarget()) return;
    Renderer::current()->pushTarget(target());
    drawing_ = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::end() {
    if (!drawing_) return;
    drawing_ = false;
    if (Renderer* renderer = Renderer::current()) renderer->popTarget();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (!ensureTarget()) return;
    Renderer& renderer = *Renderer::current();
    if (drawing_) {
        renderer.clear(r, g, b, a);
        return;
    }
    // Outside a pass the target is pushed just for the clear and popped again, so the renderer's
    // previous target is back afterwards.
    renderer.pushTarget(target());
    renderer.clear(r, g, b, a);
    renderer.popTarget();
}

void RenderTexture::drawNode(Node* node) {
    Renderer* renderer = Renderer::current();
    if (!node || !drawing_ || !renderer) return;
    // visit expects the parent's transform, not the node's own; a node without a parent is placed
    // by its own transform alone.
    const AffineTransform parentToWorld =
        node->getParent() ? node->getParent()->getNodeToWorldTransform() : AffineTransform::IDENTITY;
    node->visit(*renderer, parentToWorld);
}

std::vector<std::uint8_t> RenderTexture::pixels(bool withAlpha) const {
    Renderer* renderer = Renderer::current();
    if (!frameBuffer_ || !renderer) return {};
    // Rendering comes before the read, so that what has been handed to the renderer so far is in
    // the pixels.
    renderer->render();
    std::vector<std::uint8_t> pixels = frameBuffer_->readPixels();
    // Stored premultiplied: that is already the colour over black; pictures with alpha keep it straight.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        // Only the alpha byte changes here: white at half opacity, stored as 128, 128, 128, 128,
        // becomes an opaque mid grey.
        if (!withAlpha) {
            pixels[i + 3] = 255;
            continue;
        }
        // Divides the alpha back out, rounding to nearest: a stored 64 at alpha 128 gives (64 *
        // 255 + 64) / 128 = 128. Alpha 0 is handled apart to avoid dividing by zero, and the cap
        // holds a colour stored larger than its alpha within a byte.
        for (std::size_t k = 0; k < 3; ++k)
            pixels[i + k] =
                a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (pixels[i + k] * 255 + a / 2) / a));
    }
    return pixels;
}

void RenderTexture::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!drawing_) Node::visit(renderer, parentToWorld);
}

bool RenderTexture::readImage(Image& out) const {
    std::vector<std::uint8_t> rgba = pixels(true);
    if (rgba.empty()) {
        out = Image();
        return false;
    }
    return out.initWithRGBA(width_, height_, std::move(rgba));
}

bool RenderTexture::saveToFile(const std::string& name, Image::Format format, bool isRGBA,
                               const SaveCallback& callback) {
    // Held for the whole save, so a caller that lets go of the texture right away cannot free it mid-way.
    RefPtr<RenderTexture> keepAlive(this);
    // A relative name lands in the writable folder; one that climbs out of it is refused.
    const std::string path = !name.empty() && name.front() == '/'
                                 ? name
                                 : FileUtils::joinInside(FileUtils::getInstance()->getWritablePath(), name);
    // A format given by the caller wins over the file extension; the name decides only when the
    // format is Unknown.
    if (format == Image::Format::Unknown) format = Image::formatForFileName(name);
    std::string error;
    Image image;
    bool ok = !path.empty() && format != Image::Format::Unknown;
    if (!ok)
        error = path.empty() ? "not a file name inside the writable folder"
                             : "cannot tell PNG or JPEG from the name";
    if (ok) {
        // Alpha is kept only for a PNG that asks for it; every other save gets opaque pixels.
        std::vector<std::uint8_t> rgba = pixels(isRGBA && format == Image::Format::PNG);
        if (rgba.empty()) error = "nothing drawn: no GL context";
        ok = !rgba.empty() && image.initWithRGBA(width_, height_, std::move(rgba), &error);
    }
    if (ok) ok = image.saveToFile(path, format, &error);
    if (!ok) log("render texture: cannot save %s: %s", name.c_str(), error.c_str());
    // Runs after a failure too, and the path is empty when the name was refused.
    if (callback) callback(this, path, ok);
    return ok;
}

} // namespace eng
