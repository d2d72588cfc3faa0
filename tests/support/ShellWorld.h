#pragma once
// A headless world for the shell's tests: a clean director at a device size, the build's assets, a fresh
// writable folder with its settings store, the recording audio, message box and URL opener, and the
// desktop activity. Time moves in fixed frames.
#include "engine/core/Director.h"
#include "engine/event/InputRouter.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/platform/audio/RecordingAudio.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/platform/mainthread/MainThread.h"
#include "engine/platform/messagebox/MessageBox.h"
#include "engine/platform/messagebox/RecordingMessageBox.h"
#include "engine/platform/settings/UserDefault.h"
#include "engine/platform/url/UrlOpener.h"
#include "engine/render/ImageCodecs.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "game/shell/desktop/DesktopActivity.h"
#include "game/shell/launch/AppDelegate.h"
#include "game/shell/launch/ScreenFactories.h"
#include "game/shell/navigation/RunningLayer.h"
#include "game/shell/state/Globals.h"
#include "tests/support/RecordedAudio.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace veil_test {

// A plain square picture of the given side, written as PNG.
inline void writePicture(const std::filesystem::path& file, int side) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side * side * 4), 200);
    std::vector<std::uint8_t> png;
    std::string error;
    ASSERT_TRUE(eng::codec::encodePNG(side, side, rgba.data(), png, error)) << error;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

class ShellWorld {
public:
    explicit ShellWorld(int width = 768, int height = 1024, DesktopActivity::Options activity = {}) {
        // Outside a test (the benchmarks) the folder is the process's own.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name =
            info ? std::string(info->test_suite_name()) + "-" + info->name() : std::string("run");
        dir_ =
            std::filesystem::temp_directory_path() / ("veil-shell-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "assets");
        std::filesystem::create_directories(dir_ / "data");

        // The build's generated assets, then a folder of the test's own.
        auto* files = eng::FileUtils::getInstance();
        files->setSearchPaths({VEIL_BINARY_DIR "/assets", (dir_ / "assets").string()});
        files->setWritablePath((dir_ / "data").string());
        eng::UserDefault::destroyInstance();

        // A fresh run: earlier cases in this process leave the globals and the director behind.
        // Navigation reaches the screens through the factories the launch gives it.
        registerScreenFactories();
        resetGlobals();
        auto* director = eng::Director::getInstance();
        director->reset();
        director->setVisibleSize(eng::Size(static_cast<float>(width), static_cast<float>(height)));
        eng::MainThread::bind(director->getTaskQueue());
        // What the hosts connect: the director's purge empties the texture cache of unused textures.
        director->setPurgeTexturesHook([] { eng::TextureCache::getInstance().removeUnusedTextures(); });
        eng::AudioEngine::end();
        veil_test::recordAudioWithGameTime();
        auto boxes = std::make_unique<eng::RecordingMessageBox>();
        boxes_ = boxes.get();
        eng::MessageBoxBackend::setInstance(std::move(boxes));
        auto urls = std::make_unique<eng::RecordingUrlOpener>();
        urls_ = urls.get();
        eng::UrlOpener::setInstance(std::move(urls));
        activity_ = DesktopActivity::install(activity);

        // The launch's factors, without the launch.
        scaleX = width / 768.0f;
        scaleY = height / 1024.0f;
        minscale = scaleX > scaleY ? scaleY : scaleX;
        eng::UserDefault::getInstance()->setBoolForKey("isSound", true);
    }

    ~ShellWorld() {
        gameShutdown();
        DesktopActivity::uninstall();
        eng::Director::getInstance()->reset();
        // Lets go of the textures the globals hold while their screen is still there.
        resetGlobals();
        eng::TextureCache::getInstance().removeUnusedTextures();
        eng::MainThread::bind(nullptr);
        eng::AudioEngine::end();
        eng::UserDefault::destroyInstance();
        std::filesystem::remove_all(dir_);
    }

    ShellWorld(const ShellWorld&) = delete;
    ShellWorld& operator=(const ShellWorld&) = delete;

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            eng::Director::getInstance()->mainLoop(1.0f / 60);
    }
    void advance(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }

    // Shows the scene at once (as the first one, or in place of the running one) and lets it enter.
    void start(eng::Scene* scene) {
        auto* director = eng::Director::getInstance();
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        frames(1);
    }

    eng::Node* topLayer() const { return runningTopLayer(); }
    template <class T> T* top() const { return dynamic_cast<T*>(topLayer()); }

    // Touch and key input in engine coordinates (origin lower left).
    void tap(const eng::Vec2& at) {
        auto* input = eng::Director::getInstance()->getInputRouter();
        const float viewY = eng::Director::getInstance()->getVisibleSize().height - at.y;
        input->touchBegan(1, at.x, viewY);
        frames(1);
        input->touchEnded(1, at.x, viewY);
        frames(1);
    }
    void backKey() {
        eng::Director::getInstance()->getInputRouter()->keyReleased(eng::KeyCode::KEY_BACK);
        frames(1);
    }

    eng::RecordingAudio& audio() const { return veil_test::recordedAudio(); }
    std::vector<std::string> effectsPlayed() const { return veil_test::playedEffects(); }
    DesktopActivity& activity() const { return *activity_; }
    eng::RecordingMessageBox& boxes() const { return *boxes_; }
    eng::RecordingUrlOpener& urls() const { return *urls_; }
    eng::UserDefault& settings() const { return *eng::UserDefault::getInstance(); }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
    DesktopActivity* activity_ = nullptr;
    eng::RecordingMessageBox* boxes_ = nullptr;
    eng::RecordingUrlOpener* urls_ = nullptr;
};

} // namespace veil_test
