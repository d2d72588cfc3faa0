#include "engine/render/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"

#include "engine/render/PictureFiles.h"

namespace {

using test::NearPixel;
using test::Pixel;

std::string writePicture(const test::TempDir& dir, const std::string& name, Pixel colour, int w = 4,
                         int h = 4) {
    return test::writeSolidPicture(dir, name, w, h, colour);
}

class TextureCacheTest : public test::PixelTest {
protected:
    void TearDown() override {
        eng::TextureCache::getInstance().removeAllTextures();
        eng::AutoreleasePool::current().drain();
        test::PixelTest::TearDown();
    }
    eng::TextureCache& cache = eng::TextureCache::getInstance();
    test::TempDir dir;
};

} // namespace

TEST_F(TextureCacheTest, SameFileSameTextureAndMissingFileIsNull) {
    const std::string path = writePicture(dir, "a.png", {255, 0, 0, 255}, 3, 5);
    eng::Texture2D* first = cache.addImage(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.addImage(path), first);
    EXPECT_EQ(first->getPixelsWide(), 3);
    EXPECT_EQ(first->getPixelsHigh(), 5);
    EXPECT_EQ(first->getPath(), path);

    eng::LogCapture log;
    EXPECT_EQ(cache.addImage(dir.file("missing.png")), nullptr);
    EXPECT_TRUE(log.texts().size() == 1 && log.texts()[0].find("missing.png") != std::string::npos);
    EXPECT_EQ(cache.getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, PurgeRemovesOnlyTexturesNobodyElseHolds) {
    eng::Texture2D* unused = cache.addImage(writePicture(dir, "unused.png", {1, 2, 3, 255}));
    eng::RefPtr<eng::Texture2D> heldByGlobal = cache.addImage(writePicture(dir, "icon.png", {4, 5, 6, 255}));
    eng::Image image;
    ASSERT_TRUE(image.initWithRGBA(1, 1, {9, 9, 9, 255}));
    eng::RefPtr<eng::Texture2D> fromMemory = cache.addImage(image, "downloaded/icon0");
    ASSERT_TRUE(unused && heldByGlobal && fromMemory);

    // Still in this frame's autorelease pool: nothing is unused yet.
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureCount(), 3u);

    eng::AutoreleasePool::current().drain();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getKeys(), (std::vector<std::string>{dir.file("icon.png"), "downloaded/icon0"}));
    EXPECT_EQ(cache.getTextureForKey(dir.file("unused.png")), nullptr);
    EXPECT_EQ(heldByGlobal->getReferenceCount(), 2u);

    fromMemory.reset();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getKeys(), (std::vector<std::string>{dir.file("icon.png")}));
}

TEST_F(TextureCacheTest, TextureMadeBeforeTheRendererUploadsPremultipliedOnFirstDraw) {
    renderer.reset(); // no renderer: nothing can go to the GPU yet
    eng::Image image;
    ASSERT_TRUE(image.initWithRGBA(1, 1, {255, 255, 255, 128}));
    eng::RefPtr<eng::Texture2D> texture = eng::Texture2D::createWithImage(image);
    EXPECT_EQ(texture->getName(), 0u);

    renderer = std::make_unique<eng::Renderer>();
    renderer->beginFrame(screen);
    renderer->clear(0, 0, 0, 1);
    ASSERT_NE(texture->getName(), 0u);
    eng::Quad quad;
    quad.bl = {0, 0, 255, 255, 255, 255, 0, 1};
    quad.br = {64, 0, 255, 255, 255, 255, 1, 1};
    quad.tl = {0, 64, 255, 255, 255, 255, 0, 0};
    quad.tr = {64, 64, 255, 255, 255, 255, 1, 0};
    renderer->addQuad(quad, texture->getName(), eng::BlendFunc::premultiplied(), 0);
    renderer->endFrame();
    // Half-transparent white over black: 128 grey, as premultiplied blending gives.
    EXPECT_THAT(at(10, 10), NearPixel(Pixel{128, 128, 128, 255}, 1));
}
