/*
 * Opens an SDL window with an OpenGL ES 2 context and shows in it a picture drawn at the device's
 * size. The application draws into screen_, an offscreen frame buffer; present() scales that onto
 * the window's own framebuffer and swaps. create() builds everything in stages and the destructor
 * undoes the stages that were reached, so an early return with an error needs no clean-up of its
 * own. SavedState brackets each composition, because the renderer shares the same context.
 */
#include "engine/host/DesktopWindow.h"

#include "engine/host/ViewFit.h"

#include <algorithm>

namespace eng {
namespace {

// The quad's corners arrive already in clip space, so no matrix is needed.
const char* kBlitVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
})";

// The screen shows colour only, like a phone's display.
const char* kBlitFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = vec4(texture2D(u_texture, v_texCoord).rgb, 1.0);
})";

// Returns 0 on failure, which GL never uses for a real shader, with the compiler's log (cut to fit
// 512 bytes) in error. The caller owns the shader returned.
GLuint compile(GLenum type, const char* source, std::string& error) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("window shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The GL state present() changes, put back afterwards so that the renderer's view of it stays true.
struct SavedState {
    GLint program, arrayBuffer, texture, activeTexture, framebuffer, viewport[4], attrib0, attrib1;
    GLboolean blend, scissor;
    SavedState() {
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        // Read before switching to unit 0, whose texture binding is the one compose() replaces.
        // The switch also leaves unit 0 active for compose().
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &attrib0);
        glGetVertexAttribiv(1, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &attrib1);
        blend = glIsEnabled(GL_BLEND);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
    }
    ~SavedState() {
        glUseProgram(static_cast<GLuint>(program));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
        // Unit 0 is still active here, so its texture goes back first and the renderer's active
        // unit is selected after that.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glActiveTexture(static_cast<GLenum>(activeTexture));
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        attrib0 ? glEnableVertexAttribArray(0) : glDisableVertexAttribArray(0);
        attrib1 ? glEnableVertexAttribArray(1) : glDisableVertexAttribArray(1);
        blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        scissor ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    }
};

} // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::create(const std::string& title, int deviceW, int deviceH,
                                                     const GLContextBits& bits, std::string& error) {
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display for a window (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    // With only an X display, ask for X11 straight away: SDL would otherwise try Wayland first and fall
    // back to a driver that shows nothing when X fails, hiding why.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // Owned from the start, so each return of nullptr below runs the destructor on what exists so
    // far.
    std::unique_ptr<DesktopWindow> w(new DesktopWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display for a window: ") + SDL_GetError();
        return nullptr;
    }
    // Set only after SDL has started, so the destructor never quits a subsystem that failed to
    // start.
    w->sdlStarted_ = true;
    // Without a display SDL falls back to drivers that show nothing; a window nobody sees is an error
    // unless someone asked for that driver by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display for a window (SDL found only its '" + driver + "' video driver)";
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must all be
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
    // A count of 4 asks for one multisample buffer with 4 samples; 0 turns both off.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, bits.multisampling > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, bits.multisampling);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // As large as the screen allows, never larger than the device; leave room for the title bar.
    SDL_Rect usable{0, 0, deviceW, deviceH};
    // The rectangle already holds the device's size, which serves if the query fails.
    SDL_GetDisplayUsableBounds(0, &usable);
    int width = deviceW, height = deviceH;
    // On a display with 1080 usable rows the window may take up to 1032. The lower bound of 1
    // keeps the height positive on a tiny display.
    fitWindowSize(deviceW, deviceH, usable.w, std::max(1, usable.h - 48), width, height);

    w->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL ES 2 context for the window: ") + SDL_GetError();
        return nullptr;
    }
    // Frames are paced by the application's animation interval, not by the display's refresh.
    SDL_GL_SetSwapInterval(0);
    // Needs the context, which SDL makes current as it creates it.
    w->screen_ = FrameBuffer::create(deviceW, deviceH, &error);
    if (!w->screen_ || !w->makeBlitProgram(error)) return nullptr;
    // Makes the offscreen screen the drawing target at once, so anything drawn before the first
    // frame lands there and not in the window.
    w->screen_->bind();
    return w;
}

