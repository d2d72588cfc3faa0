// The hair spa's fixed tables with the real asset sizes: the scissor path's timing, and a tray whose
// boxes never reach over the Next panel or the towel's resting place, so one touch can never both
// pick a tool and change the phase or take the towel.
#include "game/levels/spa/HairSpaTables.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "game/levels/common/LevelScale.h"

#include <gtest/gtest.h>

namespace {

using namespace hair_spa;

TEST(HairSpaTables, ScissorPathHidesEachPieceAtItsTimeAndLasts17Seconds) {
    // (time at which the piece is hidden) for pieces 1..3.
    const float expected[kCutPieceCount + 1] = {0, 5, 11, 17};
    float t = 0;
    int nextPiece = 1;
    DesignPoint from = kScissorTurnPoints[1];
    for (const ScissorSegment& s : kScissorPath) {
        EXPECT_FALSE(s.to.x == from.x && s.to.y == from.y);
        t += s.seconds;
        if (s.hidesPiece) {
            EXPECT_EQ(s.hidesPiece, nextPiece);
            EXPECT_FLOAT_EQ(t, expected[nextPiece]);
            ++nextPiece;
        } else {
            EXPECT_LE(s.turnSeconds, s.seconds) << "a turn ends within its move";
        }
        from = s.to;
    }
    EXPECT_EQ(nextPiece, kCutPieceCount + 1);
    EXPECT_FLOAT_EQ(t, 17.0f);
}

TEST(HairSpaTables, OnlyTheMagnifierIsInViewAtCreationAndNoToolIsPickable) {
    for (int n = 1; n <= kToolCount; ++n) {
        EXPECT_NE(kTools[n].opacity, kPickable) << n;
        EXPECT_EQ(kTools[n].scale > 0, n == kMagnifier) << n;
    }
    // Every tool comes in with exactly one phase.
    int seen[kToolCount + 1] = {};
    for (const PhaseTools& p : kPhaseTools) {
        ++seen[p.first];
        if (p.second) ++seen[p.second];
    }
    for (int n = 1; n <= kToolCount; ++n)
        EXPECT_EQ(seen[n], 1) << n;
}

struct Screen {
    float width, height;
};

class HairSpaLayout : public testing::TestWithParam<Screen> {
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

TEST_P(HairSpaLayout, ToolBoxesStayClearOfTheNextPanelAndTheTowel) {
    const LevelScale s = LevelScale::forVisibleSize({GetParam().width, GetParam().height}, kAnchorK);
    const eng::Rect panel = boxOf("panel_next.png", s.onLayer(715, 100), s.minscale);
    const eng::Rect towel = boxOf("towel.png", s.modelAnchored(670, 635), s.minscale);
    for (int n = 1; n <= kToolCount; ++n) {
        const eng::Rect box = boxOf(kTools[n].image, s.onLayer(kTools[n].tray), s.minscale);
        EXPECT_FALSE(box.intersectsRect(panel)) << "tool " << n << " " << kTools[n].image;
        EXPECT_FALSE(box.intersectsRect(towel)) << "tool " << n << " " << kTools[n].image;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HairSpaLayout, testing::Values(Screen{768, 1024}, Screen{1080, 1920}));

} // namespace
