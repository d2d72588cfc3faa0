#include "engine/host/HostSession.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/DirectorRendering.h"
#include "engine/event/InputRouter.h"
#include "engine/host/SceneTree.h"
#include "engine/host/ScreenShot.h"
#include "engine/host/StateDump.h"
#include "engine/host/StopSignals.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace eng {
namespace {

// A function-local static is built on first use, so reading the options before a host has started
// yields the defaults.
HostOptions& currentOptions() {
    static HostOptions options;
    return options;
}

InputRouter& input() {
    return *Director::getInstance()->getInputRouter();
}

// The router takes view coordinates: origin top left, y down.
float viewY(float y) {
    // With a view height of 1024, a touch at y = 24 from the bottom becomes 1000 from the top.
    return input().getViewHeight() - y;
}

// An empty result means success, the convention the script actions share.
std::string writeText(const std::string& path, const std::string& text) {
    return FileUtils::writeFileAtomically(path, text.data(), text.size()) ? std::string()
                                                                          : "the write failed (see the log)";
}

// On a folder, read permission allows listing it and execute permission allows reaching the files
// inside. The error_code overload makes a missing path a plain false instead of an exception.
bool readableFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec) && ::access(path.c_str(), R_OK | X_OK) == 0;
}

// Empty when the folder exists (or could be made) and a file can be written in it.
std::string writableFolder(const std::string& path) {
    std::error_code ec;
    // An existing folder is no error here, and missing parents are created as well.
    std::filesystem::create_directories(path, ec);
    if (ec) return ec.message();
    if (!std::filesystem::is_directory(path, ec)) return "not a folder";
    // Really writing an empty file also catches what permission bits do not show, such as a
    // read-only mount. The probe is removed again, and a failure to remove it is not reported.
    const std::string probe = path + "/.veil-write-check";
    if (!FileUtils::writeFileAtomically(probe, "", 0)) return "no file can be written there";
    std::filesystem::remove(probe, ec);
    return {};
}

} // namespace

const HostOptions& hostOptions() {
    return currentOptions();
}

bool applyHostOptions(const HostOptions& options, std::string& error) {
    // Both folders are checked before any scene is built: a game that cannot read its pictures or keep
    // the player's progress says so at once instead of running on blank or forgetting everything.
    if (!readableFolder(options.assetsDir)) {
        error = "--assets '" + options.assetsDir + "' is not a readable folder";
        return false;
    }
    if (std::string why = writableFolder(options.dataDir); !why.empty()) {
        error = "--data '" + options.dataDir + "' cannot be written: " + why;
        return false;
    }
    currentOptions() = options;
    FileUtils* files = FileUtils::getInstance();
    files->setSearchPaths({options.assetsDir});
    files->setWritablePath(options.dataDir);
    if (options.seed) random::seed(*options.seed);
    return true;
}

void reportHostError(const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what.c_str());
}

bool prepareHost(const HostOptions& options, std::unique_ptr<ScriptSource>& script) {
    // Under a file-size limit a write past it would end the process at the first save; ignored, the
    // write fails with EFBIG and is logged like any failed save, and the file it replaces stays.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string error;
    if (applyHostOptions(options, error)) {
        if (options.script.empty()) return true;
        if (options.script == "-") {
            script = openScriptStream(std::cin, "stdin", [] { return StopSignals::received() != 0; });
            return true;
        }
        script = openScriptFile(options.script, error);
        if (script) return true;
    }
    reportHostError(error);
    return false;
}

// No runner means no script, so the run goes on until something else ends it. The status is
// written only when the script ends, whether it finished or failed; a failure also prints its
// message.
bool scriptGoesOn(ScriptRunner* runner, double dt, bool wait, int& status) {
    if (!runner) return true;
    const ScriptRunner::State state = runner->afterFrame(dt, wait);
    if (state == ScriptRunner::State::Running) return true;
    if (state == ScriptRunner::State::Failed) reportHostError(runner->message());
    status = runner->exitCode();
    return false;
}

HostSession::HostSession(Application& app, const FrameBuffer& screen, bool desktop)
    : app_(app), screen_(screen) {
    Director* director = Director::getInstance();
    installPlatformServices({director->getTaskQueue(), desktop,
                             [] { return Director::getInstance()->getTotalTime(); }, HttpSettings{}});
    director->setVisibleSize(Size(static_cast<float>(screen.width()), static_cast<float>(screen.height())));
    input().setViewHeight(static_cast<float>(screen.height()));
    renderer_ = std::make_unique<Renderer>();
    renderer_->setCountingStats(true); // the scene tree reports the last frame's draw calls and quads
    const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
    connectDirectorToRenderer(*renderer_,
                              RenderTarget{screen.name(), 0, 0, screen.width(), screen.height(), w, h});
}

HostSession::~HostSession() {
    // Everything that holds GL objects goes while the host's context is still current.
    Director::getInstance()->reset();
    // Objects waiting in the pool can still hold textures, so they are released before the cache
    // is emptied.
    AutoreleasePool::current().drain();
    TextureCache::getInstance().removeAllTextures();
    // Reset by hand because members are destroyed only after this body, which would put the
    // renderer after the services' shutdown.
    renderer_.reset();
    shutdownPlatformServices(); // saves the settings
}

bool HostSession::launch(std::string& error) {
    if (!app_.applicationDidFinishLaunching()) {
        error = "the application did not launch";
        return false;
    }
    return true;
}

void HostSession::frame(float dt) {
    Director::getInstance()->mainLoop(dt);
}

bool HostSession::finished() const {
    // Two independent ends: quitRequested sets the flag, while the director reports an end the
    // application asked for.
    return quit_ || Director::getInstance()->isEnding();
}

void HostSession::touchBegan(int id, float x, float y) {
    input().touchBegan(id, x, viewY(y));
}
void HostSession::touchMoved(int id, float x, float y) {
    input().touchMoved(id, x, viewY(y));
}
void HostSession::touchEnded(int id, float x, float y) {
    input().touchEnded(id, x, viewY(y));
}
void HostSession::touchCancelled(int id, float x, float y) {
    input().touchCancelled(id, x, viewY(y));
}

// Press and release are passed on separately, so a host can report a held key.
void HostSession::backKey(bool pressed) {
    if (pressed) {
        input().keyPressed(KeyCode::KEY_BACK);
    } else {
        input().keyReleased(KeyCode::KEY_BACK);
    }
}

// A script's key press is a full tap: both halves reach the router within one call, before another
// frame runs.
void HostSession::keyBack() {
    backKey(true);
    backKey(false);
}

// The two hooks alternate, as on a phone: a second background without a foreground is not sent again.
void HostSession::enterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    app_.applicationDidEnterBackground();
}

void HostSession::enterForeground() {
    // A session starts in the foreground, so a foreground event with no background before it is
    // dropped.
    if (!inBackground_) return;
    inBackground_ = false;
    app_.applicationWillEnterForeground();
}

std::string HostSession::saveShot(const std::string& path) {
    return saveScreenShot(screen_, path);
}

std::string HostSession::writeTree(const std::string& path) {
    const Director* director = Director::getInstance();
    // The draw counts come from the last frame drawn, whereas the tree is read from the scene as
    // it stands now. Calling this between frames keeps the two together.
    const FrameStats stats = renderer_->lastFrameStats();
    const TreeFrame frame{stats.drawCalls, stats.quads, director->getTotalFrames(), director->getTotalTime()};
    return writeText(path, writeSceneTree(director->getRunningScene(), frame));
}

std::string HostSession::writeDump(const std::string& path) {
    return writeText(path, writeStateDump());
}

} // namespace eng
