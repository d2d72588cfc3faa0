/*
 * Builds an OpenGL ES 2 context that has no surface and hands out a framebuffer object as its
 * screen. Creation runs from the shared EGL display through config and context to the framebuffer,
 * and a failing step yields null plus a reason in the caller's optional string. The display sits
 * in a function-local static and outlasts the instances, while each instance owns its context and
 * framebuffer and releases both in its destructor.
 */
#include "engine/host/HeadlessGL.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>

namespace eng {

namespace {

// eglGetError reports on the thread's latest EGL call and clears the code, so this has to run
// straight after the failing call. A failed allocation, for instance, ends in "failed (EGL error
// 0x3003)".
std::string eglErrorText(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

bool fail(std::string* error, const std::string& why) {
    if (error) *error = "headless GL: " + why;
    return false;
}

// One EGL display per process: eglInitialize counts nothing, so it is initialised once and kept.
EGLDisplay surfacelessDisplay(std::string* error) {
    static EGLDisplay display = EGL_NO_DISPLAY;
    // Only a successful initialisation is stored, so a call after a failure goes through the steps
    // again.
    if (display != EGL_NO_DISPLAY) return display;
    // Same pixels on every machine: Mesa's software rasteriser even where a GPU is present.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // Asked without a display, EGL lists its client extensions, or returns null where it does not
    // support that query.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!extensions || std::string(extensions).find("EGL_MESA_platform_surfaceless") == std::string::npos) {
        fail(error, "EGL_MESA_platform_surfaceless is missing (install libegl-mesa0 and libgl1-mesa-dri)");
        return EGL_NO_DISPLAY;
    }
    EGLDisplay candidate = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (candidate == EGL_NO_DISPLAY) {
        fail(error, eglErrorText("eglGetPlatformDisplay"));
        return EGL_NO_DISPLAY;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(candidate, &major, &minor)) {
        fail(error, eglErrorText("eglInitialize"));
        return EGL_NO_DISPLAY;
    }
    display = candidate;
    return display;
}

} // namespace

std::unique_ptr<HeadlessGL> HeadlessGL::create(int width, int height, std::string* error) {
    EGLDisplay display = surfacelessDisplay(error);
    if (display == EGL_NO_DISPLAY) return nullptr;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        fail(error, eglErrorText("eglBindAPI"));
        return nullptr;
    }
    // Left out, the surface type would default to window, which a platform without windows need
    // not offer.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call also succeeds when nothing matches, so the count has to be checked too.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) {
        fail(error, "no EGL config renders OpenGL ES 2");
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        fail(error, eglErrorText("eglCreateContext"));
        return nullptr;
    }
    // The object takes over the context before the remaining steps, so their early returns destroy
    // it through the destructor.
    std::unique_ptr<HeadlessGL> gl(new HeadlessGL());
    gl->display_ = display;
    gl->context_ = context;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        fail(error, eglErrorText("eglMakeCurrent (surfaceless)"));
        return nullptr;
    }
    std::string why;
    gl->screen_ = FrameBuffer::create(width, height, &why);
    if (!gl->screen_) {
        fail(error, why);
        return nullptr;
    }
    gl->screen_->bind();
    return gl;
}

HeadlessGL::~HeadlessGL() {
    auto display = static_cast<EGLDisplay>(display_);
    auto context = static_cast<EGLContext>(context_);
    if (context != EGL_NO_CONTEXT) {
        // Deleting the framebuffer's GL objects needs this context current, and another one may be
        // by now. It is then released first, because EGL puts off destroying a context that is
        // still current.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
        screen_.reset();
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }
}

bool HeadlessGL::makeCurrent() {
    if (!eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE,
                        static_cast<EGLContext>(context_)))
        return false;
    screen_->bind();
    return true;
}

std::string HeadlessGL::rendererName() const {
    // glGetString gives null when no context is current, and a std::string must not be built from
    // null.
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

} // namespace eng
