// The pacing idioms of the care levels: the bare pacing call, the sound throttle and the opacity ramp. Their
// pace comes from the holder's delay, never from the rate of touch moves.
#include "game/levels/common/OpacityRamp.h"
#include "game/levels/common/SoundThrottle.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/RecordedAudio.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class TimingIdiomsTest : public testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance()->reset();
        eng::AudioEngine::end();
        scene = eng::Scene::create();
        holder = eng::Node::create();
        layer = eng::Node::create();
        scene->addChild(holder);
        scene->addChild(layer);
        eng::Director::getInstance()->runWithScene(scene);
        eng::Director::getInstance()->mainLoop(0);
    }
    void TearDown() override {
        eng::Director::getInstance()->reset();
        eng::AudioEngine::end();
    }
    static int plays(const std::string& file) {
        const std::vector<std::string> played = veil_test::playedEffects();
        return static_cast<int>(std::count(played.begin(), played.end(), file));
    }

    eng::Scene* scene = nullptr;
    eng::Node* holder = nullptr;
    eng::Node* layer = nullptr;
};

struct Rate {
    float movesPerSecond;
};

class RampRate : public TimingIdiomsTest, public testing::WithParamInterface<Rate> {};

// A rinse from 255 to 0 takes 51 steps of 5, one per 0.1 s at most, however fast the finger moves.
TEST_P(RampRate, FullRinseNeedsFiftyOneStepsAndAtLeastFiveSeconds) {
    const float dt = 1.0f / GetParam().movesPerSecond;
    layer->setOpacity(255);
    int steps = 0;
    float elapsed = 0;
    while (layer->getOpacity() > 0 && elapsed < 20) {
        if (rampOpacity(layer, layer, -5)) ++steps;
        eng::Director::getInstance()->mainLoop(dt);
        elapsed += dt;
    }
    EXPECT_EQ(steps, 51);
    // The 51st step comes 50 delays after the first; each delay also waits for the frame that starts it.
    EXPECT_GE(elapsed, 5.0f);
    EXPECT_LE(elapsed, 51 * (0.1f + 2 * dt) + dt);
    // At the end value nothing more happens.
    eng::Director::getInstance()->mainLoop(1);
    EXPECT_FALSE(rampOpacity(layer, layer, -5));
    EXPECT_EQ(layer->getOpacity(), 0);
}

INSTANTIATE_TEST_SUITE_P(MoveRates, RampRate, testing::Values(Rate{10}, Rate{60}, Rate{120}));

TEST_F(TimingIdiomsTest, RampUpwardsStopsAt255AndAHolderCanPaceOtherLayers) {
    layer->setOpacity(250);
    EXPECT_TRUE(rampOpacity(holder, layer, 5));
    EXPECT_EQ(layer->getOpacity(), 255);
    EXPECT_FALSE(rampOpacity(holder, layer, 5)); // the holder's delay runs
    eng::Director::getInstance()->mainLoop(0.1f);
    eng::Director::getInstance()->mainLoop(0.1f);
    EXPECT_FALSE(rampOpacity(holder, layer, 5)); // at the end value
    EXPECT_TRUE(rampReady(holder));
    stepOpacity(layer, 9);
    EXPECT_EQ(layer->getOpacity(), 255);
    stepOpacity(layer, -300);
    EXPECT_EQ(layer->getOpacity(), 0);
}

TEST_F(TimingIdiomsTest, ThrottledSoundPlaysOncePerItsLength) {
    // Moves every frame for 5 s with a 2.42 s sound: it starts at 0, 2.42 and 4.84 s.
    for (int frame = 0; frame < 300; ++frame) {
        playThrottled(holder, "PAINT.mp3", 2.42f);
        eng::Director::getInstance()->mainLoop(1.0f / 60);
    }
    EXPECT_EQ(plays("PAINT.mp3"), 3);
}

// A counter paced on its holder rises at most once per delay, however many moves come: over 1 s of
// 0.05 s frames, one move a frame and five a frame count alike, no more than ten times, and play nothing.
TEST_F(TimingIdiomsTest, PacedCounterRisesOncePerDelay) {
    int counts[2] = {0, 0};
    const int movesPerFrame[2] = {1, 5};
    for (int run = 0; run < 2; ++run) {
        holder->stopAllActions();
        for (int frame = 0; frame < 20; ++frame) {
            for (int move = 0; move < movesPerFrame[run]; ++move)
                counts[run] += paceOn(holder, 0.1f);
            eng::Director::getInstance()->mainLoop(0.05f);
        }
    }
    EXPECT_EQ(counts[0], counts[1]);
    EXPECT_LE(counts[0], 10);
    EXPECT_GE(counts[0], 5);
    EXPECT_TRUE(veil_test::recordedAudio().calls().empty());
}

TEST_F(TimingIdiomsTest, StoppingTheHolderReArmsTheThrottle) {
    EXPECT_TRUE(playThrottled(holder, "towel_use.mp3", 0.44f));
    eng::Director::getInstance()->mainLoop(0.1f);
    EXPECT_FALSE(playThrottled(holder, "towel_use.mp3", 0.44f));
    holder->stopAllActions();
    EXPECT_TRUE(playThrottled(holder, "towel_use.mp3", 0.44f));
    EXPECT_EQ(plays("towel_use.mp3"), 2);
}

} // namespace
