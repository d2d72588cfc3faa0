#pragma once
// The base of the game's application object. The host calls the hooks: initGLContextAttrs before it
// makes the GL context, applicationDidFinishLaunching once the engine is up, and the two background
// hooks when the app leaves and regains the screen.
#include "engine/core/GLContextAttrs.h"

namespace eng {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The shared instance: the application made last. A newer one may be made before the old one is
    // destroyed; the old one's destruction then leaves the newer one in place.
    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    // Return false to stop the launch.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    void setGLContextAttrs(const GLContextAttrs& attrs) { glContextAttrs_ = attrs; }
    const GLContextAttrs& getGLContextAttrs() const { return glContextAttrs_; }

private:
    GLContextAttrs glContextAttrs_;
};

} // namespace eng
