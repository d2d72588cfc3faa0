/*
 * Gives a picture its GL texture on first use. Pixels start as an image, a decoder job or the
 * bytes of a file, and getName brings each of these to the upload, waiting for the job if it must.
 * uploadDecoded does the same ahead of use, within a time budget, for jobs that have finished.
 * Render targets differ: their GL texture is made at creation. Textures with a job stand in one
 * shared list of plain pointers, which they must leave when the job's pixels are taken or they are
 * destroyed.
 */
#include "engine/render/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <atomic>

namespace eng {

namespace {
// Grows in createRenderTarget and shrinks in the destructor by bytes(), so a render target's size
// must not change in between.
std::atomic<std::size_t> renderTargetBytes{0};
std::atomic<std::size_t> decodesStarted{0};

// The textures whose pixels a decoder job is making, in the order they were sent (main thread only).
std::vector<Texture2D*>& decodingTextures() {
    static std::vector<Texture2D*> textures;
    return textures;
}
} // namespace

void Texture2D::watchDecoding() {
    decodingTextures().push_back(this);
}

void Texture2D::forgetDecoding() {
    std::erase(decodingTextures(), this);
}

void Texture2D::uploadDecoded(std::chrono::steady_clock::duration budget) {
    if (!Renderer::current() || decodingTextures().empty()) return;
    const auto start = std::chrono::steady_clock::now();
    // Collected first because getName takes the texture out of the list, which would break a loop
    // still walking it.
    std::vector<Texture2D*> ready;
    for (Texture2D* texture : decodingTextures())
        if (texture->decoding_->finished()) ready.push_back(texture);
    for (Texture2D* texture : ready) {
        // Checked before each upload, so the last one may run past the budget, and a budget of
        // zero uploads nothing.
        if (std::chrono::steady_clock::now() - start >= budget) break;
        texture->getName();
    }
}

std::size_t Texture2D::picturesDecoded() {
    return decodesStarted.load();
}

std::size_t Texture2D::liveRenderTargetBytes() {
    return renderTargetBytes.load();
}

// Makes no GL call, so it works before there is a renderer; the premultiplied pixels wait in
// pending_ for getName.
Texture2D* Texture2D::createWithImage(const Image& image, std::string* error) {
    if (image.empty()) {
        if (error) *error = "cannot make a texture of an empty image";
        return nullptr;
    }
    auto* texture = new Texture2D();
    texture->width_ = image.getWidth();
    texture->height_ = image.getHeight();
    texture->pending_ = image.getData();
    premultiplyAlpha(texture->pending_);
    texture->visible_ = visibleBox(texture->pending_, texture->width_, texture->height_);
    texture->visibleKnown_ = true;
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createDecoding(int pixelsWide, int pixelsHigh,
                                     std::shared_ptr<PictureDecoder::Job> job) {
    auto* texture = new Texture2D();
    texture->width_ = pixelsWide;
    texture->height_ = pixelsHigh;
    texture->decoding_ = std::move(job);
    texture->watchDecoding();
    ++decodesStarted;
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createEncoded(int pixelsWide, int pixelsHigh, std::vector<std::uint8_t> fileBytes) {
    auto* texture = new Texture2D();
    texture->width_ = pixelsWide;
    texture->height_ = pixelsHigh;
    texture->encoded_ = std::move(fileBytes);
    texture->autorelease();
    return texture;
}

void Texture2D::takeDecodedPixels() {
    std::string error;
    // The wait fills pending_, so it has to come before the size check. On failure the picture
    // becomes fully transparent at its stated size, and drawing goes on.
    if (!decoding_->wait(pending_, visible_, error) || pending_.size() != bytes()) {
        if (error.empty()) error = "decoded size differs from the header's";
        log("texture %s: %s", path_.c_str(), error.c_str());
        pending_.assign(bytes(), 0);
        visible_ = PixelBox{};
    }
    visibleKnown_ = true;
    decoding_.reset();
    forgetDecoding();
}

Texture2D* Texture2D::createRenderTarget(int pixelsWide, int pixelsHigh, std::string* error) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        if (error)
            *error = "render target size " + std::to_string(pixelsWide) + "x" + std::to_string(pixelsHigh) +
                     " is empty";
        return nullptr;
    }
    auto* texture = new Texture2D();
    texture->width_ = pixelsWide;
    texture->height_ = pixelsHigh;
    // Also tells the destructor to take the bytes off the count.
    texture->rowsBottomFirst_ = true;
    glGenTextures(1, &texture->name_);
    glBindTexture(GL_TEXTURE_2D, texture->name_);
    // Only reserves storage: the contents are undefined until something is drawn or cleared into
    // it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide, pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    texture->applyFilter();
    renderTargetBytes += texture->bytes();
    texture->autorelease();
    return texture;
}

Texture2D::~Texture2D() {
    if (decoding_) forgetDecoding();
    if (rowsBottomFirst_) renderTargetBytes -= bytes(); // only render targets store rows bottom first
    if (name_ && Renderer::current()) {
        // Must come before the delete, while the name still belongs to this texture.
        Renderer::current()->forgetTexture(name_); // the name may come back for another picture
        glDeleteTextures(1, &name_);
    }
}

void Texture2D::startDecoding() {
    if (encoded_.empty()) return;
    decoding_ = PictureDecoder::getInstance().decode(std::move(encoded_));
    // An empty encoded_ is the sign that decoding has begun, so a second call does nothing.
    encoded_ = {};
    watchDecoding();
    ++decodesStarted;
}

GLuint Texture2D::getName() {
    // Uploads once: later calls return here. Without a renderer the result is 0 and the pixels are
    // kept for a later call.
    if (name_ || !Renderer::current()) return name_;
    startDecoding();
    if (decoding_) takeDecodedPixels();
    if (pending_.empty()) return name_;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // Rows are packed without padding. Under an alignment of 8, a row of 3 pixels (12 bytes) would
    // be read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pending_.data());
    // Pictures of any size: no mipmaps and clamped edges keep non-power-of-two textures complete on ES 2.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    applyFilter();
    Renderer::current()->setTextureOpaque(name_, visible_.opaque);
    Renderer::current()->setTextureSolidParts(name_, visible_.solid, width_, height_);
    pending_.clear();
    // clear() alone would keep the memory reserved.
    pending_.shrink_to_fit();
    return name_;
}

void Texture2D::setAntiAliasTexParameters() {
    linear_ = true;
    applyFilter();
}

void Texture2D::setAliasTexParameters() {
    linear_ = false;
    applyFilter();
}

void Texture2D::applyFilter() {
    // Before the upload only linear_ is remembered; getName applies it once there is a name.
    if (!name_) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    const GLint filter = linear_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

} // namespace eng
