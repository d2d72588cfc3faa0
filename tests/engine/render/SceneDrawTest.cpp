// Sprites and layers drawn through the renderer on the headless screen, read back as pixels.
#include "engine/action/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/PicturePrefetch.h"
#include "engine/scene/Sprite.h"

#include "tests/engine/render/PictureFiles.h"

#include <fstream>
#include <functional>

namespace {

using veil_test::NearPixel;
using veil_test::Pixel;

const Pixel kRed{255, 0, 0, 255};
const Pixel kGreen{0, 255, 0, 255};
const Pixel kBlue{0, 0, 255, 255};
const Pixel kBlack{0, 0, 0, 255};

class SceneDrawTest : public veil_test::PixelTest {
protected:
    void SetUp() override {
        veil_test::PixelTest::SetUp();
        root = eng::Node::create();
        root->retain();
        red = veil_test::writeSolidPicture(dir, "red.png", 8, 8, kRed);
        green = veil_test::writeSolidPicture(dir, "green.png", 8, 8, kGreen);
        blue = veil_test::writeSolidPicture(dir, "blue.png", 8, 8, kBlue);
        // Top three rows green; below them the left half red, the right half blue.
        halves = veil_test::writePicture(dir, "halves.png", 8, 8, [](int x, int y) {
            return y < 3 ? kGreen : x < 4 ? kRed : kBlue;
        });
    }
    void TearDown() override {
        root->release();
        eng::AutoreleasePool::current().drain();
        eng::TextureCache::getInstance().removeAllTextures();
        veil_test::PixelTest::TearDown();
    }
    void drawFrame() {
        renderer->beginFrame(screen);
        renderer->clear(0, 0, 0, 1);
        root->visit(*renderer, eng::AffineTransform::IDENTITY);
        renderer->endFrame();
    }
    // A sprite anchored at its lower left corner, at (x, y).
    eng::Sprite* place(const std::string& file, float x, float y, eng::Node* parent = nullptr, int z = 0) {
        eng::Sprite* sprite = eng::Sprite::create(file);
        EXPECT_NE(sprite, nullptr) << file;
        sprite->setAnchorPoint(eng::Vec2(0, 0));
        sprite->setPosition(x, y);
        (parent ? parent : root)->addChild(sprite, z);
        return sprite;
    }

    veil_test::TempFolder dir;
    eng::Node* root = nullptr;
    std::string red, green, blue, halves;
};

} // namespace

TEST_F(SceneDrawTest, LocalZThenArrivalThenGlobalZ) {
    place(red, 0, 0, nullptr, 1);  // higher z, added first: on top
    place(blue, 0, 0, nullptr, 0); //
    place(blue, 16, 0);            // same z: the later arrival covers
    place(green, 16, 0);
    eng::Sprite* parent = place(blue, 32, 0);
    place(red, 0, 0, parent, -1); // negative z: behind its parent
    eng::Sprite* early = place(green, 48, 0);
    early->setGlobalZOrder(1); // above everything of global z 0, whatever the tree says
    place(red, 48, 0, nullptr, 5);
    drawFrame();
    EXPECT_THAT(at(2, 2), NearPixel(kRed, 0));
    EXPECT_THAT(at(18, 2), NearPixel(kGreen, 0));
    EXPECT_THAT(at(34, 2), NearPixel(kBlue, 0));
    EXPECT_THAT(at(50, 2), NearPixel(kGreen, 0));
    // Every sprite queued; the four that opaque ones cover left out.
    EXPECT_EQ(renderer->lastFrameStats().quads + renderer->lastFrameStats().hiddenQuads, 8u);
    EXPECT_EQ(renderer->lastFrameStats().hiddenQuads, 4u);
}

TEST_F(SceneDrawTest, OpacityAndColourPerNodeWithoutCascade) {
    eng::Sprite* faded = place(red, 0, 0);
    faded->setOpacity(128);
    place(green, 8, 0, faded); // beside its parent
    eng::Sprite* tinted = place(halves, 32, 0);
    tinted->setColor(eng::Color3B{255, 0, 0}); // red stays, blue goes black
    drawFrame();
    EXPECT_THAT(at(2, 2), NearPixel((Pixel{128, 0, 0, 255}), 1));
    EXPECT_THAT(at(10, 2), NearPixel(kGreen, 0)); // the child keeps its own opacity
    EXPECT_THAT(at(33, 2), NearPixel(kRed, 0));
    EXPECT_THAT(at(38, 2), NearPixel(kBlack, 0));
    faded->setCascadeOpacityEnabled(true);
    faded->setOpacity(0);
    drawFrame();
    EXPECT_THAT(at(2, 2), NearPixel(kBlack, 0));
    EXPECT_THAT(at(10, 2), NearPixel(kBlack, 0)); // now the parent's opacity passes down
}

