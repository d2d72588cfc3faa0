// A face spa scene built from generated pictures and drawn by the engine on a 768 x 1024 headless screen:
// each picture shows where the game puts it, nothing the scene asks for is missing, and the screenshot is
// kept in the build folder to look at.
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/DirectorRendering.h"
#include "engine/host/HeadlessGL.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/platform/files/MissingAssets.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/assets/AssetFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace veil_test;

namespace {

struct Placed {
    const char* name;
    float x, y; // centre, design units, y up
    int z;
};

// The pixel at (x, y), y up, of a picture stored top row first.
std::array<int, 4> pixel(const std::vector<std::uint8_t>& rgba, int width, int height, int x, int y) {
    const std::uint8_t* p = &rgba[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void expectNear(const std::array<int, 4>& got, const std::array<int, 4>& want, const std::string& what) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(got[i], want[i], 3) << what << " channel " << i;
}

} // namespace

TEST(AssetScene, FaceSpaPicturesDrawWhereTheGamePutsThem) {
    std::string error;
    auto gl = eng::HeadlessGL::create(768, 1024, &error);
    ASSERT_TRUE(gl) << error;
    eng::Renderer renderer;
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    director->setVisibleSize(eng::Size(768, 1024));
    eng::connectDirectorToRenderer(renderer, gl->screen().target());
    eng::FileUtils* files = eng::FileUtils::getInstance();
    auto savedPaths = files->getSearchPaths();
    files->setSearchPaths({generatedAssetsDir()});
    {
        eng::MissingAssets missing(*files);
        const Placed layout[] = {
            {"spa_bg.png", 384, 512, 0},
            {"spa_model.png", 396, 504, 1},
            {"hair.png", 396, 504, 2},
            {"spa_table.png", 384, 149, 11},
            {"block_portraint.png", 384, 50, 11},
            {"soap_1.png", 153, 256, 12},
            {"soap_applier.png", 266, 200, 12},
            {"shower_2.png", 594, 269, 12},
            {"panel_next.png", 715, 200, 18},
            {"BT_Menu.png", 68, 970, 50},
        };
        eng::Scene* scene = eng::Scene::create();
        for (const Placed& p : layout) {
            eng::Sprite* sprite = eng::Sprite::create(p.name);
            ASSERT_NE(sprite, nullptr) << p.name;
            sprite->setPosition(eng::Vec2(p.x, p.y));
            scene->addChild(sprite, p.z);
        }
        director->runWithScene(scene);
        for (int i = 0; i < 2; ++i)
            director->mainLoop(1.f / 60.f);
        EXPECT_TRUE(missing.names().empty()) << missing.names().front();

        std::vector<std::uint8_t> shot = gl->readPixels();
        auto picture = [](const char* name) {
            eng::Image image;
            image.initWithFile(generatedAssetsDir() + "/" + name);
            return image;
        };
        eng::Image bg = picture("spa_bg.png"), model = picture("spa_model.png"),
                   soap = picture("soap_applier.png");
        // the wall above the bride's head is the background's own
        expectNear(pixel(shot, 768, 1024, 384, 1015), pixel(bg.getData(), 768, 1024, 384, 1015),
                   "background");
        // the middle of her face is the model's (it lies at model (376, 520), layer (396, 522))
        expectNear(pixel(shot, 768, 1024, 396, 522), pixel(model.getData(), 752, 1004, 376, 520), "face");
        // the soap sponge's handle, on the table, is the tool's
        int sx = 266 - soap.getWidth() / 2 + 100, sy = 200 - soap.getHeight() / 2 + 20;
        expectNear(pixel(shot, 768, 1024, sx, sy),
                   pixel(soap.getData(), soap.getWidth(), soap.getHeight(), 100, 20), "soap sponge");

        eng::Image out;
        ASSERT_TRUE(out.initWithRGBA(768, 1024, shot));
        std::filesystem::create_directories(std::string(VEIL_BINARY_DIR) + "/test-shots");
        EXPECT_TRUE(out.saveToFile(std::string(VEIL_BINARY_DIR) + "/test-shots/asset_scene_face_spa.png"));
    }
    director->reset();
    eng::TextureCache::getInstance().removeAllTextures();
    eng::AutoreleasePool::current().drain();
    files->setSearchPaths(savedPaths);
}
