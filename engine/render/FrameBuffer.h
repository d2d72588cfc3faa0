#pragma once

#include "engine/render/GL.h"
#include "engine/render/RenderTarget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// An offscreen RGBA8 colour texture and nothing else (no drawing here tests depth or stencil, and a
// buffer of either costs the driver memory and fill): the target of render textures and of the headless
// screen. Rows are bottom first in GL; readPixels turns them top first.
class FrameBuffer {
public:
    // Creates a colour texture of its own. Needs a current GL context; returns null (and says why) on
    // failure.
    static std::unique_ptr<FrameBuffer> create(int width, int height, std::string* error = nullptr);
    // Draws into a colour texture that someone else owns and deletes (a render texture's Texture2D).
    static std::unique_ptr<FrameBuffer> attach(GLuint colorTexture, int width, int height,
                                               std::string* error = nullptr);
    ~FrameBuffer();
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    GLuint name() const { return fbo_; }
    GLuint colorTexture() const { return color_; }

    // All of it as a drawing target, one point per pixel.
    RenderTarget target() const {
        return RenderTarget{
            fbo_, 0, 0, width_, height_, static_cast<float>(width_), static_cast<float>(height_), color_};
    }
    // Binds it for drawing and sets the viewport to all of it.
    void bind() const;
    // RGBA, premultiplied as stored, the top row first.
    std::vector<std::uint8_t> readPixels() const;

private:
    FrameBuffer() = default;
    bool init(std::string* error);

    int width_ = 0;
    int height_ = 0;
    GLuint fbo_ = 0;
    GLuint color_ = 0;
    bool ownsColor_ = false;
};

// Reads a rectangle of the bound framebuffer as RGBA, the top row first.
std::vector<std::uint8_t> readPixelsTopFirst(int x, int y, int width, int height);

} // namespace eng
