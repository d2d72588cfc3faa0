#include "engine/render/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/render/Image.h"

#include "tests/engine/render/PictureFiles.h"

#include <filesystem>
#include <fstream>

namespace {

using veil_test::NearPixel;
using veil_test::Pixel;

std::string writePicture(const veil_test::TempFolder& dir, const std::string& name, Pixel colour, int w = 4,
                         int h = 4) {
    return veil_test::writeSolidPicture(dir, name, w, h, colour);
}

// The 64 x 64 test screen, white, the texture's top row at the top.
eng::Quad wholeScreen() {
    eng::Quad quad;
    quad.bl = {0, 0, 255, 255, 255, 255, 0, 1};
    quad.br = {64, 0, 255, 255, 255, 255, 1, 1};
    quad.tl = {0, 64, 255, 255, 255, 255, 0, 0};
    quad.tr = {64, 64, 255, 255, 255, 255, 1, 0};
    return quad;
}

class TextureCacheTest : public veil_test::PixelTest {
protected:
    void TearDown() override {
        eng::TextureCache::getInstance().removeAllTextures();
        eng::AutoreleasePool::current().drain();
        veil_test::PixelTest::TearDown();
    }
    eng::TextureCache& cache = eng::TextureCache::getInstance();
    veil_test::TempFolder dir;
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
    headless->dropRenderer(); // no renderer: nothing can go to the GPU yet
    eng::Image image;
    ASSERT_TRUE(image.initWithRGBA(1, 1, {255, 255, 255, 128}));
    eng::RefPtr<eng::Texture2D> texture = eng::Texture2D::createWithImage(image);
    EXPECT_EQ(texture->getName(), 0u);

    renderer = &headless->makeRenderer();
    renderer->beginFrame(screen);
    renderer->clear(0, 0, 0, 1);
    ASSERT_NE(texture->getName(), 0u);
    const eng::Quad quad = wholeScreen();
    renderer->addQuad(quad, texture->getName(), eng::BlendFunc::premultiplied(), 0);
    renderer->endFrame();
    // Half-transparent white over black: 128 grey, as premultiplied blending gives.
    EXPECT_THAT(at(10, 10), NearPixel(Pixel{128, 128, 128, 255}, 1));
}

// Pictures from files are decoded on worker threads: the texture has its size at once (sprites are laid out
// with it) and its pixels from the first draw on.
TEST_F(TextureCacheTest, FileTextureHasItsSizeAtOnceAndItsPixelsAtTheFirstDraw) {
    const std::string path = veil_test::writePicture(dir, "halves.png", 8, 4, [](int x, int) {
        return x < 4 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 128};
    });
    eng::Texture2D* texture = cache.addImage(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), eng::Size(8, 4));
    const eng::Quad quad = wholeScreen();
    renderer->addQuad(quad, texture->getName(), eng::BlendFunc::premultiplied(), 0);
    renderer->endFrame();
    EXPECT_THAT(at(8, 32), NearPixel(Pixel{255, 0, 0, 255}, 0));
    EXPECT_THAT(at(56, 32), NearPixel(Pixel{0, 0, 128, 255}, 1)); // premultiplied half blue over black
}

// A picture whose header reads but whose data is damaged: the texture keeps the header's size, draws
// nothing, and the damage is logged once.
TEST_F(TextureCacheTest, PictureDamagedPastItsHeaderDrawsNothingAndIsLoggedOnce) {
    const std::string path = writePicture(dir, "damaged.png", {255, 255, 255, 255}, 16, 16);
    std::vector<std::uint8_t> bytes = eng::FileUtils::getInstance()->getDataFromFile(path);
    bytes.resize(bytes.size() * 2 / 3);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    eng::LogCapture log;
    eng::Texture2D* texture = cache.addImage(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), eng::Size(16, 16));
    const eng::Quad quad = wholeScreen();
    for (int frame = 0; frame < 2; ++frame) {
        renderer->beginFrame(screen);
        renderer->clear(0, 0, 0, 1);
        renderer->addQuad(quad, texture->getName(), eng::BlendFunc::premultiplied(), 0);
        renderer->endFrame();
    }
    EXPECT_THAT(at(32, 32), NearPixel(Pixel{0, 0, 0, 255}, 0));
    int lines = 0;
    for (const std::string& line : log.texts())
        lines += line.find("damaged.png") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// Textures let go of while their pixels are still being decoded (a scene left at once, the cache emptied)
// leave nothing behind, and later pictures decode as usual.
TEST_F(TextureCacheTest, DecodesStillRunningWhenTheirTexturesGoAreHarmless) {
    const std::string big = writePicture(dir, "big.png", {10, 200, 30, 255}, 1024, 1024);
    std::vector<std::string> copies;
    for (int n = 0; n < 8; ++n) {
        copies.push_back(dir.file("big" + std::to_string(n) + ".png"));
        std::filesystem::copy_file(big, copies.back());
    }
    for (int round = 0; round < 3; ++round) {
        for (const std::string& copy : copies)
            ASSERT_NE(cache.addImage(copy), nullptr);
        cache.removeAllTextures();
        eng::AutoreleasePool::current().drain();
    }
    eng::RefPtr<eng::Texture2D> texture = cache.addImage(writePicture(dir, "green.png", {0, 255, 0, 255}));
    ASSERT_NE(texture, nullptr);
    const eng::Quad quad = wholeScreen();
    renderer->addQuad(quad, texture->getName(), eng::BlendFunc::premultiplied(), 0);
    renderer->endFrame();
    EXPECT_THAT(at(32, 32), NearPixel(Pixel{0, 255, 0, 255}, 0));
}

// A picture is laid out from its header at once but decoded only when it is first drawn: one never shown
// costs no pixels.
TEST_F(TextureCacheTest, PictureIsDecodedOnlyWhenFirstDrawn) {
    const std::size_t before = eng::Texture2D::picturesDecoded();
    eng::Texture2D* shown = cache.addImage(writePicture(dir, "shown.png", {0, 0, 255, 255}, 2, 2));
    eng::Texture2D* never = cache.addImage(writePicture(dir, "never.png", {255, 0, 0, 255}, 3, 2));
    ASSERT_TRUE(shown && never);
    EXPECT_EQ(never->getPixelsWide(), 3);
    EXPECT_EQ(eng::Texture2D::picturesDecoded(), before);

    renderer->beginFrame(screen);
    renderer->clear(0, 0, 0, 1);
    renderer->addQuad(wholeScreen(), shown->getName(), eng::BlendFunc::premultiplied(), 0);
    renderer->endFrame();
    EXPECT_THAT(at(10, 10), NearPixel(Pixel{0, 0, 255, 255}, 0));
    EXPECT_EQ(eng::Texture2D::picturesDecoded(), before + 1);
    EXPECT_FALSE(never->isUploaded());
}
