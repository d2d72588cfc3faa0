#pragma once
// What the headless and desktop hosts share: an application running on the director, drawn into the
// host's screen framebuffer, fed with touches, the back key and the background hooks by the host and by
// the script runner.
#include "engine/host/HostEvents.h"
#include "engine/host/HostOptions.h"
#include "engine/host/ScriptRunner.h"
#include "engine/render/FrameBuffer.h"

#include <memory>
#include <string>

namespace eng {

class Application;
class Renderer;

class HostSession : public HostEvents, public ScriptActions {
public:
    // Needs the host's GL context current. The visible size is the screen framebuffer's. A desktop
    // session gets the platform's real sound, message boxes and link opener, a headless one their
    // recording stand-ins.
    HostSession(Application& app, const FrameBuffer& screen, bool desktop);
    ~HostSession() override;
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // The application's launch; false (with the reason) when it refuses to start.
    bool launch(std::string& error);
    // One frame of the director: tasks, scheduler, actions, scene changes, drawing into the screen.
    void frame(float dt);
    // The application ended itself, or the window was closed.
    bool finished() const;

    // HostEvents: points in the engine's space.
    void touchBegan(int id, float x, float y) override;
    void touchMoved(int id, float x, float y) override;
    void touchEnded(int id, float x, float y) override;
    void touchCancelled(int id, float x, float y) override;
    void backKey(bool pressed) override;
    void enterBackground() override;
    void enterForeground() override;
    void quitRequested() override { quit_ = true; }

    // ScriptActions: the script's finger has id 0.
    void touchDown(float x, float y) override { touchBegan(0, x, y); }
    void touchMove(float x, float y) override { touchMoved(0, x, y); }
    void touchUp(float x, float y) override { touchEnded(0, x, y); }
    void keyBack() override;
    std::string saveShot(const std::string& path) override;
    std::string writeTree(const std::string& path) override;
    std::string writeDump(const std::string& path) override;

private:
    Application& app_;
    const FrameBuffer& screen_;
    std::unique_ptr<Renderer> renderer_;
    bool quit_ = false;
    bool inBackground_ = false;
};

// Puts the command line's folders and seed into the engine's services; false (with the reason) for a
// value they refuse. The web service's base is the program's to apply (it is the game's setting).
bool applyHostOptions(const HostOptions& options, std::string& error);

// The options the running program was started with (the defaults before a host has started).
const HostOptions& hostOptions();

// What both hosts do first: the options applied and the script they name opened (null without one).
// False, after saying why, when the program must stop with status 2. A wait for standard input's next
// line gives up when a stop signal has come. SIGXFSZ is ignored from here on, so that a file-size limit
// fails a write instead of ending the process.
bool prepareHost(const HostOptions& options, std::unique_ptr<ScriptSource>& script);

// After each frame: the script's turn. False when the run is over, with the program's status set.
bool scriptGoesOn(ScriptRunner* runner, double dt, bool wait, int& status);

// "program: what" on standard error.
void reportHostError(const std::string& what);

} // namespace eng
