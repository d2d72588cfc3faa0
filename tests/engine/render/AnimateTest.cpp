/*
 * Plays picture-file animations on a sprite and checks which file it shows after each time step.
 * Most tests step the action by hand, while the last lets the director's clock drive it. Sprite,
 * actions and animations are reference counted, and the texture cache, autorelease pool and
 * director outlive a test, so each test must let go of what it holds.
 */
#include "engine/action/Animation.h"
#include "engine/action/CompositeActions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include "tests/engine/render/PictureFiles.h"

namespace {

class AnimateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Widths of 4, 8 and 12 make the content size tell the frames apart.
        for (int i = 1; i <= 3; ++i)
            veil_test::writeSolidPicture(dir, "fire_" + std::to_string(i) + ".png", 4 * i, 4,
                                         {255, 0, 0, 255});
        // A size and colour of its own, so that a restored original cannot be mistaken for a
        // frame.
        original = veil_test::writeSolidPicture(dir, "still.png", 2, 2, {0, 0, 255, 255});
        sprite = eng::Sprite::create(original);
        // create() hands back an autoreleased sprite; the test's own reference keeps it through a
        // drain of the pool.
        sprite->retain();
    }
    // References go first, then the pool's objects, and the textures they used last.
    void TearDown() override {
        sprite->release();
        eng::AutoreleasePool::current().drain();
        eng::TextureCache::getInstance().removeAllTextures();
    }
    std::string frame(int i) const { return dir.file("fire_" + std::to_string(i) + ".png"); }

    veil_test::TempFolder dir;
    std::string original;
    eng::Sprite* sprite = nullptr;
};

} // namespace

TEST_F(AnimateTest, ShowsEachFrameForItsDelayAndKeepsTheLast) {
    eng::Animation* animation =
        eng::Animation::createWithNumberedFiles(dir.file("fire_"), 1, 3, ".png", 0.2f);
    ASSERT_EQ(animation->getFrames().size(), 3u);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.6f);
    eng::Animate* animate = eng::Animate::create(animation);
    // No action manager holds the action here, so the test keeps it alive until its release below.
    animate->retain();
    animate->startWithTarget(sprite);
    // Steps of 0.1 s: the first step sees time 0.
    struct Step {
        float dt;
        // Frames change at 0.2 and 0.4 s. The last step reaches the end at 0.6 s, where frame 3
        // stays instead of wrapping to 1.
        int frame;
    } steps[] = {{0.0f, 1}, {0.1f, 1}, {0.1f, 2}, {0.1f, 2}, {0.1f, 3}, {0.1f, 3}, {0.1f, 3}};
    for (const auto& s : steps) {
        animate->step(s.dt);
        EXPECT_EQ(sprite->getTextureFileName(), frame(s.frame));
        EXPECT_EQ(sprite->getContentSize(), eng::Size(4.0f * s.frame, 4)); // the size follows the frame
    }
    EXPECT_TRUE(animate->isDone());
    animate->stop();
    EXPECT_EQ(sprite->getTextureFileName(), frame(3));
    animate->release();
}

// A loop count of -1 passed as unsigned arrives as the largest value: the frames still take turns.
TEST_F(AnimateTest, LoopsAndRestoresTheOriginalWhenAsked) {
    // A plain count, one too large for a signed 32-bit int, and -1 as unsigned.
    for (unsigned loops : {2u, 3000000000u, 4294967295u}) {
        SCOPED_TRACE(loops);
        eng::Animation* animation = eng::Animation::create({frame(1), frame(2)}, 0.1f, loops);
        animation->setRestoreOriginalFrame(true);
        eng::Animate* animate = eng::Animate::create(animation);
        animate->retain();
        // 2 loops of 2 frames at 0.1 s.
        if (loops == 2) {
            EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
        }
        animate->startWithTarget(sprite);
        std::vector<std::string> seen;
        // Brings up the first frame at time 0; the loop then notes the picture before each step,
        // at 0, 0.1, 0.2 and 0.3 s.
        animate->step(0);
        for (int i = 0; i < 4; ++i) {
            seen.push_back(sprite->getTextureFileName());
            animate->step(0.1f);
        }
        EXPECT_EQ(seen, (std::vector<std::string>{frame(1), frame(2), frame(1), frame(2)}));
        // Stopping is what restores the picture and its size, also for loops far from finished,
        // and leaves the sprite ready for the next count.
        animate->stop();
        EXPECT_EQ(sprite->getTextureFileName(), original);
        EXPECT_EQ(sprite->getContentSize(), eng::Size(2, 2));
        animate->release();
    }
}

TEST_F(AnimateTest, FramesSurviveATexturePurge) {
    eng::Animation* animation = eng::Animation::create({frame(1), frame(2)}, 0.1f);
    animation->retain();
    // Drops the temporaries, so that the retained animation alone keeps its frames in use.
    eng::AutoreleasePool::current().drain();
    eng::TextureCache::getInstance().removeUnusedTextures();
    // Frame 2 was never shown, so no sprite can be what holds its texture.
    EXPECT_NE(eng::TextureCache::getInstance().getTextureForKey(frame(2)), nullptr);
    animation->release();
}

TEST_F(AnimateTest, RepeatedForeverOnTheDirectorsClock) {
    eng::Director* director = eng::Director::getInstance();
    // The director is shared by the whole process and may carry state from an earlier test.
    director->reset();
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(sprite);
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
    sprite->runAction(
        eng::RepeatForever::create(eng::Animate::create(eng::Animation::create({frame(1), frame(2)}, 0.2f))));
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        director->mainLoop(0.1f);
        // Cuts off the folder and its separator, leaving the bare file name.
        seen.push_back(sprite->getTextureFileName().substr(dir.path().size() + 1));
    }
    // Runs from the next action update: 0.2 s per frame, round and round.
    EXPECT_EQ(seen, (std::vector<std::string>{"fire_1.png", "fire_1.png", "fire_2.png", "fire_2.png",
                                              "fire_1.png", "fire_1.png"}));
    // Each new round runs inside the same action; none is added.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    // Lets go of the scene, and with it the sprite, before TearDown releases the test's own
    // reference.
    director->reset();
}
