#pragma once
// A running scene drawn by the director on a 64 x 64 headless screen each frame, with a fresh folder of
// resource files searched first, and the engine log captured.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/DirectorRendering.h"
#include "engine/event/InputRouter.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

#include "tests/engine/render/PictureFiles.h"

#include <memory>

namespace veil_test {

inline constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
inline constexpr Pixel kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

class SceneOnScreen : public PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        director()->reset();
        director()->setVisibleSize(eng::Size(kWidth, kHeight));
        eng::connectDirectorToRenderer(*renderer, screen);
        savedSearchPaths = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->setSearchPaths({dir.path()});
        logs = std::make_unique<eng::LogCapture>();
        scene = eng::Scene::create();
        director()->runWithScene(scene);
        frames(1);
    }
    void TearDown() override {
        director()->reset();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::AutoreleasePool::current().drain();
        eng::FileUtils::getInstance()->setSearchPaths(savedSearchPaths);
        logs.reset();
        PixelTest::TearDown();
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::InputRouter& input() { return *director()->getInputRouter(); }
    // Frames of 1/60 s, each drawn.
    static void frames(int n) {
        for (int i = 0; i < n; ++i)
            director()->mainLoop(1.f / 60.f);
    }
    // Engine coordinates in; the input router takes the view's (y down).
    void press(float x, float y) { input().touchBegan(1, x, kHeight - y); }
    void move(float x, float y) { input().touchMoved(1, x, kHeight - y); }
    void release(float x, float y) { input().touchEnded(1, x, kHeight - y); }

    // A copy of a fixture file in the resource folder.
    void copyFixture(const std::string& fixture, const std::string& name) {
        std::filesystem::copy_file(std::string(VEIL_SOURCE_DIR) + "/tests/fixtures/" + fixture,
                                   dir.file(name), std::filesystem::copy_options::overwrite_existing);
    }
    void writeFile(const std::string& name, const std::string& text) {
        ASSERT_TRUE(eng::FileUtils::writeFileAtomically(dir.file(name), text.data(), text.size()));
    }
    bool logged(const std::string& part) const {
        for (const std::string& line : logs->texts())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    TempFolder dir;
    eng::Scene* scene = nullptr;
    std::unique_ptr<eng::LogCapture> logs;
    std::vector<std::string> savedSearchPaths;
};

} // namespace veil_test