TEST_F(SceneDrawTest, FlipsMirrorOnlyTheSpritesOwnPicture) {
    struct Case {
        const char* name;
        bool flipX, flipY;
        Pixel lowerLeft, upperLeft;
    } cases[] = {
        {"none", false, false, kRed, kGreen},
        {"x", true, false, kBlue, kGreen},
        {"y", false, true, kGreen, kRed},
        {"both", true, true, kGreen, kBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        root->removeAllChildren();
        eng::Sprite* sprite = place(halves, 8, 8);
        eng::Sprite* child = place(blue, 0, 0, sprite); // at its parent's lower left corner
        child->setScale(0.25f);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        sprite->setScale(2); // 16 x 16 on screen, at (8..24, 8..24)
        drawFrame();
        // Sampled away from the colour edges, where linear filtering mixes neighbours.
        EXPECT_THAT(at(13, 10), NearPixel(c.lowerLeft, 0));
        EXPECT_THAT(at(13, 22), NearPixel(c.upperLeft, 0));
        // The child is not mirrored: it stays at the lower left corner.
        EXPECT_THAT(at(9, 9), NearPixel(kBlue, 0));
    }
}

TEST_F(SceneDrawTest, ChildrenInheritPositionScaleAndRotation) {
    eng::Node* parent = eng::Node::create();
    parent->setPosition(32, 32);
    parent->setScale(2);
    parent->setRotation(90); // clockwise: the child's +x points down the screen
    root->addChild(parent);
    place(red, 4, 0, parent); // 8x8 at (4..12, 0..8) in the parent: (32..48, 8..24) rotated onto screen
    drawFrame();
    // Parent space (x, y) -> screen (32 + 2y, 32 - 2x): the child covers x 32..48, y 8..24.
    EXPECT_THAT(at(40, 16), NearPixel(kRed, 0));
    EXPECT_THAT(at(40, 28), NearPixel(kBlack, 0));
    EXPECT_THAT(at(28, 16), NearPixel(kBlack, 0));
}

TEST_F(SceneDrawTest, BlendFunctionPerSprite) {
    auto* layer = eng::LayerColor::create(eng::Color4B(0, 0, 128, 255), 64, 64);
    root->addChild(layer);
    place(red, 0, 0)->setBlendFunc(eng::BlendFunc::additive());
    place(red, 16, 0)->setBlendFunc(eng::BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
    drawFrame();
    EXPECT_THAT(at(2, 2), NearPixel((Pixel{255, 0, 128, 255}), 1));
    EXPECT_THAT(at(18, 2), NearPixel((Pixel{0, 0, 0, 0}), 0));
    EXPECT_THAT(at(40, 40), NearPixel((Pixel{0, 0, 128, 255}), 1));
}

TEST_F(SceneDrawTest, HiddenSubtreesDrawNothingAndKeepTheirBox) {
    eng::Sprite* parent = place(red, 0, 0);
    place(green, 16, 0, parent);
    parent->setVisible(false);
    drawFrame();
    EXPECT_THAT(at(2, 2), NearPixel(kBlack, 0));
    EXPECT_THAT(at(18, 2), NearPixel(kBlack, 0));
    EXPECT_EQ(renderer->lastFrameStats().quads, 0u);
    EXPECT_EQ(parent->getBoundingBox(), eng::Rect(0, 0, 8, 8));
}

TEST_F(SceneDrawTest, ReplacingThePictureKeepsPlacementAndChildren) {
    const std::string wide = veil_test::writeSolidPicture(dir, "wide.png", 16, 4, kBlue);
    eng::Sprite* sprite = eng::Sprite::create(red);
    sprite->setPosition(20, 30);
    sprite->setScale(2);
    sprite->setFlippedX(true);
    root->addChild(sprite, 7);
    eng::Sprite* child = place(green, 0, 0, sprite);
    ASSERT_TRUE(sprite->setTexture(wide));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(16, 4));
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(20, 30));
    EXPECT_EQ(sprite->getScale(), 2);
    EXPECT_EQ(sprite->getLocalZOrder(), 7);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_EQ(sprite->getChildren(), std::vector<eng::Node*>{child});
    EXPECT_EQ(sprite->getTextureFileName(), wide);
    EXPECT_FALSE(sprite->setTexture(dir.file("missing.png")));
    EXPECT_EQ(sprite->getTextureFileName(), wide);

    // A texture object fills the sprite's current rectangle.
    sprite->setTexture(eng::TextureCache::getInstance().addImage(red));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(16, 4));
    EXPECT_EQ(sprite->getTextureFileName(), red);
}

