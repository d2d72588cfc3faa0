#include "engine/render/Texture2D.h"

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace eng {

Texture2D* Texture2D::createWithImage(const Image& image, std::string* error) {
    if (image.empty()) {
        if (error) *error = "cannot make a texture of an empty image";
        return nullptr;
    }
    auto* texture = new Texture2D();
    texture->width_ = image.getWidth();
    texture->height_ = image.getHeight();
    texture->pending_ = image.getData();
    // Premultiplied once here, so every blend downstream works on (c * a, a).
    for (std::size_t i = 0; i < texture->pending_.size(); i += 4) {
        const unsigned a = texture->pending_[i + 3];
        for (std::size_t k = 0; k < 3; ++k)
            texture->pending_[i + k] = static_cast<std::uint8_t>((texture->pending_[i + k] * a + 127) / 255);
    }
    texture->autorelease();
    return texture;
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
    texture->rowsBottomFirst_ = true;
    glGenTextures(1, &texture->name_);
    glBindTexture(GL_TEXTURE_2D, texture->name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide, pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    texture->applyFilter();
    texture->autorelease();
    return texture;
}

Texture2D::~Texture2D() {
    if (name_ && Renderer::current()) glDeleteTextures(1, &name_);
}

GLuint Texture2D::getName() {
    if (name_ || pending_.empty() || !Renderer::current()) return name_;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pending_.data());
    // Pictures of any size: no mipmaps and clamped edges keep non-power-of-two textures complete on ES 2.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    applyFilter();
    pending_.clear();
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
    if (!name_) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    const GLint filter = linear_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

} // namespace eng
