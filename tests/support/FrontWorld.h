#pragma once
// The front screens' test world: the shell's headless world (which starts from fresh globals) and small
// helpers to reach nodes and tap them.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/DirectorRendering.h"
#include "engine/host/HeadlessGL.h"
#include "engine/host/ScreenShot.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "game/shell/navigation/RunningLayer.h"
#include "game/shell/state/Globals.h"
#include "support/ScriptedPlayer.h"
#include "support/ShellWorld.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace front_test {

// The desktop activity of a device without a connection.
inline DesktopActivity::Options offline() {
    DesktopActivity::Options o;
    o.offline = true;
    return o;
}

// Also a surface for the scripted player: one finger, frames of the player's length.
class FrontWorld : public shell_test::ShellWorld, public veil_test::PlayerSurface {
public:
    explicit FrontWorld(int width = 768, int height = 1024, DesktopActivity::Options activity = {})
        : ShellWorld(width, height, activity) {}

    // Runs frames until the game time has reached t seconds after the first frame of the test.
    void until(float t) {
        while (eng::Director::getInstance()->getTotalTime() + 1e-4 < t)
            frames(1);
    }
    float now() const { return static_cast<float>(eng::Director::getInstance()->getTotalTime()); }

    // The centre of a node's box, in world space.
    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Rect box = node->getBoundingBox();
        const eng::Vec2 local(box.getMidX(), box.getMidY());
        return node->getParent() ? node->getParent()->convertToWorldSpace(local) : local;
    }
    void tapOn(const eng::Node* node) { tap(centreOf(node)); }

    int count(const std::string& effect) const {
        const auto played = effectsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), effect));
    }
    int calls(const std::string& method) const {
        const auto names = activity().callNames();
        return static_cast<int>(std::count(names.begin(), names.end(), method));
    }
    std::string topClass() const { return nodeClassName(topLayer()); }

    void touchDown(eng::Vec2 p) override { input().touchBegan(1, p.x, viewY(p)); }
    void touchMove(eng::Vec2 p) override { input().touchMoved(1, p.x, viewY(p)); }
    void touchUp(eng::Vec2 p) override { input().touchEnded(1, p.x, viewY(p)); }
    void frame(float dt) override { eng::Director::getInstance()->mainLoop(dt); }

private:
    static eng::InputRouter& input() { return *eng::Director::getInstance()->getInputRouter(); }
    static float viewY(const eng::Vec2& p) {
        return eng::Director::getInstance()->getVisibleSize().height - p.y;
    }
};

// A GL screen the director draws into every frame (headless, Mesa), for the tests that render or save
// pictures. Make it after the world; it lets go of every texture before its context goes.
class ScreenGL {
public:
    ScreenGL(int width, int height) {
        std::string error;
        gl_ = eng::HeadlessGL::create(width, height, &error);
        if (!gl_) return;
        renderer_ = std::make_unique<eng::Renderer>();
        target_ = eng::RenderTarget{gl_->screen().name(), 0, 0, width, height, float(width), float(height)};
        eng::connectDirectorToRenderer(*renderer_, target_);
    }
    ~ScreenGL() {
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::current().drain();
        eng::TextureCache::getInstance().removeAllTextures();
        renderer_.reset();
        gl_.reset();
    }
    ScreenGL(const ScreenGL&) = delete;
    ScreenGL& operator=(const ScreenGL&) = delete;
    bool ready() const { return gl_ != nullptr; }
    // Long plays on large screens: frames are drawn only for the screenshots.
    void drawOnlyForShots() {
        drawOnlyForShots_ = true;
        eng::Director::getInstance()->setDrawHook([](eng::Scene*) {});
    }
    // The last frame as a player saw it, kept under build/test-shots for a person to look at; empty when
    // it was written.
    std::string shot(const std::string& name) const {
        const std::string folder = std::string(VEIL_BINARY_DIR) + "/test-shots";
        std::filesystem::create_directories(folder);
        return save(folder + "/" + name);
    }
    // The last frame saved at the path; empty when it was written.
    std::string save(const std::string& path) const {
        if (!gl_) return "no screen";
        if (drawOnlyForShots_) draw();
        return eng::saveScreenShot(gl_->screen(), path);
    }

private:
    void draw() const {
        renderer_->beginFrame(target_);
        renderer_->clear(0, 0, 0, 1);
        if (eng::Scene* running = eng::Director::getInstance()->getRunningScene())
            running->visit(*renderer_, eng::AffineTransform::IDENTITY);
        renderer_->endFrame();
    }

    std::unique_ptr<eng::HeadlessGL> gl_;
    std::unique_ptr<eng::Renderer> renderer_;
    eng::RenderTarget target_;
    bool drawOnlyForShots_ = false;
};

} // namespace front_test
