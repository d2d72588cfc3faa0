// The level template on a small level of three tools: creation timing, the pick-up and return rules,
// the pop-up gate, the per-frame pop-up check, one finger at a time, and the dispatchers.
#include "game/levels/common/LevelTemplate.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/ui/MenuItemImage.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"
#include "game/shell/state/PraiseClips.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace {

using veil_test::HeadlessGame;
using veil_test::ScriptedPlayer;

// Three tools on the tray; 1 and 2 overlap at (300, 300), 3 stands alone at (600, 300).
class ToyLevel : public LevelTemplate {
public:
    // The empty third member and the false flag are shared by all tests here; 504 is the K that
    // the expected vertical offsets below are worked out from.
    ToyLevel() : LevelTemplate({504, false, {}}) {}

    void addSprites() override {
        // Slot 0 is a filler so that the index equals the tool number. Tools 1 and 2 stand only 30
        // units apart, which gives the pick tests a point lying in both boxes.
        const eng::Vec2 at[] = {{}, {300, 300}, {330, 300}, {600, 300}};
        for (int n = 1; n <= 3; ++n) {
            tools[n] = eng::Sprite::create("soap_applier.png");
            tools[n]->setPosition(at[n]);
            addChild(tools[n], 12);
        }
        // The count is the highest tool number, 3, not the array's length of 4.
        setTools(tools, 3);
    }
    // Keeps the order of the calls, so a test can tell {1, 2} from {2, 1}.
    void onToolPicked(int n) override { picked.push_back(n); }
    // Answers the template's question whether a kind 1 burst may be heard; DelayParticleKinds
    // flips it through `silent`.
    bool sparkleSpeaks() override { return !silent; }
    // Two ways to pick share this level: the template's pick-up rule by default, or a hit test of
    // its own that ends in ToolTapCommon when `tapPicks` is set.
    void touchBegan() override {
        if (!tapPicks) {
            pickUpTools();
            return;
        }
        for (int n = 1; n <= 3; ++n)
            if (tools[n]->getBoundingBox().containsPoint(touchPoint)) {
                ToolTapCommon(n);
                // The tray position has to be noted before the first move, because touchMoved
                // overwrites the sprite's position and the way home would be lost.
                toolHomePosition = tools[n]->getPosition();
            }
    }
    void touchMoved() override {
        // The tool's position jumps to the finger itself, with no grip offset kept. The flag is
        // tested first because heldTool means something only while a tool is held.
        if (isToolHeld == 1) tools[heldTool]->setPosition(touchPoint);
    }
    void touchEnded() override {
        // A touch that holds nothing ends without a sound call and without a flight home.
        if (isToolHeld == 1) {
            DelaySound(99);
            sendHeldToolHome();
        }
    }

    const LevelScale& scale() const { return levelScale(); }
    eng::Vec2 home() const { return toolHomePosition; }

    // Slot 0 stays null; tools are numbered from 1.
    eng::Sprite* tools[4] = {};
    std::vector<int> picked;
    bool tapPicks = false; // pick through ToolTapCommon instead of the pick-up rule
    bool silent = false;
};

// There is no SetUp: each test calls start() or startPlaying() itself, so that the screen size can
// come from a test parameter.
class LevelTemplateTest : public testing::Test {
protected:
    // The order matters: the player is built on a running game, and the scene needs that game for
    // its pictures and the director.
    void start(int width = 768, int height = 1024) {
        game = std::make_unique<HeadlessGame>(width, height, 7);
        ASSERT_TRUE(game->ready()) << game->error();
        player = std::make_unique<ScriptedPlayer>(*game);
        scene = LevelTemplate::createLevelScene<ToyLevel>();
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        // The cast is unchecked; it relies on createLevelScene having been given ToyLevel and on
        // the single child asserted just above.
        level = static_cast<ToyLevel*>(scene->getChildren().front());
        eng::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        // The player was built with a reference to the game, so it goes first.
        player.reset();
        game.reset();
        // RingIndex is a global and outlives the game; a value left over would switch touch on in
        // the next test's first frames.
        RingIndex = 0;
    }
    // Half a second is past the moment touch opens. Clearing the audio log afterwards lets tests
    // count sounds from zero, without those of the creation.
    void startPlaying() {
        start();
        player->wait(0.5);
        ASSERT_TRUE(level->isTouchEnabled());
        HeadlessGame::audio().clearCalls();
    }

    std::unique_ptr<HeadlessGame> game;
    std::unique_ptr<ScriptedPlayer> player;
    // Plain pointers into the running scene; the fixture neither retains nor releases them.
    eng::Scene* scene = nullptr;
    ToyLevel* level = nullptr;
};

