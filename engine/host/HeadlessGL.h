#pragma once

#include "engine/render/FrameBuffer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// An OpenGL ES context with no window and no display: EGL's surfaceless platform on Mesa's software
// rasteriser (llvmpipe), drawing into a framebuffer of the requested size. Tests and the headless host
// draw here and read the same pixels a window would show.
class HeadlessGL {
public:
    // Returns null and sets *error when no context can be made.
    static std::unique_ptr<HeadlessGL> create(int width, int height, std::string* error = nullptr);
    ~HeadlessGL();
    HeadlessGL(const HeadlessGL&) = delete;
    HeadlessGL& operator=(const HeadlessGL&) = delete;

    int width() const { return screen_->width(); }
    int height() const { return screen_->height(); }
    // The framebuffer that stands in for the screen.
    const FrameBuffer& screen() const { return *screen_; }

    // Makes the context current on this thread and binds the screen framebuffer.
    bool makeCurrent();
    // The screen's pixels as RGBA, the top row first.
    std::vector<std::uint8_t> readPixels() const { return screen_->readPixels(); }
    // The GL_RENDERER string, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string rendererName() const;

private:
    HeadlessGL() = default;

    void* display_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<FrameBuffer> screen_;
};

} // namespace eng
