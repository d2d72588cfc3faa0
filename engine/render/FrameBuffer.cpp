/*
 * Wraps a GL framebuffer object around a colour texture, for drawing off screen and reading the
 * result back. create() makes its own texture and attach() takes one from the caller; both finish
 * in init(), which checks the size, builds the object and tests it for completeness. On failure
 * they return null, and the destructor of the half-built object releases whatever was made. A
 * current GL context is needed throughout, including at destruction.
 */
#include "engine/render/FrameBuffer.h"

#include "engine/render/Renderer.h"

#include <cstring>

namespace eng {

namespace {

GLuint makeColorTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // count as incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The null pointer allocates storage without filling it: the pixels are undefined until
    // something is cleared or drawn. The texture also stays bound on return.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

void fail(std::string* error, const std::string& why) {
    if (error) *error = why;
}

} // namespace

std::unique_ptr<FrameBuffer> FrameBuffer::create(int width, int height, std::string* error) {
    std::unique_ptr<FrameBuffer> fb(new FrameBuffer());
    fb->width_ = width;
    fb->height_ = height;
    fb->ownsColor_ = true;
    // A size of zero or less skips the texture and is left for init() to report.
    if (width > 0 && height > 0) fb->color_ = makeColorTexture(width, height);
    if (!fb->init(error)) return nullptr;
    return fb;
}

std::unique_ptr<FrameBuffer> FrameBuffer::attach(GLuint colorTexture, int width, int height,
                                                 std::string* error) {
    std::unique_ptr<FrameBuffer> fb(new FrameBuffer());
    fb->width_ = width;
    fb->height_ = height;
    // ownsColor_ is not set here as it is in create(); the destructor deletes the texture only
    // when that flag is true.
    fb->color_ = colorTexture;
    if (!fb->init(error)) return nullptr;
    return fb;
}

bool FrameBuffer::init(std::string* error) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    if (width_ <= 0 || height_ <= 0 || width_ > maxSize || height_ > maxSize) {
        fail(error, "framebuffer size " + std::to_string(width_) + "x" + std::to_string(height_) +
                        " is out of range (1.." + std::to_string(maxSize) + ")");
        return false;
    }
    if (color_ == 0) {
        fail(error, "framebuffer has no colour texture (is a GL context current?)");
        return false;
    }
    // The caller's framebuffer binding is saved and put back before the status is judged, so
    // success and failure both leave it as it was. The status itself must be read while the new
    // object is bound.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        fail(error, "framebuffer incomplete (GL status " + std::to_string(status) + ")");
        return false;
    }
    return true;
}

FrameBuffer::~FrameBuffer() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (ownsColor_ && color_) {
        // The name may come back for another texture: what the renderer knew of this one's alpha goes.
        if (Renderer* renderer = Renderer::current()) renderer->forgetTexture(color_);
        glDeleteTextures(1, &color_);
    }
}

// The viewport goes with the binding, as GL does not adjust it to the target. Neither is restored
// here; that is up to the caller.
void FrameBuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
}

std::vector<std::uint8_t> FrameBuffer::readPixels() const {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    auto pixels = readPixelsTopFirst(0, 0, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return pixels;
}

// Reads from whichever framebuffer is bound. x and y count from the bottom left corner as in GL;
// only the returned rows are turned over.
std::vector<std::uint8_t> readPixelsTopFirst(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(stride * static_cast<std::size_t>(height));
    // Rows must be packed without padding to match stride: under an alignment of 8, a row 3 pixels
    // wide (12 bytes) would take up 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL hands rows bottom first; files and tests want the top of the picture first.
    std::vector<std::uint8_t> row(stride);
    // Swaps rows from both ends towards the middle. With 5 rows, 0 and 4 change places, then 1 and
    // 3, and row 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = pixels.data() + stride * static_cast<std::size_t>(top);
        std::uint8_t* b = pixels.data() + stride * static_cast<std::size_t>(bottom);
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
    return pixels;
}

} // namespace eng
