// The director drawing its running scene, its transitions and its texture purge through the renderer.
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/DirectorRendering.h"
#include "engine/core/TransitionFade.h"
#include "engine/core/TransitionPageTurn.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include "tests/engine/render/PictureFiles.h"

#include <chrono>
#include <thread>

namespace {

using veil_test::NearPixel;
using veil_test::Pixel;

const Pixel kRed{255, 0, 0, 255};
const Pixel kBlue{0, 0, 255, 255};

class DirectorDrawTest : public veil_test::PixelTest {
protected:
    void SetUp() override {
        veil_test::PixelTest::SetUp();
        director->reset();
        director->setVisibleSize(eng::Size(kWidth, kHeight));
        eng::connectDirectorToRenderer(*renderer, screen);
    }
    void TearDown() override {
        director->reset();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::AutoreleasePool::current().drain();
        veil_test::PixelTest::TearDown();
    }
    eng::Scene* colourScene(const eng::Color4B& colour) {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(eng::LayerColor::create(colour));
        return scene;
    }

    eng::Director* director = eng::Director::getInstance();
};

} // namespace

TEST_F(DirectorDrawTest, EachFrameDrawsTheRunningScene) {
    director->runWithScene(colourScene(eng::Color4B(255, 0, 0, 255)));
    director->mainLoop(1.0f / 60);
    EXPECT_THAT(at(10, 10), NearPixel(kRed, 0));
    // The scene is one flat colour layer: one quad in one draw call.
    EXPECT_EQ(renderer->lastFrameStats().drawCalls, 1u);
    EXPECT_EQ(renderer->lastFrameStats().quads, 1u);
}

TEST_F(DirectorDrawTest, FadeGoesThroughItsColour) {
    eng::Scene* outgoing = colourScene(eng::Color4B(255, 0, 0, 255));
    outgoing->getChildren().front()->setGlobalZOrder(1); // drawn over the rest, yet under the fade
    director->runWithScene(outgoing);
    director->mainLoop(0.1f);
    auto* fade =
        eng::TransitionFade::create(1.0f, colourScene(eng::Color4B(0, 0, 255, 255)), eng::Color3B::WHITE);
    director->replaceScene(fade);
    // replaceScene takes effect by the next main loop, so the fade is the running scene from here
    // on.
    director->mainLoop(0.1f);
    ASSERT_EQ(director->getRunningScene(), fade);
    bool sawWhite = false;
    // A 1 s fade in steps of 0.1 s ends after about ten frames. The limit of 12 stops the loop
    // should the fade never give way.
    for (int frame = 0; frame < 12 && director->getRunningScene() == fade; ++frame) {
        SCOPED_TRACE(fade->getProgress());
        // Whichever scene shows, blended towards white by the coverage.
        const Pixel under = fade->isShowingInScene() ? kBlue : kRed;
        // Progress and coverage are read before the next mainLoop, so they belong to the frame now
        // on screen.
        const float c = fade->getCoverage();
        Pixel expected;
        // Adding 0.5 rounds to the nearest value. Red at coverage 0.5 gives 255 for red and 0 *
        // 0.5 + 255 * 0.5 + 0.5 = 128 for green and blue.
        for (int k = 0; k < 3; ++k)
            expected[k] = static_cast<int>(under[k] * (1 - c) + 255 * c + 0.5f);
        expected[3] = 255;
        EXPECT_THAT(at(30, 30), NearPixel(expected, 2));
        // The blend check alone would pass for a fade that never reached full white, so one almost
        // fully covered frame is asked for as well.
        sawWhite = sawWhite || c > 0.99f;
        director->mainLoop(0.1f);
    }
    EXPECT_TRUE(sawWhite);
    // One more frame, so that the new scene is drawn by itself, with no fade over it.
    director->mainLoop(0.1f);
    EXPECT_THAT(at(30, 30), NearPixel(kBlue, 0));
}

TEST_F(DirectorDrawTest, PageTurnForwardsUncoversAndBackwardsCoversFromTheLeft) {
    struct Case {
        const char* name;
        bool backwards;
    } cases[] = {{"forwards", false}, {"backwards", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case starts over from a red scene; without the reset the director would still
        // be running the blue one from the first case.
        director->reset();
        director->setVisibleSize(eng::Size(kWidth, kHeight));
        eng::connectDirectorToRenderer(*renderer, screen);
        director->runWithScene(colourScene(eng::Color4B(255, 0, 0, 255)));
        director->mainLoop(0.1f);
        auto* turn =
            eng::TransitionPageTurn::create(0.5f, colourScene(eng::Color4B(0, 0, 255, 255)), c.backwards);
        director->replaceScene(turn);
        director->mainLoop(0.1f);
        director->mainLoop(0.15f); // about halfway
        ASSERT_EQ(director->getRunningScene(), turn);
        // The bounds are wide because only a page clearly in mid-turn matters here, not the exact
        // progress.
        ASSERT_GT(turn->getProgress(), 0.2f);
        ASSERT_LT(turn->getProgress(), 0.8f);
        // The page is folded towards the left edge: the right edge already shows the scene beneath it.
        EXPECT_THAT(at(62, 30), NearPixel(c.backwards ? kRed : kBlue, 0));
        // Going forwards the turning page is the outgoing red scene, so channel 0 is checked;
        // going backwards it is the incoming blue one, channel 2. Shading darkens the page, hence
        // a low threshold in place of an exact colour.
        const Pixel nearSpine = at(1, 30);
        EXPECT_GT(c.backwards ? nearSpine[2] : nearSpine[0], 64); // the page's own colour, shaded
        // Another 0.6 s, longer than the whole 0.5 s turn, so the incoming scene is alone on
        // screen whatever the progress was.
        for (int i = 0; i < 6; ++i)
            director->mainLoop(0.1f);
        EXPECT_THAT(at(30, 30), NearPixel(kBlue, 0));
    }
}

TEST_F(DirectorDrawTest, PurgeKeepsTexturesThatNodesOrGlobalsHold) {
    veil_test::TempFolder dir;
    const std::string shown = veil_test::writeSolidPicture(dir, "shown.png", 4, 4, kRed);
    const std::string gone = veil_test::writeSolidPicture(dir, "gone.png", 4, 4, kRed);
    const std::string global = veil_test::writeSolidPicture(dir, "global.png", 4, 4, kRed);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::Sprite::create(shown));
    eng::Sprite::create(gone); // made and dropped
    eng::RefPtr<eng::Texture2D> kept = eng::TextureCache::getInstance().addImage(global);
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
    director->purgeUnusedTextures();
    auto& cache = eng::TextureCache::getInstance();
    EXPECT_NE(cache.getTextureForKey(shown), nullptr);
    EXPECT_NE(cache.getTextureForKey(global), nullptr);
    EXPECT_EQ(cache.getTextureForKey(gone), nullptr);
}

