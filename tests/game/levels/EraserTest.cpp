// The eraser on the headless context: real pixels erased by stamps, checkpoints counted once.
#include "game/levels/common/Eraser.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/PictureFiles.h"

#include <vector>

namespace {

using veil_test::Pixel;

constexpr int kSize = 64;

class EraserTest : public veil_test::PixelTest {
protected:
    void SetUp() override {
        veil_test::PixelTest::SetUp();
        eng::FileUtils::getInstance()->setSearchPaths({dir.path()});
        level = eng::Layer::create();
        level->retain();
        // The current look: an opaque red square over the whole screen.
        look = eng::Sprite::create(
            veil_test::writeSolidPicture(dir, "look.png", kSize, kSize, {255, 0, 0, 255}));
        look->setPosition(kSize / 2.0f, kSize / 2.0f);
        level->addChild(look, 0);
        eraser.createCanvas(level, {float(kSize), float(kSize)});
        brushFile = veil_test::writeSolidPicture(dir, "brush.png", 8, 8, {255, 255, 255, 255});
        veil_test::writeSolidPicture(dir, "detectSpr_img.png", 4, 4, {0, 0, 255, 255});
    }
    void TearDown() override {
        level->release();
        eng::AutoreleasePool::current().drain();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils::getInstance()->setSearchPaths({});
        veil_test::PixelTest::TearDown();
    }
    int alphaAt(int x, int y) {
        eng::Image image;
        EXPECT_TRUE(eraser.canvas()->readImage(image));
        return veil_test::pixelAt(image.getData(), kSize, kSize, x, y)[3];
    }
    // Checkpoints on a 64 x 64 screen: the design space scaled by 1/12 (the model line at K = 504).
    LevelScale scale() const { return LevelScale::forVisibleSize({64, 64 * 1024.0f / 768}, 504); }

    veil_test::TempFolder dir;
    eng::Layer* level = nullptr;
    eng::Sprite* look = nullptr;
    std::string brushFile;
    Eraser eraser;
};

TEST_F(EraserTest, BrushesStartParkedBelowEverythingWithTheErasingBlend) {
    eng::Sprite* brush = eraser.addBrush(level, brushFile.c_str(), 1.0f);
    EXPECT_EQ(brush->getPosition(), eng::Vec2(100000, 100000));
    EXPECT_EQ(brush->getLocalZOrder(), -50);
    EXPECT_EQ(brush->getBlendFunc(), (eng::BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA}));
    EXPECT_FALSE(eraser.canvas()->isVisible());
    EXPECT_EQ(eraser.canvas()->getLocalZOrder(), 10);
    EXPECT_EQ(eraser.canvas()->getPosition(), eng::Vec2(32, 32));
}

TEST_F(EraserTest, SnapshotIsOpaqueAndStampsEraseRealTexels) {
    eng::Sprite* brush = eraser.addBrush(level, brushFile.c_str(), 1.0f);
    eraser.snapshot({look});
    EXPECT_TRUE(eraser.canvas()->isVisible());
    EXPECT_EQ(alphaAt(20, 20), 255);

    brush->setPosition(20, 20); // covers 16..23
    eraser.stamp(brush);
    EXPECT_EQ(alphaAt(16, 16), 0);
    EXPECT_EQ(alphaAt(23, 23), 0);
    EXPECT_EQ(alphaAt(24, 20), 255);
    EXPECT_EQ(alphaAt(50, 50), 255);
}

TEST_F(EraserTest, FastSwipeLeavesGapsButCountsEveryCheckpointItMet) {
    eng::Sprite* brush = eraser.addBrush(level, brushFile.c_str(), 1.0f);
    eraser.createCheckpoints(level, 5, 1.0f);
    // Five 4 x 4 checkpoints along a line; the 8 x 8 brush at x = 8 meets the first two, at 40 the last two.
    const float xs[] = {8, 11, 24, 37, 40};
    for (int k = 1; k <= 5; ++k)
        eraser.checkpoint(k)->setPosition(xs[k - 1], 20);
    eraser.snapshot({look});

    std::vector<int> counted;
    // A swipe with one move event at x = 8 and the next at x = 40: nothing is drawn in between.
    for (float x : {8.0f, 40.0f}) {
        brush->setPosition(x, 20);
        eraser.stamp(brush);
        eraser.markCheckpoints(brush->getBoundingBox(), [&](int k) { counted.push_back(k); });
    }
    EXPECT_EQ(counted, (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(eraser.checkpoint(3)->getTag(), eng::Node::INVALID_TAG);
    EXPECT_EQ(alphaAt(8, 20), 0);
    EXPECT_EQ(alphaAt(24, 20), 255); // the gap keeps its snapshot
    EXPECT_EQ(alphaAt(40, 20), 0);

    // Done checkpoints still meet the brush (for the painting sound) but never count again.
    brush->setPosition(8, 20);
    EXPECT_TRUE(eraser.meetsAnyCheckpoint(brush->getBoundingBox()));
    EXPECT_EQ(eraser.markCheckpoints(brush->getBoundingBox(), [&](int k) { counted.push_back(k); }), 0);
    EXPECT_EQ(counted.size(), 4u);
    brush->setPosition(100000, 100000);
    EXPECT_FALSE(eraser.meetsAnyCheckpoint(brush->getBoundingBox()));
}

TEST_F(EraserTest, CompletionWithUnerasedTexelsClearsTheWholeTexture) {
    eng::Sprite* brush = eraser.addBrush(level, brushFile.c_str(), 1.0f);
    eraser.snapshot({look});
    brush->setPosition(20, 20);
    eraser.stamp(brush);
    eraser.clearTransparent();
    for (auto [x, y] : {std::pair{0, 0}, {20, 20}, {50, 50}, {63, 63}})
        EXPECT_EQ(alphaAt(x, y), 0);
}

TEST_F(EraserTest, CheckpointsArePlacedModelAnchoredHiddenAndReopened) {
    const DesignPoint table[] = {{0, 0}, {266, 670}, {396, 504}};
    eraser.createCheckpoints(level, 2, 0.5f);
    eraser.placeCheckpoints(table, scale());
    for (int k = 1; k <= 2; ++k) {
        const eng::Sprite* dummy = eraser.checkpoint(k);
        EXPECT_FALSE(dummy->isVisible());
        EXPECT_EQ(dummy->getLocalZOrder(), 15);
        EXPECT_TRUE(dummy->getPosition().equals(scale().modelAnchored(table[k]), 1e-3f));
        // Hidden, yet its box is there for the hit test.
        EXPECT_GT(dummy->getBoundingBox().size.width, 0);
    }
    eraser.markCheckpoints(eraser.checkpoint(1)->getBoundingBox(), {});
    EXPECT_EQ(eraser.checkpoint(1)->getTag(), Eraser::kDoneTag);
    eraser.reopenCheckpoints();
    EXPECT_EQ(eraser.checkpoint(1)->getTag(), Eraser::kOpenTag);
    EXPECT_EQ(eraser.checkpoint(2)->getTag(), Eraser::kOpenTag);
}

} // namespace
