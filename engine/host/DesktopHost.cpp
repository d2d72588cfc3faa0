/*
 * Runs the application in a desktop window: it prepares the options and script, opens the window,
 * launches a session and loops until the session finishes or the script stops it. Each pass
 * handles the waiting input, draws one frame into the window's screen, presents it and sleeps for
 * what remains of the animation interval. The result is 2 when preparation fails and 1 when the
 * window or the launch fails.
 */
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/host/DesktopInput.h"
#include "engine/host/DesktopWindow.h"
#include "engine/host/HostSession.h"
#include "engine/host/Hosts.h"

#include <algorithm>

namespace eng {
namespace {

// After a stall (a breakpoint, a suspended laptop) the game goes on from where it was instead of
// jumping every running action to its end.
constexpr double kLongestFrame = 0.25;

double now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
}

} // namespace

int runDesktop(const HostOptions& options, Application& app) {
    std::unique_ptr<ScriptSource> script;
    if (!prepareHost(options, script)) return 2;
    std::string error;
    // Has to come before the window is created, since the attributes read next decide its context.
    app.initGLContextAttrs();
    const GLContextAttrs& a = app.getGLContextAttrs();
    const GLContextBits bits{a.redBits,   a.greenBits,   a.blueBits,          a.alphaBits,
                             a.depthBits, a.stencilBits, a.multisamplingCount};
    auto window = DesktopWindow::create(options.title, options.width, options.height, bits, error);
    if (!window) {
        reportHostError(error + " (try --headless)");
        return 1;
    }
    int status = 0;
    {
        HostSession session(app, window->screen(), true);
        // The input starts out with the device's size; the real window may have been made smaller
        // to fit the display, so its size is passed on below before any event is handled.
        DesktopInput input(session, options.width, options.height);
        int w = 0, h = 0;
        window->windowSize(w, h);
        input.setWindowSize(w, h);
        if (!session.launch(error)) {
            reportHostError(error);
            return 1;
        }
        std::unique_ptr<ScriptRunner> runner;
        if (script) runner = std::make_unique<ScriptRunner>(*script, session, options.shotsDir);
        double last = now();
        while (!session.finished()) {
            SDL_Event event;
            while (SDL_PollEvent(&event))
                input.handle(event);
            // An event just handled may have ended the session, and then no further frame is run.
            if (session.finished()) break;
            const double start = now();
            // Measured from frame start to frame start, so the sleep is included. A stall of 3
            // seconds counts as 0.25.
            const double dt = std::min(start - last, kLongestFrame);
            last = start;
            window->bindScreen();
            session.frame(static_cast<float>(dt));
            window->present();
            if (!scriptGoesOn(runner.get(), dt, false, status)) break;
            const double interval = std::max(0.001f, Director::getInstance()->getAnimationInterval());
            // With an interval of 0.016 and 0.004 spent on the frame, 0.012 is left to sleep. A
            // frame that overran its interval is followed at once by the next.
            const double left = start + interval - now();
            if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000));
        }
    }
    return status;
}

} // namespace eng
