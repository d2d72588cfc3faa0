#pragma once
// A game screen for tests without a window (the game's scale globals set as at launch): a headless GL screen
// of a chosen size that the director draws every frame, the generated assets on the search path, the
// recording audio backend, a seeded random source, and fingers through the engine's input router (a
// PlayerSurface for the scripted player).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/event/InputRouter.h"
#include "engine/host/ScreenShot.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/scene/Scene.h"
#include "game/shell/launch/ScreenFactories.h"
#include "game/shell/state/Globals.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/RecordedAudio.h"
#include "tests/support/ScriptedPlayer.h"

namespace veil_test {

class HeadlessGame : public PlayerSurface {
public:
    HeadlessGame(int width, int height, std::uint32_t seed = 1)
        : width_(width), height_(height), screen_(width, height) {
        // A fresh run: earlier cases in this process leave the globals and the director behind.
        // Navigation reaches the screens through the factories the launch gives it.
        registerScreenFactories();
        resetGlobals();
        eng::Director* director = eng::Director::getInstance();
        director->reset();
        director->setVisibleSize(eng::Size(float(width), float(height)));
        eng::FileUtils::getInstance()->setSearchPaths({assetsFolder()});
        eng::AudioEngine::end();
        eng::random::seed(seed);
        // The factors the application computes at launch.
        scaleX = float(width) / 768.0f;
        scaleY = float(height) / 1024.0f;
        minscale = scaleX > scaleY ? scaleY : scaleX;
        screen_.drawEveryFrame(true); // the reset above dropped the director's hooks
    }
    ~HeadlessGame() override {
        eng::Director::getInstance()->reset();
        // Lets go of the textures the globals hold while their screen is still there.
        resetGlobals();
        eng::AudioEngine::end();
        // The screen goes next, with every texture.
    }

    static std::string assetsFolder() { return std::string(VEIL_BINARY_DIR) + "/assets"; }

    bool ready() const { return screen_.ready(); }
    const std::string& error() const { return screen_.error(); }
    int width() const { return width_; }
    int height() const { return height_; }

    void touchDown(eng::Vec2 p) override { input().touchBegan(finger_, p.x, float(height_) - p.y); }
    void touchMove(eng::Vec2 p) override { input().touchMoved(finger_, p.x, float(height_) - p.y); }
    void touchUp(eng::Vec2 p) override { input().touchEnded(finger_, p.x, float(height_) - p.y); }
    void touchCancel(eng::Vec2 p) { input().touchCancelled(finger_, p.x, float(height_) - p.y); }
    void frame(float dt) override { eng::Director::getInstance()->mainLoop(dt); }
    // Long plays may skip drawing the screen between screenshots (render textures still draw).
    void setDrawEveryFrame(bool on) { screen_.drawEveryFrame(on); }
    // Which finger the next touches use.
    void useFinger(int id) { finger_ = id; }

    static eng::InputRouter& input() { return *eng::Director::getInstance()->getInputRouter(); }

    // Long plays on large screens: frames are drawn only for the screenshots, which is what makes
    // most of a frame's time.
    void drawOnlyForShots() { setDrawEveryFrame(false); }

    // The screen as a player sees it, kept as a test artefact under the build folder.
    std::string shot(const std::string& name) const {
        const std::string folder = std::string(VEIL_BINARY_DIR) + "/test-shots";
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/" + name;
        if (!screen_.ready()) return "no screen";
        screen_.drawRunningScene();
        return eng::saveScreenShot(screen_.gl().screen(), path);
    }

    static eng::RecordingAudio& audio() { return recordedAudio(); }
    // Effects played (in order) since the last clear.
    static std::vector<std::string> effects() { return playedEffects(); }
    static int count(const std::string& file) {
        int n = 0;
        for (const std::string& played : effects())
            n += played == file;
        return n;
    }
    static int stopAllCount() {
        int n = 0;
        for (const auto& call : audio().calls())
            n += call.op == "stopAllEffects";
        return n;
    }

private:
    int width_, height_;
    int finger_ = 1;
    HeadlessScreen screen_;
};

} // namespace veil_test
