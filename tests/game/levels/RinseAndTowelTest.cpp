// The shared rinse and towel on a small level: several rinse targets, a pacing holder apart from the
// faded layers, the first faded layer deciding the end; the rinse's end sparkling a list of nodes in
// turn, with or without the towel; the towel's drop loop and its second sparkle.
#include "engine/scene/ParticleSystem.h"
#include "game/levels/common/DropsAndTowel.h"
#include "game/levels/common/LevelTemplate.h"
#include "game/levels/common/ShowerRinse.h"
#include "game/shell/ui/Helpers.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace {

using veil_test::HeadlessGame;
using veil_test::ScriptedPlayer;

// Entry 0 is a filler, since drops are numbered from 1. The ten stand in a row at height 600, 60
// apart.
constexpr DesignPoint kDropStarts[DropsAndTowel::kDropCount + 1] = {
    {0, 0},     {60, 600},  {120, 600}, {180, 600}, {240, 600}, {300, 600},
    {360, 600}, {420, 600}, {480, 600}, {540, 600}, {600, 600},
};

// A level with just what the rinse and the towel work on. Its members are public so that the tests
// can drive the two helpers directly.
class RinseLevel : public LevelTemplate {
public:
    RinseLevel() : LevelTemplate({666, false, {}}) {}
    void addSprites() override {
        rinse = ShowerRinse::addTo(this, levelScale());
        drops.createDrops(this, kDropStarts, levelScale(), 100, 0);
        drops.createTowel(this, levelScale());
        for (int q = 0; q < 2; ++q) {
            // The rinse targets stand at x 200 and 500 on height 500, and the nodes to be sparkled
            // 300 above them.
            targets[q] = CreatSprite(this, "detectSpr_img.png", {200.0f + 300 * q, 500}, 1, 0);
            models[q] = CreatSprite(this, "detectSpr_img.png", {200.0f + 300 * q, 800}, 1, 0);
        }
        // An empty node whose running delay holds back the next fading step. Being none of the
        // faded layers, it shows that the pace is not read from them.
        pacer = eng::Node::create();
        addChild(pacer);
        for (int k = 0; k < 3; ++k) {
            faded[k] = CreatSprite(this, "detectSpr_img.png", {50, 50}, 1, 0);
            // The first layer starts at 10 and a step takes 5, so it is out after two steps while
            // the other two are still at 190.
            faded[k]->setOpacity(uint8_t(k == 0 ? 10 : 200));
        }
        panel = CreatSprite(this, "panel_next.png", {700, 80}, 1, 0);
        panel->setVisible(false);
        shower = CreatSprite(this, "mn_shower_2.png", {575, 140}, 1, 12);
        tip = CreatSprite(this, "detectSpr_img.png", {0, 0}, 1, 0);
    }
    // Notes the sparkled node in order of arrival, then lets the template do its usual work.
    void DelayParticle(int kind, eng::Node* parent, eng::Vec2 point) override {
        sparkles.push_back(parent);
        LevelTemplate::DelayParticle(kind, parent, point);
    }
    // The spray box's place for the spray to stand over a point.
    eng::Vec2 touchFor(eng::Vec2 over) const { return over - levelScale().offset({-140, -100}); }
    // One move of the finger that brings the spray over the given point. The result is true when
    // the rinse has ended, not merely when a target was hit.
    bool follow(eng::Vec2 over) {
        return rinse.follow(touchFor(over), levelScale(), {targets[0], targets[1]}, pacer, faded, drops,
                            panel);
    }

    ShowerRinse rinse;
    DropsAndTowel drops;
    eng::Sprite* targets[2] = {};
    eng::Sprite* models[2] = {};
    eng::Node* pacer = nullptr;
    eng::Node* faded[3] = {};
    eng::Sprite* panel = nullptr;
    eng::Sprite* shower = nullptr;
    eng::Sprite* tip = nullptr;
    std::vector<eng::Node*> sparkles;
};

class RinseAndTowelTest : public testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<HeadlessGame>(768, 1024, 3);
        ASSERT_TRUE(game->ready()) << game->error();
        player = std::make_unique<ScriptedPlayer>(*game);
        eng::Scene* scene = LevelTemplate::createLevelScene<RinseLevel>();
        level = static_cast<RinseLevel*>(scene->getChildren().front());
        eng::Director::getInstance()->runWithScene(scene);
        player->wait(0.5);
    }
    void TearDown() override {
        // The player was built on the game, so it goes first.
        player.reset();
        game.reset();
    }
    int opacity(int k) const { return level->faded[k]->getOpacity(); }

    std::unique_ptr<HeadlessGame> game;
    std::unique_ptr<ScriptedPlayer> player;
    RinseLevel* level = nullptr;
};

