#pragma once
// The desktop's window: an SDL2 window with an OpenGL ES 2 context. The application draws into a
// framebuffer of the emulated device's size (the same pixels the headless host draws), which is shown
// scaled to fit the window.
#include "engine/render/FrameBuffer.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace eng {

// Bits of the GL context the application asks for before the window exists.
struct GLContextBits {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisampling = 0;
};

class DesktopWindow {
public:
    // Returns null and sets `error` when there is no display or no GLES 2 context.
    static std::unique_ptr<DesktopWindow> create(const std::string& title, int deviceW, int deviceH,
                                                 const GLContextBits& bits, std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // The framebuffer that stands in for the device's screen; bound for the application's drawing.
    const FrameBuffer& screen() const { return *screen_; }
    void bindScreen() const { screen_->bind(); }
    // The window's size in points, which is what mouse positions are measured in.
    void windowSize(int& width, int& height) const;
    // Shows the screen framebuffer scaled into the window and swaps.
    void present();
    // The first half of present: draws the screen into the window's back buffer and leaves it bound
    // (present puts the GL state back afterwards).
    void compose();
    SDL_Window* sdlWindow() const { return window_; }

private:
    DesktopWindow() = default;
    bool makeBlitProgram(std::string& error);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<FrameBuffer> screen_;
    GLuint program_ = 0;
    GLuint buffer_ = 0;
    bool sdlStarted_ = false;
};

} // namespace eng