TEST_F(SceneDrawTest, SubRectangleShowsPartOfThePicture) {
    eng::Sprite* right = eng::Sprite::create(halves, eng::Rect(4, 3, 4, 5));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->getContentSize(), eng::Size(4, 5));
    right->setAnchorPoint(eng::Vec2(0, 0));
    right->setScale(4);
    root->addChild(right);
    drawFrame();
    EXPECT_THAT(at(2, 2), NearPixel(kBlue, 0));
    EXPECT_THAT(at(14, 17), NearPixel(kBlue, 0)); // no green rows: they are outside the rectangle
    EXPECT_THAT(at(14, 21), NearPixel(kBlack, 0));
}

// A damaged resource folder: a picture that is missing or not a picture gives an empty sprite that
// draws nothing and can be used like any other, and the failure is logged once per file.
TEST_F(SceneDrawTest, AnUnloadablePictureGivesAnEmptySpriteLoggedOnce) {
    {
        std::ofstream garbage(dir.file("garbage.png"), std::ios::binary);
        garbage << "not a picture at all";
    }
    for (const std::string& file : {dir.file("missing.png"), dir.file("garbage.png")}) {
        SCOPED_TRACE(file);
        eng::LogCapture logs;
        eng::Sprite* first = eng::Sprite::create(file);
        eng::Sprite* again = eng::Sprite::create(file, eng::Rect(0, 0, 4, 4));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(first->getContentSize().width, 0);
        EXPECT_EQ(first->getTexture(), nullptr);
        EXPECT_FALSE(first->getBoundingBox().containsPoint(first->getPosition()));
        int lines = 0;
        for (const std::string& line : logs.texts())
            lines += line.find(file) != std::string::npos;
        EXPECT_EQ(lines, 1);
        root->addChild(first);
        first->runAction(eng::RotateBy::create(1, 90));
        drawFrame();
        EXPECT_EQ(renderer->lastFrameStats().quads, 0u);
        EXPECT_THAT(at(4, 4), NearPixel(kBlack, 0));
    }
}

// A picture's transparent margins are left out of the drawn quad, and a picture of pieces apart is drawn
// as a quad over each: the same pixels for less fill, under any placement. The reference is the same sprite
// under a program name the trimming does not know (it falls back to the same textured program).
TEST_F(SceneDrawTest, TransparentMarginsAreNotDrawnAndChangeNoPixel) {
    // Visible texels at columns 5 to 10 and rows 3 to 12 of 16 x 16, a gradient so misplaced texels show.
    const std::string framed = veil_test::writePicture(dir, "framed.png", 16, 16, [](int x, int y) {
        const bool inside = x >= 5 && x <= 10 && y >= 3 && y <= 12;
        return inside ? Pixel{40 * (x - 4), 20 * (y - 2), 255 - 20 * y, 128 + 10 * x} : Pixel{0, 0, 0, 0};
    });
    struct Case {
        const char* name;
        float scale, rotation;
        bool flipX, flipY;
        eng::Rect texels;    // empty: the whole picture
        eng::Size stretched; // empty: the texels' own size
    } cases[] = {
        {"as it is", 1, 0, false, false, {}, {}},
        {"magnified", 2.7f, 0, false, false, {}, {}},
        {"rotated", 2, 30, false, false, {}, {}},
        {"flipped x", 2, 0, true, false, {}, {}},
        {"flipped y", 2, 0, false, true, {}, {}},
        {"flipped both and rotated", 1.5f, -45, true, true, {}, {}},
        {"part of it", 3, 0, false, false, eng::Rect(2, 6, 7, 9), {}},
        {"stretched", 1, 0, false, false, {}, eng::Size(40, 20)},
    };
    // Two pieces with a clear gap of whole tiles between them: drawn as a quad over each.
    const std::string apart = veil_test::writePicture(dir, "apart.png", 80, 24, [](int x, int y) {
        const bool inside = (x < 12 || x >= 60) && y >= 2;
        return inside ? Pixel{3 * x, 10 * y, 255 - 3 * x, 100 + 2 * x} : Pixel{0, 0, 0, 0};
    });
    for (const auto& c : cases)
        for (const std::string& file : {framed, apart}) {
            SCOPED_TRACE(std::string(c.name) + " " + file);
            std::vector<std::uint8_t> pixels[2];
            double area[2] = {};
            for (int trimmed = 0; trimmed < 2; ++trimmed) {
                root->removeAllChildren();
                eng::Sprite* sprite =
                    c.texels.size.width > 0 ? eng::Sprite::create(file, c.texels) : eng::Sprite::create(file);
                ASSERT_NE(sprite, nullptr);
                if (c.stretched.width > 0) sprite->setContentSize(c.stretched);
                sprite->setPosition(31.3f, 30.6f);
                sprite->setScale(c.scale);
                sprite->setRotation(c.rotation);
                sprite->setFlippedX(c.flipX);
                sprite->setFlippedY(c.flipY);
                if (!trimmed) sprite->setProgramName("untrimmed copy of textured");
                root->addChild(sprite);
                drawFrame();
                pixels[trimmed] = gl->readPixels();
                area[trimmed] = renderer->lastFrameStats().screenArea;
            }
            int worst = 0;
            for (std::size_t i = 0; i < pixels[0].size(); ++i)
                worst = std::max(worst, std::abs(int(pixels[0][i]) - int(pixels[1][i])));
            EXPECT_LE(worst, 1);
            // The part of the picture of pieces lies all in one piece: nothing to leave out there; magnified,
            // its pieces may lie off the screen.
            if (file == framed || c.texels.size.width == 0) {
                EXPECT_LT(area[1], area[0]);
            }
            if (file == framed) {
                EXPECT_GT(area[1], 0);
            }
        }
}

