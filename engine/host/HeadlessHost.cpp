/*
 * Runs an application without a window, from the options to the process's exit status. Refused
 * options or an unreadable script give 2, a failed context or launch gives 1, and otherwise the
 * script or a stop signal decides.
 */
#include "engine/core/Application.h"
#include "engine/host/HeadlessGL.h"
#include "engine/host/HostSession.h"
#include "engine/host/Hosts.h"
#include "engine/host/StopSignals.h"

namespace eng {

int runHeadless(const HostOptions& options, Application& app) {
    std::unique_ptr<ScriptSource> script;
    if (!prepareHost(options, script)) return 2;
    std::string error;
    app.initGLContextAttrs(); // an offscreen framebuffer has fixed bits; the call keeps the hook order
    auto gl = HeadlessGL::create(options.width, options.height, &error);
    if (!gl) {
        reportHostError(error);
        return 1;
    }
    // Stays 0 when the application ends by itself; a signal takes precedence, so SIGTERM (15)
    // returns 143.
    int status = 0;
    StopSignals stop;
    {
        // The inner scope ends the session while gl still exists, since its teardown releases GL
        // objects.
        HostSession session(app, gl->screen(), false);
        if (!session.launch(error)) {
            reportHostError(error);
            return 1;
        }
        std::unique_ptr<ScriptRunner> runner;
        if (script) runner = std::make_unique<ScriptRunner>(*script, session, options.shotsDir);
        constexpr float kStep = 1.0f / 60.0f;
        while (!session.finished() && !StopSignals::received()) {
            session.frame(kStep);
            if (!scriptGoesOn(runner.get(), kStep, true, status)) break;
        }
    }
    // Stopped by a signal: the shell's convention for the status.
    return StopSignals::received() ? 128 + StopSignals::received() : status;
}

} // namespace eng