TEST_F(LevelTemplateTest, CreationAttachesThePanelAndOpensTouchAboutAThirdOfASecondLater) {
    start();
    EXPECT_FALSE(level->isTouchEnabled());
    ASSERT_NE(Setting, nullptr);
    EXPECT_EQ(Setting->getParent(), level);
    EXPECT_EQ(Setting->getLocalZOrder(), 50);
    for (int n = 0; n < 7; ++n) {
        ASSERT_NE(level->hintHand(n), nullptr);
        EXPECT_FALSE(level->hintHand(n)->isVisible());
    }
    // The two waits bracket the opening: still shut at 0.25 s, open at 0.25 + 0.15 = 0.40 s.
    player->wait(0.25);
    EXPECT_FALSE(level->isTouchEnabled());
    player->wait(0.15);
    EXPECT_TRUE(level->isTouchEnabled());
}

struct ScreenCase {
    int width, height;
    float offset;
};

class LevelTemplateScreens : public LevelTemplateTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(LevelTemplateScreens, VerticalOffsetOfTheLevel) {
    start(GetParam().width, GetParam().height);
    // The offset follows from the two screen scales. For 1080 x 1920 they are 1080 / 768 = 1.40625
    // and 1920 / 1024 = 1.875, and 504 * (1.875 - 1.40625) = 236.25. For 768 x 1024 both are 1,
    // which leaves 0.
    EXPECT_NEAR(level->scale().stDependencyValue, GetParam().offset, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LevelTemplateScreens,
                         testing::Values(ScreenCase{768, 1024, 0}, ScreenCase{1080, 1920, 236.25f}));

struct PickCase {
    const char* name;
    // Only 255 makes a tool pickable; the cases use 254 for a used tool and 150 for a waiting one.
    int opacity1, opacity2;
    float scale2;
    eng::Vec2 at;
    std::vector<int> picked; // in order
    // Number of the tool left in the hand, 0 for none.
    int held;
};

class PickUpRule : public LevelTemplateTest, public testing::WithParamInterface<PickCase> {};

TEST_P(PickUpRule, EveryPickableToolUnderThePointRunsAndTheHighestStaysHeld) {
    startPlaying();
    const PickCase& c = GetParam();
    level->tools[1]->setOpacity(uint8_t(c.opacity1));
    level->tools[2]->setOpacity(uint8_t(c.opacity2));
    level->tools[2]->setScale(c.scale2);
    player->press(c.at);
    EXPECT_EQ(level->picked, c.picked);
    // One button sound per tool picked, so a press on two overlapping tools plays it twice.
    EXPECT_EQ(HeadlessGame::count("button.mp3"), int(c.picked.size()));
    EXPECT_EQ(level->heldFlag(), c.held ? 1 : 0);
    if (c.held) {
        EXPECT_EQ(level->heldToolNumber(), c.held);
        // Picking alone does not move the tool: it still stands at its noted home until the first
        // drag.
        EXPECT_EQ(level->home(), level->tools[c.held]->getPosition());
        // A held tool is raised from its tray layer 12 to 15.
        EXPECT_EQ(level->tools[c.held]->getLocalZOrder(), 15);
    }
}

// x = 315 lies midway between tools 1 and 2, inside both boxes. The scale 0 case presses exactly
// at tool 2's position, the one point its collapsed box could still contain, and tool 1's box
// covers that point too.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickUpRule,
    testing::Values(PickCase{"BothUnderThePoint", 255, 255, 1, {315, 300}, {1, 2}, 2},
                    PickCase{"UsedToolOnTopIsSkipped", 255, 254, 1, {315, 300}, {1}, 1},
                    PickCase{"WaitingToolIsSkipped", 150, 255, 1, {315, 300}, {2}, 2},
                    PickCase{"ScaleZeroToolIsNeverPicked", 255, 255, 0, {330, 300}, {1}, 1},
                    PickCase{"NothingThere", 255, 255, 1, {100, 900}, {}, 0}),
    [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

TEST_F(LevelTemplateTest, ReturnRuleBringsTheToolHomeWithTouchOffOnTheWay) {
    startPlaying();
    // A tilt set beforehand, so that the rotation of 0 at the end proves the return straightens
    // the tool.
    level->tools[3]->setRotation(30);
    player->press({600, 300});
    player->dragTo({400, 700}, 2000);
    EXPECT_EQ(level->tools[3]->getPosition(), eng::Vec2(400, 700));
    player->release();
    EXPECT_EQ(HeadlessGame::stopAllCount(), 1);
    EXPECT_EQ(level->heldFlag(), 0);
    EXPECT_FALSE(level->isTouchEnabled());
    // At 0.3 s the tool is still on its way; by 0.6 s it has landed and touch is back on.
    player->wait(0.3);
    EXPECT_FALSE(level->isTouchEnabled());
    player->wait(0.3);
    EXPECT_TRUE(level->isTouchEnabled());
    EXPECT_EQ(level->tools[3]->getPosition(), eng::Vec2(600, 300));
    EXPECT_EQ(level->tools[3]->getLocalZOrder(), 12);
    EXPECT_EQ(level->tools[3]->getRotation(), 0);
}

TEST_F(LevelTemplateTest, WhileAPopUpListIsOpenAWholeTouchIsIgnored) {
    startPlaying();
    eng::Node* list = eng::Node::create();
    // The open list is played by a bare node hung on the panel; taking it off again further down
    // is enough to let touches through.
    Setting->addChild(list, 101, 1001);
    player->press({600, 300});
    player->dragTo({400, 700}, 2000);
    player->release();
    EXPECT_TRUE(level->picked.empty());
    EXPECT_EQ(level->tools[3]->getPosition(), eng::Vec2(600, 300));
    EXPECT_EQ(HeadlessGame::stopAllCount(), 0);
    // The gate drops the events and leaves the layer's touch switch alone.
    EXPECT_TRUE(level->isTouchEnabled());

    list->removeFromParent();
    player->press({600, 300});
    EXPECT_EQ(level->picked, std::vector<int>{3});
}

TEST_F(LevelTemplateTest, OtherFingersNeitherPickNorMoveWhileOneHolds) {
    startPlaying();
    player->press({600, 300});
    game->useFinger(2);
    // This point would pick tools 1 and 2 if the second finger were listened to.
    game->touchDown({315, 300});
    game->touchMove({100, 100});
    player->frames(1);
    EXPECT_EQ(level->picked, std::vector<int>{3});
    EXPECT_EQ(level->tools[3]->getPosition(), eng::Vec2(600, 300));
    // Lifting the second finger must not let go of the first finger's tool.
    game->touchUp({100, 100});
    player->frames(1);
    EXPECT_EQ(level->heldFlag(), 1);
    game->useFinger(1);
    player->dragTo({500, 500}, 0);
    EXPECT_EQ(level->tools[3]->getPosition(), eng::Vec2(500, 500));
}

TEST_F(LevelTemplateTest, ACancelledTouchSendsTheToolHomeLikeALiftedOne) {
    startPlaying();
    player->press({600, 300});
    player->dragTo({400, 700}, 0);
    game->touchCancel({400, 700});
    player->wait(0.7);
    EXPECT_EQ(level->heldFlag(), 0);
    EXPECT_EQ(level->tools[3]->getPosition(), eng::Vec2(600, 300));
    EXPECT_EQ(HeadlessGame::stopAllCount(), 1);
}

TEST_F(LevelTemplateTest, AClosedPopUpTurnsTouchOnAtTheNextFrameEvenMidSequence) {
    startPlaying();
    player->press({600, 300});
    player->release(); // touch is off while the tool flies home
    ASSERT_FALSE(level->isTouchEnabled());
    // Any pop-up closing is imitated by setting the global by hand; the per-frame check is
    // expected to set it back to 0 and turn touch on.
    RingIndex = 20;
    player->frames(1);
    EXPECT_EQ(RingIndex, 0);
    EXPECT_TRUE(level->isTouchEnabled());
    // The return still ends as it began.
    player->wait(0.6);
    EXPECT_EQ(level->tools[3]->getPosition(), eng::Vec2(600, 300));
    EXPECT_TRUE(level->isTouchEnabled());
}

TEST_F(LevelTemplateTest, DelayParticleKinds) {
    startPlaying();
    // A parent of its own, so that its child count is the number of bursts and nothing else.
    eng::Node* parent = eng::Node::create();
    level->addChild(parent);
    // Kinds with no burst must also stay silent; startPlaying has emptied the log, so any call
    // would show.
    for (int kind : {0, 3, 4, 6, 99})
        level->DelayParticle(kind, parent, {10, 10});
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_TRUE(HeadlessGame::audio().calls().empty());

    struct {
        int kind;
        float globalZ;
        int sounds; // particle.mp3 and, for kind 1, one praise clip
    } kinds[] = {{1, 1, 2}, {2, 1, 1}, {5, 0, 1}};
    for (const auto& k : kinds) {
        HeadlessGame::audio().clearCalls();
        parent->removeAllChildren();
        level->DelayParticle(k.kind, parent, {10, 20});
        ASSERT_EQ(parent->getChildrenCount(), 1u) << k.kind;
        eng::Node* burst = parent->getChildren().front();
        EXPECT_NE(dynamic_cast<eng::ParticleSystem*>(burst), nullptr);
        EXPECT_EQ(burst->getPosition(), eng::Vec2(10, 20));
        EXPECT_EQ(burst->getGlobalZOrder(), k.globalZ);
        const auto played = HeadlessGame::effects();
        ASSERT_EQ(int(played.size()), k.sounds) << k.kind;
        // The burst's own sound comes first, the praise clip of kind 1 after it.
        EXPECT_EQ(played[0], "particle.mp3");
    }

    // A level's gate silences only kind 1; the burst still comes.
    level->silent = true;
    for (const auto& k : kinds) {
        HeadlessGame::audio().clearCalls();
        parent->removeAllChildren();
        level->DelayParticle(k.kind, parent, {10, 20});
        EXPECT_EQ(parent->getChildrenCount(), 1u) << k.kind;
        // With the gate shut, kind 1 drops from two sounds to none: particle.mp3 goes along with
        // the clip. Kinds 2 and 5 keep their one.
        EXPECT_EQ(int(HeadlessGame::effects().size()), k.kind == 1 ? 0 : 1) << k.kind;
    }
}

TEST_F(LevelTemplateTest, PraiseIsTheClipOfTheSeededDraw) {
    startPlaying();
    for (std::uint32_t seed : {1u, 2u, 77u, 12345u}) {
        eng::random::seed(seed);
        const char* expected = kPraiseClips[eng::random::next() % 15];
        // Seeding again rewinds the generator, so the level's draw is the same number as the one
        // taken above. The clip therefore has to come from the first draw onFeedBackSound makes;
        // an extra draw before it would change the clip.
        eng::random::seed(seed);
        HeadlessGame::audio().clearCalls();
        level->onFeedBackSound();
        EXPECT_EQ(HeadlessGame::effects(), std::vector<std::string>{expected});
    }
}

TEST_F(LevelTemplateTest, DelayTaskFifteenEndsTheLevelThroughThePanel) {
    startPlaying();
    // The neighbouring number must change nothing, which ties the ending to 15 alone.
    level->DelayTask(14);
    EXPECT_FALSE(Setting->nextButton()->isVisible());
    EXPECT_TRUE(level->isTouchEnabled());
    level->DelayTask(15);
    EXPECT_TRUE(Setting->nextButton()->isVisible());
    EXPECT_FALSE(level->isTouchEnabled());
}

TEST_F(LevelTemplateTest, HintMovesSwayBobAndSlide) {
    startPlaying();
    eng::Sprite* hand = level->hintHand(0);
    const eng::Vec2 p{400, 500};
    level->ArrowMove(hand, p, 30, 1);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getRotation(), 30);
    player->wait(0.3 + 1.0 / 60);
    EXPECT_NEAR(hand->getPosition().x, p.x - 60, 1); // 60 design units left at scale 1
    level->ArrowMove(hand, p, 0, 2);
    // Kind 2 moves along y only as far as 500 - 10 = 490 at 0.2 s.
    player->wait(0.2 + 1.0 / 60);
    EXPECT_NEAR(hand->getPosition().y, p.y - 10, 0.5);
    // A kind without a move stops the one running and leaves the hand at rest on p.
    level->ArrowMove(hand, p, 0, 7);
    player->wait(0.5);
    EXPECT_EQ(hand->getPosition(), p);
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);

