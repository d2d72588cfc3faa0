#pragma once
// The spa levels' tray layout check with the real asset sizes: no tool box reaches over the Next panel
// or the towel's resting place, so one touch can never both pick a tool and change the phase or take
// the towel.
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "game/levels/common/LevelScale.h"

#include <gtest/gtest.h>

namespace veil_test {

struct LayoutScreen {
    float width, height;
};

class TrayLayoutTest : public testing::TestWithParam<LayoutScreen> {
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

    // Tools 1..N-1 of a level's table (slot 0 unused) on their trays against the panel on the layer
    // and the towel anchored on the model; `scaleOf(tool)` is the tool's tray scale times minscale.
    template <class Tool, int N, class ScaleOf>
    void expectToolsClearOfPanelAndTowel(float anchorK, DesignPoint panelOnLayer, DesignPoint towelOnModel,
                                         const Tool (&tools)[N], ScaleOf scaleOf) {
        const LevelScale s = LevelScale::forVisibleSize({GetParam().width, GetParam().height}, anchorK);
        const eng::Rect panel = boxOf("panel_next.png", s.onLayer(panelOnLayer), s.minscale);
        const eng::Rect towel = boxOf("towel.png", s.modelAnchored(towelOnModel), s.minscale);
        for (int n = 1; n < N; ++n) {
            const Tool& tool = tools[n];
            const eng::Rect box = boxOf(tool.image, s.onLayer(tool.tray), scaleOf(tool) * s.minscale);
            EXPECT_FALSE(box.intersectsRect(panel)) << "tool " << n << " " << tool.image;
            EXPECT_FALSE(box.intersectsRect(towel)) << "tool " << n << " " << tool.image;
        }
    }
};

} // namespace veil_test
