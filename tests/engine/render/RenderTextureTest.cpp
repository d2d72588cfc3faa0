// Render textures on the headless context: the eraser's blend, showing on screen, read-back and files.
#include "engine/scene/RenderTexture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"

#include "tests/engine/render/PictureFiles.h"

namespace {

using veil_test::NearPixel;
using veil_test::Pixel;

class RenderTextureTest : public veil_test::PixelTest {
protected:
    // The base goes first because it makes the headless screen and its renderer. The writable path
    // then points into this test's own folder, which is where the names given to saveToFile end
    // up.
    void SetUp() override {
        veil_test::PixelTest::SetUp();
        eng::FileUtils::getInstance()->setWritablePath(dir.path());
        layer = eng::Layer::create();
        // The fixture's own reference: some tests drain the autorelease pool half-way and go on
        // using the layer.
        layer->retain();
    }
    void TearDown() override {
        // Everything that may hold a GL texture goes before the base's TearDown destroys the
        // headless screen: first the layer with its children, then what the pool still holds, then
        // the cached pictures.
        layer->release();
        eng::AutoreleasePool::current().drain();
        eng::TextureCache::getInstance().removeAllTextures();
        veil_test::PixelTest::TearDown();
    }
    // A brush of one colour (straight alpha), 8 x 8, centred at (x, y) on the layer, erasing.
    eng::Sprite* brush(Pixel colour, float x, float y) {
        // The name carries alpha only, so two brushes of equal alpha and different colours would
        // write the same file. The tests here use white throughout.
        const std::string name = "brush" + std::to_string(colour[3]) + ".png";
        eng::Sprite* sprite = eng::Sprite::create(veil_test::writeSolidPicture(dir, name, 8, 8, colour));
        // GL_ZERO drops the brush's own colour, and what lies beneath is scaled by one minus the
        // brush's alpha: 255 leaves 0, 128 leaves 127/255. Colour and alpha shrink together, so
        // the target stays premultiplied.
        sprite->setBlendFunc(eng::BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
        sprite->setPosition(x, y);
        // The layer keeps the sprite alive; callers get a borrowed pointer. At -50 a visit of the
        // layer draws the brush before the children at 0 and 10, which then paint over whatever it
        // erased on the screen.
        layer->addChild(sprite, -50);
        return sprite;
    }
    // Takes y counted from the bottom, like node positions, and fits only 64 x 64 images.
    Pixel texel(const eng::Image& image, int x, int y) {
        return veil_test::pixelAt(image.getData(), 64, 64, x, y);
    }

    veil_test::TempFolder dir;
    eng::Layer* layer = nullptr;
};

} // namespace

TEST_F(RenderTextureTest, OpaqueStampClearsExactlyItsFootprintAndHalfAlphaHalves) {
    // Made and drawn while its layer is in no running scene.
    eng::RenderTexture* texture = eng::RenderTexture::create(64, 64);
    ASSERT_NE(texture, nullptr);
    layer->addChild(texture, 10);
    texture->clear(0, 0, 0, 1);
    eng::Sprite* opaque = brush({255, 255, 255, 255}, 20, 20); // covers 16..24
    eng::Sprite* half = brush({255, 255, 255, 128}, 44, 44);   // covers 40..48
    texture->begin();
    // The texture node was never positioned, yet the brush lands by its layer position: centre 20,
    // half size 4, so texels 16 to 23 on both axes.
    texture->drawNode(opaque);
    texture->drawNode(half);
    texture->end();
    eng::Renderer::renderNow(); // as the eraser does after each stamp

    eng::Image image;
    ASSERT_TRUE(texture->readImage(image));
    struct Probe {
        int x, y, alpha;
    } probes[] = {
        {16, 16, 0},   {23, 23, 0},   {20, 20, 0},   // inside the opaque stamp: erased
        {15, 20, 255}, {24, 20, 255}, {20, 24, 255}, // one pixel outside: untouched
        {20, 15, 255}, {44, 44, 127}, {0, 63, 255},  // half stamp halves alpha
    };
    // The tolerance of one covers rounding of the half stamp, 255 * (1 - 128/255) = 127.
    for (const auto& p : probes)
        EXPECT_NEAR(texel(image, p.x, p.y)[3], p.alpha, 1) << p.x << "," << p.y;
}

TEST_F(RenderTextureTest, ShownAsASpriteOverTheSceneWithErasedTexelsTransparent) {
    auto* under = eng::LayerColor::create(eng::Color4B(0, 0, 255, 255), 64, 64);
    layer->addChild(under);
    eng::RenderTexture* texture = eng::RenderTexture::create(64, 64);
    texture->setPosition(32, 32); // centred on the screen
    layer->addChild(texture, 10);
    texture->beginWithClear(1, 0, 0, 1); // a red snapshot over the blue scene
    texture->end();
    eng::Sprite* stamp = brush({255, 255, 255, 255}, 20, 20);
    texture->begin();
    texture->drawNode(stamp);
    texture->end();

    renderer->beginFrame(screen);
    renderer->clear(0, 0, 0, 1);
    // The visit also reaches the stamp, as it is a child of the layer, but the blue layer above it
    // covers its mark. The hole seen at (20, 20) therefore comes from the texture alone.
    layer->visit(*renderer, eng::AffineTransform::IDENTITY);
    renderer->endFrame();
    EXPECT_THAT(at(20, 20), NearPixel((Pixel{0, 0, 255, 255}), 0)); // the scene shows through the hole
    EXPECT_THAT(at(40, 40), NearPixel((Pixel{255, 0, 0, 255}), 0));
    EXPECT_THAT(at(20, 60), NearPixel((Pixel{255, 0, 0, 255}), 0)); // upright: no vertical flip
    // The position is the texture's centre: 32 - 64 / 2 = 0 on both axes.
    EXPECT_EQ(texture->getBoundingBox(), eng::Rect(0, 0, 64, 64));
}

TEST_F(RenderTextureTest, SavesPngAndJpegWithTheTopRowFirst) {
    eng::RenderTexture* texture = eng::RenderTexture::create(64, 64);
    layer->addChild(texture);
    // Red top half, transparent bottom half.
    auto* top = eng::LayerColor::create(eng::Color4B(255, 0, 0, 255), 64, 32);
    top->setPosition(0, 32);
    layer->addChild(top);
    texture->beginWithClear(0, 0, 0, 0);
    texture->drawNode(top);
    texture->end();

    struct Case {
        const char* name;
        eng::Image::Format format;
        // Without an alpha channel the transparent half must come back as opaque black, as the
        // expected bottom pixels show; a PNG with alpha keeps it at zero.
        bool isRGBA;
        Pixel topLeft, bottomLeft;
        // JPEG is lossy and gets some slack; PNG has to match exactly.
        int tolerance;
    } cases[] = {
        {"RenderedImage.jpg", eng::Image::Format::JPEG, false, {255, 0, 0, 255}, {0, 0, 0, 255}, 8},
        {"poster.png", eng::Image::Format::PNG, true, {255, 0, 0, 255}, {0, 0, 0, 0}, 0},
        {"opaque.png", eng::Image::Format::PNG, false, {255, 0, 0, 255}, {0, 0, 0, 255}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string calledWith;
        bool calledOk = false;
        // With Format::Unknown the file's extension picks the encoder, which getSourceFormat
        // confirms below. The callback writes to locals of this loop and is checked straight after
        // the call, so it has to run before saveToFile returns.
        ASSERT_TRUE(texture->saveToFile(c.name, eng::Image::Format::Unknown, c.isRGBA,
                                        [&](eng::RenderTexture*, const std::string& path, bool ok) {
                                            calledWith = path;
                                            calledOk = ok;
                                        }));
        EXPECT_EQ(calledWith, dir.file(c.name));
        EXPECT_TRUE(calledOk);
        eng::Image back;
        ASSERT_TRUE(back.initWithFile(dir.file(c.name)));
        EXPECT_EQ(back.getSourceFormat(), c.format);
        ASSERT_EQ(back.getWidth(), 64);
        // Image rows count from the top: row 0 is the red half, row 63 the cleared one. Both lie
        // far from the colour edge at row 32, where JPEG would smear.
        const std::uint8_t* first = back.pixelAt(5, 0);
        const std::uint8_t* last = back.pixelAt(5, 63);
        EXPECT_THAT((Pixel{first[0], first[1], first[2], first[3]}), NearPixel(c.topLeft, c.tolerance));
        EXPECT_THAT((Pixel{last[0], last[1], last[2], last[3]}), NearPixel(c.bottomLeft, c.tolerance));
    }
}

TEST_F(RenderTextureTest, SaveFailuresAreReportedAndLeaveNoFile) {
    eng::RenderTexture* texture = eng::RenderTexture::create(8, 8);
    texture->clear(1, 1, 1, 1);
    struct Case {
        // Among these are a path that climbs out of the writable folder, an extension that is not
        // saved, and a folder that does not exist.
        const char* name;
    } cases[] = {{"../outside.png"}, {"picture.bmp"}, {""}, {"no-such-folder/x.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both start at the opposite of what is expected, so a callback that never runs cannot
        // pass for a reported failure.
        bool called = false, calledOk = true;
        EXPECT_FALSE(texture->saveToFile(c.name, eng::Image::Format::Unknown, true,
                                         [&](eng::RenderTexture*, const std::string&, bool ok) {
                                             called = true;
                                             calledOk = ok;
                                         }));
        EXPECT_TRUE(called);
        EXPECT_FALSE(calledOk);
    }
    // Neither a partly written picture nor a newly made subfolder may remain.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(RenderTextureTest, ASaveOfATextureNobodyHoldsCompletes) {
    eng::RenderTexture* texture = eng::RenderTexture::create(16, 16);
    texture->retain();
    texture->clear(0, 1, 0, 1);
    // The drain takes the pool's reference and leaves the one from retain, so the release in the
    // callback is the last. saveToFile must keep the object alive until it has returned; after
    // that the pointer must not be used.
    eng::AutoreleasePool::current().drain();
    ASSERT_EQ(texture->getReferenceCount(), 1u);
    // The caller lets go inside the callback, as a level that is torn down would.
    EXPECT_TRUE(texture->saveToFile("last.png", eng::Image::Format::PNG, true,
                                    [](eng::RenderTexture* t, const std::string&, bool) { t->release(); }));
    eng::Image back;
    ASSERT_TRUE(back.initWithFile(dir.file("last.png")));
    EXPECT_EQ(back.pixelAt(3, 3)[1], 255);
}

TEST_F(RenderTextureTest, CapturingTheWholeSceneLeavesTheTextureItselfOut) {
    auto* back = eng::LayerColor::create(eng::Color4B(0, 255, 0, 255), 32, 64); // the left half
    layer->addChild(back);
    eng::RenderTexture* texture = eng::RenderTexture::create(64, 64);
    texture->setPosition(48, 32); // shown 16 points to the right, so drawing itself would copy the green over
    layer->addChild(texture, 10);
    texture->clear(1, 0, 0, 1);
    // begin, unlike beginWithClear, keeps the red already there, which marks the pixels that the
    // capture does not touch.
    texture->begin();
    texture->drawNode(layer);
    texture->end();
    eng::Image image;
    ASSERT_TRUE(texture->readImage(image));
    EXPECT_THAT(texel(image, 20, 30), NearPixel((Pixel{0, 255, 0, 255}), 0));
    // The texture is shown from x = 48 - 32 = 16 on, so had it drawn itself, its green texel 24
    // would have landed at 24 + 16 = 40. Red here proves it was skipped.
    EXPECT_THAT(texel(image, 40, 30), NearPixel((Pixel{255, 0, 0, 255}), 0));
}

// What the render targets hold is counted while they live and given back when they go; pictures are
// the cache's, not counted here.
TEST_F(RenderTextureTest, LiveRenderTargetBytesFollowTheTexturesLives) {
    // The counter is shared by all render targets, so the test compares differences from this
    // starting value.
    const std::size_t before = eng::Texture2D::liveRenderTargetBytes();
    eng::RenderTexture* canvas = eng::RenderTexture::create(64, 64);
    eng::RenderTexture* small = eng::RenderTexture::create(30, 20);
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(small, nullptr);
    layer->addChild(canvas);
    layer->addChild(small);
    // Loads an 8 x 8 picture texture whose bytes must not show up in the sums below.
    brush({255, 255, 255, 255}, 10, 10);
    // Drops the pool's references so that the layer alone holds both textures; otherwise
    // removeFromParent could not end their lives.
    eng::AutoreleasePool::current().drain();
    // Four bytes a pixel: 16384 for the canvas and 2400 for the small one.
    EXPECT_EQ(eng::Texture2D::liveRenderTargetBytes(), before + 64 * 64 * 4 + 30 * 20 * 4);

    small->removeFromParent();
    eng::AutoreleasePool::current().drain();
    EXPECT_EQ(eng::Texture2D::liveRenderTargetBytes(), before + 64 * 64 * 4);
    canvas->removeFromParent();
    eng::AutoreleasePool::current().drain();
    EXPECT_EQ(eng::Texture2D::liveRenderTargetBytes(), before);
}