    // The slide: 1 s at the start, 1 s to the end, then hidden back at the start for 1 s.
    const eng::Vec2 to{600, 500};
    level->ArrowMove1(hand, p, to, 0, 1);
    player->wait(1.9 + 1.0 / 60);
    EXPECT_TRUE(hand->isVisible());
    // At 1.9 s the hand has rested 1 s and moved for 0.9 s: 400 + 0.9 * 200 = 580. The tolerance
    // of 4 allows for frame steps.
    EXPECT_NEAR(hand->getPosition().x, p.x + 0.9f * (to.x - p.x), 4);
    player->wait(0.5);
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), p);
    // Kind 2 has no slide: the hand is put at the start point, hidden, and the loop begun above is
    // gone.
    level->ArrowMove1(hand, to, p, 0, 2);
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), to);
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
}

TEST_F(LevelTemplateTest, ToolTapCommonHoldsTheTappedToolThatThenFollowsTheFinger) {
    startPlaying();
    level->tapPicks = true;
    player->press({600, 300});
    EXPECT_EQ(HeadlessGame::effects(), std::vector<std::string>{"button.mp3"});
    EXPECT_EQ(level->heldFlag(), 1);
    EXPECT_EQ(level->heldToolNumber(), 3);
    player->dragTo({450, 650}, 0);
    EXPECT_EQ(level->tools[3]->getPosition(), eng::Vec2(450, 650));
    player->release();
    EXPECT_EQ(level->heldFlag(), 0);
    player->wait(0.6);
    EXPECT_EQ(level->tools[3]->getPosition(), eng::Vec2(600, 300));
}

} // namespace