TEST_F(SceneDrawTest, AWhollyTransparentPictureQueuesNothingUnlessItsBlendCanDarken) {
    const std::string clear = veil_test::writeSolidPicture(dir, "clear.png", 8, 8, Pixel{0, 0, 0, 0});
    place(clear, 0, 0);
    drawFrame();
    EXPECT_EQ(renderer->lastFrameStats().quads + renderer->lastFrameStats().skippedQuads, 0u);
    // A destination factor that does not keep the destination erases even with transparent texels.
    root->removeAllChildren();
    place(red, 0, 0);
    place(clear, 0, 0)->setBlendFunc(eng::BlendFunc::disabled());
    drawFrame();
    EXPECT_EQ(renderer->lastFrameStats().quads, 2u);
    EXPECT_THAT(at(2, 2), NearPixel((Pixel{0, 0, 0, 0}), 0));
}

// A sprite whose quad cannot show never sends its picture to the GPU; once it can, it does.
TEST_F(SceneDrawTest, ASpriteThatCannotShowLeavesItsPictureUnsent) {
    struct Case {
        const char* name;
        std::function<void(eng::Sprite*)> hide;
    } cases[] = {
        {"off the screen", [](eng::Sprite* s) { s->setPosition(200, 10); }},
        {"wholly transparent", [](eng::Sprite* s) { s->setOpacity(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root->removeAllChildren();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::Sprite* sprite = place(red, 10, 10);
        c.hide(sprite);
        drawFrame();
        EXPECT_FALSE(sprite->getTexture()->isUploaded());
        EXPECT_EQ(renderer->lastFrameStats().skippedQuads, 1u);
        sprite->setPosition(10, 10);
        sprite->setOpacity(255);
        drawFrame();
        EXPECT_TRUE(sprite->getTexture()->isUploaded());
        EXPECT_THAT(at(12, 12), NearPixel(kRed, 0));
    }
}

// The pictures a tree is about to show start decoding together, those of sprites about to fade in from
// transparent too; those of sprites hidden or off the screen (inside a parent that moves them off) wait for
// their first draw.
TEST_F(SceneDrawTest, PrefetchStartsDecodingOnlyThePicturesThatCanShow) {
    struct Case {
        const char* name;
        std::function<void(eng::Sprite&)> set;
        bool decodes;
    };
    const Case cases[] = {
        {"on the screen", [](eng::Sprite&) {}, true},
        {"hidden", [](eng::Sprite& s) { s.setVisible(false); }, false},
        {"under a hidden parent", [](eng::Sprite& s) { s.getParent()->setVisible(false); }, false},
        {"wholly transparent, about to fade in", [](eng::Sprite& s) { s.setOpacity(0); }, true},
        {"moved off by its parent", [](eng::Sprite& s) { s.getParent()->setPosition(-100, 0); }, false},
        {"half on the screen", [](eng::Sprite& s) { s.setPosition(60, 60); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root->removeAllChildren();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::Node* parent = eng::Node::create();
        root->addChild(parent);
        eng::Sprite* sprite = place(red, 10, 10, parent);
        c.set(*sprite);
        const std::size_t before = eng::Texture2D::picturesDecoded();
        eng::prefetchPictures(*root, eng::Size(64, 64));
        EXPECT_EQ(eng::Texture2D::picturesDecoded() - before, c.decodes ? 1u : 0u);
    }
}