// A scene asked for starts decoding the pictures it will show at the route's call, with or without a
// transition, so they decode while the frame goes on; a hidden picture still waits for a draw.
TEST_F(DirectorDrawTest, AskingForASceneStartsDecodingThePicturesItShows) {
    for (const bool fade : {false, true}) {
        SCOPED_TRACE(fade ? "through a fade" : "at once");
        veil_test::TempFolder dir;
        eng::Scene* scene = eng::Scene::create();
        eng::Sprite* shown = eng::Sprite::create(veil_test::writeSolidPicture(dir, "shown.png", 4, 4, kRed));
        shown->setPosition(10, 10);
        shown->setOpacity(0); // about to fade in
        scene->addChild(shown);
        eng::Sprite* hidden =
            eng::Sprite::create(veil_test::writeSolidPicture(dir, "hidden.png", 4, 4, kBlue));
        hidden->setVisible(false);
        scene->addChild(hidden);
        const std::size_t before = eng::Texture2D::picturesDecoded();
        director->replaceScene(fade ? eng::TransitionFade::create(1.0f, scene) : scene);
        EXPECT_EQ(eng::Texture2D::picturesDecoded() - before, 1u);
        director->mainLoop(1.0f / 60);
        EXPECT_EQ(eng::Texture2D::picturesDecoded() - before, 1u);
        director->reset();
        eng::TextureCache::getInstance().removeAllTextures();
    }
}

// While a fade still shows the outgoing scene, the pictures the incoming one will show are decoded and
// go to the GPU in those frames, those of sprites that slide onto the screen during it too; a hidden one
// stays undecoded. The incoming scene then shows them as drawn.
TEST_F(DirectorDrawTest, AFadeUploadsThePicturesOfItsIncomingSceneBeforeShowingIt) {
    struct Case {
        const char* name;
        eng::Vec2 start;
        bool hidden;
    } cases[] = {
        {"on the screen from the start", {20, 20}, false},
        {"sliding in from off the screen", {200, 20}, false},
        {"hidden", {20, 20}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        director->reset();
        director->setVisibleSize(eng::Size(kWidth, kHeight));
        eng::connectDirectorToRenderer(*renderer, screen);
        veil_test::TempFolder dir;
        director->runWithScene(colourScene(eng::Color4B(255, 0, 0, 255)));
        director->mainLoop(1.0f / 60);
        eng::Scene* incoming = eng::Scene::create();
        eng::Sprite* sprite = eng::Sprite::create(veil_test::writeSolidPicture(dir, "blue.png", 8, 8, kBlue));
        sprite->setPosition(c.start);
        sprite->setVisible(!c.hidden);
        incoming->addChild(sprite);
        const std::size_t before = eng::Texture2D::picturesDecoded();
        auto* fade = eng::TransitionFade::create(1.0f, incoming);
        director->replaceScene(fade);
        director->mainLoop(1.0f / 60);
        sprite->setPosition(20, 20); // the slide ends on the screen
        // Frames that do not move the fade on, until the decoder's worker is done (bounded).
        for (int frame = 0; frame < 500 && !sprite->getTexture()->isUploaded(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            director->mainLoop(0);
        }
        ASSERT_EQ(director->getRunningScene(), fade);
        EXPECT_FALSE(fade->isShowingInScene());
        EXPECT_EQ(sprite->getTexture()->isUploaded(), !c.hidden);
        EXPECT_EQ(eng::Texture2D::picturesDecoded() - before, c.hidden ? 0u : 1u);
        EXPECT_THAT(at(20, 20), NearPixel(kRed, 3)); // still the outgoing scene, barely covered
        for (int frame = 0; frame < 70; ++frame)
            director->mainLoop(1.0f / 60);
        ASSERT_EQ(director->getRunningScene(), incoming);
        EXPECT_THAT(at(20, 20), NearPixel(c.hidden ? Pixel{0, 0, 0, 255} : kBlue, 0));
        EXPECT_THAT(at(40, 40), NearPixel((Pixel{0, 0, 0, 255}), 0));
    }
}
