#pragma once
// The one headless screen of the tests and benchmarks: a GL context without a window (Mesa) of a chosen
// size, a renderer on it, and the director drawing its running scene there every frame (or only for the
// screenshots). Make it after whatever resets the director, or call drawEveryFrame(true) again after a
// reset; it lets go of every texture before its context goes.
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/DirectorRendering.h"
#include "engine/host/HeadlessGL.h"
#include "engine/host/ScreenShot.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

#include <filesystem>
#include <memory>
#include <string>

namespace veil_test {

class HeadlessScreen {
public:
    HeadlessScreen(int width, int height) {
        gl_ = eng::HeadlessGL::create(width, height, &error_);
        if (!gl_) return;
        target_ = gl_->screen().target();
        makeRenderer();
    }
    ~HeadlessScreen() {
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::current().drain();
        eng::TextureCache::getInstance().removeAllTextures();
        renderer_.reset();
        gl_.reset();
    }
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    bool ready() const { return gl_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return gl_->width(); }
    int height() const { return gl_->height(); }
    eng::HeadlessGL& gl() const { return *gl_; }
    eng::Renderer& renderer() const { return *renderer_; }
    const eng::RenderTarget& target() const { return target_; }
    // The context without a renderer (nothing can go to the GPU), and a fresh renderer on it.
    void dropRenderer() { renderer_.reset(); }
    eng::Renderer& makeRenderer() {
        renderer_ = std::make_unique<eng::Renderer>();
        renderer_->setCountingStats(true); // the tests read the frames' counts
        drawEveryFrame(everyFrame_);
        return *renderer_;
    }

    // Off: the director draws nothing (long plays on large screens draw only for the screenshots; render
    // textures still draw into themselves). On: every frame is drawn.
    void drawEveryFrame(bool on) {
        if (!gl_) return;
        everyFrame_ = on;
        if (on)
            eng::connectDirectorToRenderer(*renderer_, target_);
        else
            eng::Director::getInstance()->setDrawHook([](eng::Scene*) {});
    }
    void drawOnlyForShots() { drawEveryFrame(false); }

    // A frame of `root` drawn now.
    void draw(eng::Node* root) const { eng::drawFrame(*renderer_, target_, root); }
    void drawRunningScene() const { draw(eng::Director::getInstance()->getRunningScene()); }

    // The screen as a player sees it, kept under build/test-shots for a person to look at; empty when
    // it was written.
    std::string shot(const std::string& name) const {
        const std::string folder = std::string(VEIL_BINARY_DIR) + "/test-shots";
        std::filesystem::create_directories(folder);
        return save(folder + "/" + name);
    }
    // The last frame saved at the path (drawn first when frames are not drawn); empty when it was written.
    std::string save(const std::string& path) const {
        if (!gl_) return "no screen";
        if (!everyFrame_) drawRunningScene();
        return eng::saveScreenShot(gl_->screen(), path);
    }

private:
    std::string error_;
    std::unique_ptr<eng::HeadlessGL> gl_;
    std::unique_ptr<eng::Renderer> renderer_;
    eng::RenderTarget target_;
    bool everyFrame_ = true;
};

} // namespace veil_test
