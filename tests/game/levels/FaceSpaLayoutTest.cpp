// The face spa's tray layout with the real asset sizes: no tool that can be pickable while the Next
// panel shows has a box over the panel or over the towel's resting place, so one touch can never both
// pick a tool and change the phase or take the towel.
#include "game/levels/spa/FaceSpaTables.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "game/levels/common/LevelScale.h"

#include <gtest/gtest.h>

namespace {

using namespace face_spa;

struct Screen {
    float width, height;
};

class FaceSpaLayout : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        eng::FileUtils::getInstance()->setSearchPaths({std::string(VEIL_BINARY_DIR) + "/assets"});
    }
    void TearDown() override {
        eng::AutoreleasePool::current().drain();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils::getInstance()->setSearchPaths({});
    }
    eng::Rect boxOf(const char* file, eng::Vec2 at, float scale) {
        eng::Sprite* sprite = eng::Sprite::create(file);
        EXPECT_NE(sprite, nullptr) << file;
        if (!sprite) return {};
        sprite->setPosition(at);
        sprite->setScale(scale);
        return sprite->getBoundingBox();
    }
};

TEST_P(FaceSpaLayout, ToolBoxesStayClearOfTheNextPanelAndTheTowel) {
    const LevelScale s = LevelScale::forVisibleSize({GetParam().width, GetParam().height}, kAnchorK);
    const eng::Rect panel = boxOf("panel_next.png", s.onLayer(715, 200), s.minscale);
    const eng::Rect towel = boxOf("towel.png", s.modelAnchored(670, 635), s.minscale);
    for (int n = 1; n <= kToolCount; ++n) {
        const TrayItem& tool = kTools[n];
        const eng::Rect box = boxOf(tool.image, s.onLayer(tool.tray), tool.scale * s.minscale);
        EXPECT_FALSE(box.intersectsRect(panel)) << "tool " << n << " " << tool.image;
        EXPECT_FALSE(box.intersectsRect(towel)) << "tool " << n << " " << tool.image;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FaceSpaLayout, testing::Values(Screen{768, 1024}, Screen{1080, 1920}));

} // namespace