TEST_F(RinseAndTowelTest, EitherTargetRinsesAllFadedLayersPacedByTheHolderUntilTheFirstIsOut) {
    // Beside both targets: nothing.
    EXPECT_FALSE(level->follow({384, 300}));
    // The move at (384, 300) lies between the targets and below them, so it must neither show
    // drops nor fade a layer.
    EXPECT_FALSE(level->drops.drop(1)->isVisible());
    EXPECT_EQ(opacity(0), 10);

    // Over the second target: the drops show and every layer steps once, however many moves come.
    EXPECT_FALSE(level->follow(level->targets[1]->getPosition()));
    EXPECT_FALSE(level->follow(level->targets[1]->getPosition()));
    for (int i = 1; i <= DropsAndTowel::kDropCount; ++i)
        EXPECT_TRUE(level->drops.drop(i)->isVisible()) << i;
    // Two moves, one step: 10 became 5 and not 0, because the second came while the holder's delay
    // was still running.
    EXPECT_EQ(opacity(0), 5);
    EXPECT_EQ(opacity(1), 195);
    EXPECT_EQ(opacity(2), 195);
    EXPECT_EQ(level->pacer->getNumberOfRunningActions(), 1);

    // The first layer's end is the rinse's end, once its last delay has run out.
    player->wait(0.12);
    // This move takes the first layer to 0 and still returns false; the end is reported by a later
    // move, after the delay has run out.
    EXPECT_FALSE(level->follow(level->targets[0]->getPosition()));
    EXPECT_EQ(opacity(0), 0);
    EXPECT_EQ(opacity(1), 190);
    player->wait(0.12);
    level->panel->setVisible(true);
    // A visible panel means the end was already reached, so it is not reported again. Hidden once
    // more, the same move returns true.
    EXPECT_FALSE(level->follow(level->targets[0]->getPosition())) << "the panel already shows";
    level->panel->setVisible(false);
    EXPECT_TRUE(level->follow(level->targets[0]->getPosition()));
    EXPECT_EQ(opacity(1), 190) << "no step once the first layer is out";
}

TEST_F(RinseAndTowelTest, RinseEndSparklesEachNodeInTurnThenCallsWithOrWithoutTheTowel) {
    struct Case {
        bool towelComesIn;
        bool usedUp;
    } cases[] = {{true, true}, {false, false}};
    // Both cases run on the same level, so each clears the sparkles and restores the shower's
    // opacity before it begins.
    for (const Case& c : cases) {
        level->sparkles.clear();
        // Kept for the case without the towel, in which it must not move.
        const eng::Vec2 towelAt = level->drops.towel()->getPosition();
        int calls = 0;
        RinseEnd end;
        end.usedUp = c.usedUp;
        end.sparkled = {level->models[0], level->models[1]};
        end.towelComesIn = c.towelComesIn;
        end.afterReturn = [&] {
            // Checked inside the callback to fix the order: both sparkles come before the call.
            EXPECT_EQ(level->sparkles.size(), 2u);
            ++calls;
        };
        level->shower->setOpacity(255);
        level->rinse.finish(*level, level->shower, {575, 140}, level->drops, level->levelScale(), end);
        // A used-up tool is marked by opacity 254, which looks the same as 255 but can be told
        // apart in code.
        EXPECT_EQ(level->shower->getOpacity(), c.usedUp ? 254 : 255);
        EXPECT_NE(level->shower->getTexture()->getPath().find("shower_2.png"), std::string::npos);
        EXPECT_FALSE(level->rinse.particles()->isVisible());
        // Nothing at 0.45 s and everything at 0.55 s puts the sparkles and the callback between
        // the two.
        player->wait(0.45);
        EXPECT_TRUE(level->sparkles.empty());
        player->wait(0.1);
        ASSERT_EQ(level->sparkles.size(), 2u);
        EXPECT_EQ(level->sparkles[0], level->models[0]);
        EXPECT_EQ(level->sparkles[1], level->models[1]);
        EXPECT_EQ(calls, 1);
        player->wait(1.0);
        if (c.towelComesIn)
            EXPECT_EQ(level->drops.towel()->getPosition(), level->levelScale().modelAnchored(670, 635));
        else
            EXPECT_EQ(level->drops.towel()->getPosition(), towelAt);
        // Sends the towel away and gives it a second, so that the next case does not start with it
        // on the screen.
        level->drops.leave();
        player->wait(1.0);
    }
}

TEST_F(RinseAndTowelTest, TheTenthDropSendsTheTowelOffWithASecondSparkleLater) {
    level->drops.showHiddenDrops();
    eng::Node* tip = level->tip;
    // The drop loop alone counts and reports the tenth once.
    tip->setPosition(level->drops.drop(1)->getPosition());
    // The tip stands on drop 1, which is hidden and counted; false means that the tenth has not
    // been reached.
    EXPECT_FALSE(level->drops.wipeDrops(tip, level));
    EXPECT_FALSE(level->drops.drop(1)->isVisible());
    EXPECT_EQ(level->drops.wipeCount(), 1);
    // Without this the count would start at 1 and the ninth drop below would already be the tenth.
    level->drops.resetWipeCount();
    EXPECT_EQ(level->drops.wipeCount(), 0);
    // Brings drop 1 back, so that there are ten to wipe again.
    level->drops.showHiddenDrops();

    level->drops.take();
    for (int i = 1; i <= DropsAndTowel::kDropCount; ++i) {
        // The drops fall; wipe each where it stands now.
        level->drops.wipe(level->drops.drop(i)->getPosition(), tip, level, *level, level->models[0],
                          level->models[1]);
    }
    EXPECT_EQ(level->drops.wipeCount(), 10);
    // The tenth drop makes the level let go of the towel and switches its touch off until the
    // sparkles have come.
    EXPECT_FALSE(level->drops.held());
    EXPECT_FALSE(level->isTouchEnabled());
    player->wait(1.15);
    EXPECT_TRUE(level->sparkles.empty());
    player->wait(0.1);
    // The towel's own sparkle and the second one fall due together.
    ASSERT_EQ(level->sparkles.size(), 2u);
    // Both are due at the same moment and their order is not fixed, so the test asks for two
    // different nodes, each one of the pair.
    EXPECT_NE(level->sparkles[0], level->sparkles[1]);
    for (eng::Node* sparkled : level->sparkles)
        EXPECT_TRUE(sparkled == level->models[0] || sparkled == level->models[1]);
    EXPECT_TRUE(level->isTouchEnabled());
}

} // namespace