// Runs for half-built windows too, hence the checks. The order is the reverse of creation: GL
// objects, context, window, SDL.
DesktopWindow::~DesktopWindow() {
    if (context_) {
        // GL deletes objects in the current context, so this one has to be current.
        SDL_GL_MakeCurrent(window_, context_);
        // Released by hand because members are destroyed only after this body, when the context
        // would already be gone.
        screen_.reset();
        if (program_) glDeleteProgram(program_);
        if (buffer_) glDeleteBuffers(1, &buffer_);
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // SDL_WasInit(0) returns the mask of all running subsystems, so SDL is shut down as a
        // whole only if nobody else still uses a part of it.
        if (SDL_WasInit(0) == 0) SDL_Quit(); // also ends SDL's D-Bus connection
    }
}

bool DesktopWindow::makeBlitProgram(std::string& error) {
    GLuint vertex = compile(GL_VERTEX_SHADER, kBlitVertex, error);
    // Compiled only if the vertex shader succeeded, so a fragment of 0 stands for the failure of
    // either one.
    GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, kBlitFragment, error) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return false;
    }
    // Kept in the member straight away, so the destructor deletes the program even if linking
    // fails.
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Locations take effect at link time, so they are bound before it. The numbers 0 and 1 are the
    // ones compose() and SavedState use.
    glBindAttribLocation(program_, 0, "a_position");
    glBindAttribLocation(program_, 1, "a_texCoord");
    glLinkProgram(program_);
    // The shaders stay attached, so GL frees them only when the program itself is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "window shader does not link";
        return false;
    }
    glGenBuffers(1, &buffer_);
    return true;
}

void DesktopWindow::windowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void DesktopWindow::present() {
    {
        SavedState saved;
        compose();
    }
    SDL_GL_SwapWindow(window_);
}

void DesktopWindow::compose() {
    int drawW = 1, drawH = 1;
    // The drawable is measured in pixels, which on a high-density display outnumber the points
    // that windowSize() reports; the viewport needs pixels.
    SDL_GL_GetDrawableSize(window_, &drawW, &drawH);
    const ViewFit fit = ViewFit::fit(screen_->width(), screen_->height(), drawW, drawH);
    // Turns pixels into clip space, from -1 to 1. For a screen 640 wide at scale 1 and offset 80
    // in a drawable of 800, left is 80 / 800 * 2 - 1 = -0.8 and right is 720 / 800 * 2 - 1 = 0.8.
    // Vertically the offset counts from the top, so it is subtracted from 1.
    const float left = fit.offsetX / drawW * 2 - 1;
    const float right = (fit.offsetX + screen_->width() * fit.scale) / drawW * 2 - 1;
    const float top = 1 - fit.offsetY / drawH * 2;
    const float bottom = 1 - (fit.offsetY + screen_->height() * fit.scale) / drawH * 2;
    // GL keeps the framebuffer's bottom row first, so texture v = 0 is the bottom of the screen.
    const GLfloat quad[] = {left, bottom, 0, 0, right, bottom, 1, 0, left, top, 0, 1, right, top, 1, 1};

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawW, drawH);
    glDisable(GL_BLEND);
    // The scissor box limits glClear too; left on, it could keep parts of the window from being
    // cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    // Paints the whole drawable black, which leaves black bars wherever the scaled screen does not
    // reach.
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);
    glBindTexture(GL_TEXTURE_2D, screen_->colorTexture());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // Each vertex is four floats, x, y, u, v: a stride of 16 bytes, with the texture coordinates
    // starting at byte 8.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat),
                          reinterpret_cast<const void*>(2 * sizeof(GLfloat)));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace eng
