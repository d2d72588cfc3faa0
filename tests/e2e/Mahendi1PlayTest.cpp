// The henna paste view played end to end on the headless screen by a scripted player, at two screen
// sizes: the six steps from the view's entry to the panel's Next into the design choice, tools let go
// away from the drop zone, tools that cannot be taken while they move in or pour, the pestle's taps,
// the stirring, the spoonfuls, the pours' timelines, and the layout the stirring count relies on; a
// screenshot per step for a person to look at.
#include <gtest/gtest.h>

#include "engine/scene/ParticleSystem.h"
#include "engine/ui/MenuItemImage.h"
#include "game/shell/desktop/DesktopActivity.h"
#include "game/shell/navigation/RunningLayer.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/Mahendi1Robot.h"
#include "tests/support/ScreenSize.h"

namespace {

using namespace mahendi1;
using veil_test::HeadlessGame;
using veil_test::Mahendi1Robot;
using veil_test::ScriptedPlayer;

using Screen = veil_test::ScreenSize;
using veil_test::sizeName;

double now() {
    return eng::Director::getInstance()->getTotalTime();
}

std::string pictureOf(const eng::Sprite* sprite) {
    const std::string path = sprite->getTextureFileName();
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int javaCalls(const std::string& method) {
    int n = 0;
    for (const auto& name : DesktopActivity::installed()->callNames())
        n += name == method;
    return n;
}

class Mahendi1Play : public veil_test::LevelPlay<> {
protected:
    Mahendi1Play() : LevelPlay("mahendi1", 2026) {}
    void SetUp() override {
        startPlay();
        // Sounds carry the game time they were played at.
        veil_test::recordAudioWithGameTime();
        DesktopActivity::install({});
        // Entered as the hand-and-leg spa's Next enters it: the level and view numbers, then a 1.5 s fade.
        eng::Director::getInstance()->runWithScene(eng::Scene::create());
        player->frames(1);
        ScreenManager::onMahendi1();
        player->frames(1);
        level = dynamic_cast<Mahendi1*>(runningTopLayer());
        ASSERT_NE(level, nullptr);
        robot = std::make_unique<Mahendi1Robot>(*level, *player);
        touchAtEntry = level->isTouchEnabled();
        // Touches reach the view once the fade is over.
        ASSERT_TRUE(robot->waitFor([] { return !eng::Director::getInstance()->isInTransition(); }, 2));
    }
    void TearDown() override {
        robot.reset();
        endPlay();
        DesktopActivity::uninstall();
        eng::AudioEngine::setFactory({});
    }
    eng::Sprite* part(Part p) const { return level->sprite(p); }
    int opacity(Part p) const { return part(p)->getOpacity(); }
    const LevelScale& scale() const { return level->levelScale(); }

    // Plays one step the shortest way once its tool is armed.
    void playStep(int step) {
        ASSERT_TRUE(robot->waitArmed(step, 12)) << "step " << step;
        if (step == 5) {
            ASSERT_TRUE(robot->stir(kStirCounts, 12));
            player->release();
        } else {
            robot->carryToZone(step);
        }
        if (step == 2) {
            ASSERT_TRUE(robot->pound());
        }
        played = step;
    }
    // Plays the steps after the last one played up to `step`, and waits until that step's tool is armed.
    void playUpTo(int step) {
        for (int s = played + 1; s < step; ++s)
            playStep(s);
        ASSERT_TRUE(robot->waitArmed(step, 12)) << "step " << step;
    }

    std::unique_ptr<Mahendi1Robot> robot;
    Mahendi1* level = nullptr;
    int played = 0; // the last step delivered
    bool touchAtEntry = true;
};

TEST_P(Mahendi1Play, SixStepsThenThePanelsNextIntoTheDesignChoice) {
    EXPECT_EQ(LevelNumber, 5);
    EXPECT_EQ(SubView, 1);
    EXPECT_EQ(javaCalls("showAd"), 1);
    EXPECT_EQ(javaCalls("hideAd"), 0);
    EXPECT_FALSE(touchAtEntry);
    for (Part p : {kPotPaste, kPotLeaves, kTeaLayer, kOilLayer})
        EXPECT_EQ(opacity(p), 0) << p;
    for (Part p : {kLeafShower, kTeaStream})
        EXPECT_FALSE(level->particles(p)->isActive()) << p;
    EXPECT_FALSE(part(kDropZone)->isVisible());

    for (int step = 1; step <= 4; ++step) {
        ASSERT_TRUE(robot->waitArmed(step, 12)) << step;
        shot(std::to_string(step) + "_armed");
        robot->carryToZone(step);
        EXPECT_EQ(level->tool(step)->getTag(), kDeliveredTag) << step;
        EXPECT_EQ(level->heldFlag(), 0) << step;
        EXPECT_FALSE(level->hintHand()->isVisible()) << step;
        if (step == 2) {
            EXPECT_FALSE(part(kPestle)->isVisible());
            EXPECT_TRUE(level->isTouchEnabled()) << "the pestle is tapped with touches on";
            ASSERT_TRUE(robot->pound());
        } else {
            EXPECT_FALSE(level->isTouchEnabled()) << step;
        }
    }
    ASSERT_TRUE(robot->waitArmed(5, 12));
    EXPECT_EQ(opacity(kPotLeaves), 0);
    EXPECT_EQ(opacity(kPotPaste), 255);
    EXPECT_EQ(opacity(kTeaLayer), 255);
    EXPECT_EQ(opacity(kOilLayer), 255);
    shot("5_armed");
    ASSERT_TRUE(robot->stir(kStirCounts, 12));
    player->release();
    EXPECT_EQ(pictureOf(part(kPaste)), "ma2_bowl_ani_5.png");

    ASSERT_TRUE(robot->waitArmed(6, 3));
    shot("6_armed");
    robot->carryToZone(6);
    ASSERT_TRUE(robot->waitArmed(6, 3)) << "the hint comes back for the second spoonful";
    EXPECT_FALSE(Setting->nextButton()->isVisible());
    const std::size_t before = HeadlessGame::audio().calls().size();
    robot->carryToZone(6);
    player->wait(3.0);
    EXPECT_TRUE(Setting->nextButton()->isVisible());
    // The cone's sparkle and the panel's: one ViewDone.
    int sparkles = 0;
    const auto& calls = HeadlessGame::audio().calls();
    for (std::size_t i = before; i < calls.size(); ++i)
        sparkles += calls[i].op == "playEffect" && calls[i].file == "particle.mp3";
    EXPECT_EQ(sparkles, 2);
    EXPECT_EQ(level->toolStepNumber(), 6);
    shot("7_done");

    DesktopActivity::installed()->clearCalls();
    const eng::Node* next = Setting->nextButton();
    player->tap(next->getParent()->convertToWorldSpace(next->getPosition()));
    player->wait(2.0);
    EXPECT_EQ(nodeClassName(runningTopLayer()), "Mahendi2");
    EXPECT_EQ(javaCalls("loadAdmob"), 0);
}

// A tool let go away from the drop zone glides home in 0.7 s with its rest picture; touches come back
// 0.3 s after it arrives, and it can then be taken and delivered.
TEST_P(Mahendi1Play, ToolsLetGoAwayFromTheZoneGoHomeAndCanBeTakenAgain) {
    struct Row {
        int step;
        const char* held;
        const char* rest;
        bool cancelled; // the touch is cancelled instead of lifted
    } rows[] = {
        {1, "ma1_bowl_back_1.png", "ma1_bowl_back.png", false},
        {3, "ma2_tea_water_2.png", "ma2_tea_water_1.png", false},
        {4, "ma2_nilgiri_2.png", "ma2_nilgiri_1.png", true},
        {6, "ma2_spoon.png", "ma2_spoon.png", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        playUpTo(row.step);
        eng::Sprite* tool = level->tool(row.step);
        const eng::Vec2 home = tool->getPosition();
        player->press(robot->toolAt(row.step));
        EXPECT_EQ(level->heldFlag(), 1);
        EXPECT_EQ(level->heldToolNumber(), row.step);
        EXPECT_EQ(pictureOf(tool), row.held);
        player->dragTo(robot->toolAt(row.step) + eng::Vec2{0, 100 * scale().minscale}, robot->speed());
        if (row.cancelled) {
            game->touchCancel(player->finger());
            player->frames(1);
        } else {
            player->release();
        }
        EXPECT_EQ(level->heldFlag(), 0);
        EXPECT_FALSE(level->isTouchEnabled());
        EXPECT_FALSE(level->hintHand()->isVisible());
        player->wait(0.72);
        EXPECT_EQ(tool->getPosition(), home);
        EXPECT_EQ(pictureOf(tool), row.rest);
        EXPECT_TRUE(level->hintHand()->isVisible());
        player->wait(0.2);
        EXPECT_FALSE(level->isTouchEnabled());
        player->wait(0.15);
        EXPECT_TRUE(level->isTouchEnabled());
        EXPECT_EQ(tool->getTag(), kPickableTag);
        EXPECT_EQ(level->toolStepNumber(), row.step);
        robot->carryToZone(row.step);
        played = row.step;
        EXPECT_EQ(level->heldFlag(), 0);
        if (row.step != 6) {
            EXPECT_EQ(tool->getTag(), kDeliveredTag);
        }
    }
}

// While the control panel shows its pop-up list a touch takes nothing; a tool already held still
// follows the finger and goes home when let go.
TEST_P(Mahendi1Play, APopupListStopsTakingButNotCarrying) {
    ASSERT_TRUE(robot->waitArmed(1, 3));
    auto* list = eng::Node::create();
    Setting->addChild(list, 0, 1001);
    player->press(robot->toolAt(1));
    EXPECT_EQ(level->heldFlag(), 0);
    EXPECT_EQ(HeadlessGame::count("button.mp3"), 0);
    player->release();
    list->removeFromParent();

    player->press(robot->toolAt(1));
    ASSERT_EQ(level->heldFlag(), 1);
    Setting->addChild(eng::Node::create(), 0, 1001);
    const eng::Vec2 to = robot->toolAt(1) + eng::Vec2{0, 80 * scale().minscale};
    player->move(to);
    EXPECT_EQ(level->tool(1)->getPosition(), to);
    player->release();
    EXPECT_EQ(level->heldFlag(), 0);
    player->wait(0.75);
    EXPECT_EQ(level->tool(1)->getPosition(), level->homePosition());
}

// While a tool moves in it is not yet tagged, so a touch on it takes nothing, even with touches on;
// and a pop-up closing mid-pour turns touches on with nothing to take.
TEST_P(Mahendi1Play, NothingCanBeTakenWhileMovingInNorAfterAPopupClosesMidPour) {
    playUpTo(2);
    robot->carryToZone(2);
    ASSERT_TRUE(robot->pound());
    // The tea cup comes in with touches on (they stay on after the pestle).
    ASSERT_TRUE(robot->waitFor([&] { return level->toolStepNumber() == 3; }, 4));
    const int clicks = HeadlessGame::count("button.mp3");
    int tries = 0;
    while (level->tool(3)->getTag() != kPickableTag && tries < 200) {
        EXPECT_TRUE(level->isTouchEnabled());
        player->tap(robot->toolAt(3));
        EXPECT_EQ(level->heldFlag(), 0);
        ++tries;
    }
    EXPECT_GT(tries, 30) << "the cup moves in for 1.4 s";
    EXPECT_EQ(HeadlessGame::count("button.mp3"), clicks);

    ASSERT_TRUE(robot->waitArmed(3, 1));
    robot->carryToZone(3);
    player->wait(2.0);
    ASSERT_FALSE(level->isTouchEnabled());
    RingIndex = 20;
    player->frames(1);
    EXPECT_TRUE(level->isTouchEnabled());
    const int picks = HeadlessGame::count("button.mp3");
    for (int step = 1; step <= kStepCount; ++step) {
        player->tap(robot->toolAt(step));
        EXPECT_EQ(level->heldFlag(), 0) << step;
    }
    player->tap(robot->world(kStirringSpoon));
    EXPECT_EQ(level->heldFlag(), 0);
    EXPECT_EQ(HeadlessGame::count("button.mp3"), picks);
    EXPECT_TRUE(robot->waitArmed(4, 8));
}

TEST_P(Mahendi1Play, PestleLandingsAndATapInTheAir) {
    playUpTo(2);
    robot->carryToZone(2);
    EXPECT_TRUE(part(kPestleInPot)->isVisible());
    EXPECT_EQ(part(kPestleInPot)->getTag(), kPickableTag);
    const eng::Vec2 rest = part(kPestleInPot)->getPosition();
    // The pot's leaves and paste after each landing.
    const int leaves[4] = {0, 200, 150, 0}, paste[4] = {0, 50, 150, 255};
    for (int landing = 1; landing <= kLandingCount; ++landing) {
        SCOPED_TRACE(landing);
        ASSERT_TRUE(part(kTapHint)->isVisible());
        player->tap(robot->world(kPestleInPot));
        EXPECT_FALSE(part(kTapHint)->isVisible());
        EXPECT_EQ(pictureOf(part(kPestleInPot)), "ma1_hammer_1.png");
        // In the air: a second tap does nothing.
        player->wait(0.4);
        player->tap(robot->world(kPestleInPot));
        EXPECT_EQ(level->stepCount(), landing - 1);
        player->wait(0.6);
        EXPECT_EQ(level->stepCount(), landing);
        EXPECT_EQ(opacity(kPotLeaves), leaves[landing]);
        EXPECT_EQ(opacity(kPotPaste), paste[landing]);
        if (landing < kLandingCount) {
            EXPECT_EQ(part(kPestleInPot)->getPosition(), rest);
            EXPECT_EQ(pictureOf(part(kPestleInPot)), "ma1_hammer_2.png");
        }
    }
    EXPECT_EQ(pictureOf(part(kPestleInPot)), "ma1_hammer_1.png");
    // After the third landing the hint stays hidden while the pestle leaves and the tea cup comes.
    for (int i = 0; i < 50; ++i) {
        player->frames(3);
        EXPECT_FALSE(part(kTapHint)->isVisible());
    }
    EXPECT_FALSE(part(kPestleInPot)->isVisible());
    EXPECT_EQ(level->toolStepNumber(), 3);
}

// The stirring: the spoon follows only inside its region, the count rises at most once per 0.1 s,
// the paste's picture changes at five counts only, a let-go keeps the count, and the spoon sliding out
// after 60 cannot be taken, so exactly one step-6 entry follows.
TEST_P(Mahendi1Play, StirringCountsPicturesAndTheEnd) {
    playUpTo(5);
    eng::Sprite* spoon = part(kStirringSpoon);
    EXPECT_EQ(spoon->getPosition(), eng::Vec2(224, 250));
    player->press(robot->world(kStirringSpoon));
    EXPECT_EQ(level->heldFlag(), 1);
    EXPECT_EQ(pictureOf(spoon), "ma2_spoon_1.png");
    EXPECT_FALSE(level->hintHand()->isVisible());
    EXPECT_EQ(level->stepCount(), 0);

    // Stir to 20, watching the picture at every move.
    double firstCount = -1;
    std::string picture = pictureOf(part(kPaste));
    int changes = 0;
    auto stirTo = [&](int counts) {
        for (int i = 0; i < 2000 && level->stepCount() < counts && level->heldFlag() == 1; ++i) {
            const float a = float(i) * 0.3f;
            player->move(robot->inPasteBowl({229 + 60 * std::cos(a), 227 + 40 * std::sin(a)}));
            if (firstCount < 0 && level->stepCount() == 1) firstCount = now();
            const std::string seen = pictureOf(part(kPaste));
            if (seen != picture) {
                ++changes;
                const int count = level->stepCount();
                EXPECT_TRUE(count == 1 || count == 15 || count == 30 || count == 45 || count == 60) << count;
                picture = seen;
            }
            if (level->stepCount() == 1) {
                EXPECT_EQ(opacity(kTeaLayer), 0);
                EXPECT_EQ(opacity(kOilLayer), 0);
                EXPECT_EQ(seen, "ma2_bowl_ani_1.png");
            }
        }
    };
    stirTo(20);
    ASSERT_EQ(level->stepCount(), 20);
    EXPECT_EQ(picture, "ma2_bowl_ani_2.png");
    EXPECT_GE(HeadlessGame::count("add butter.mp3"), 2);
    player->release();
    EXPECT_EQ(level->heldFlag(), 0);
    player->wait(1.05);
    EXPECT_EQ(spoon->getPosition(), eng::Vec2(224, 250));
    EXPECT_EQ(pictureOf(spoon), "ma2_spoon.png");
    EXPECT_EQ(level->stepCount(), 20);
    ASSERT_TRUE(robot->waitArmed(5, 1));

    player->press(robot->world(kStirringSpoon));
    ASSERT_EQ(level->heldFlag(), 1);
    // Outside the region the spoon stays where it is.
    const eng::Vec2 at = spoon->getPosition();
    for (eng::Vec2 p : {eng::Vec2{100, 227}, eng::Vec2{360, 227}, eng::Vec2{229, 150}, eng::Vec2{229, 300}}) {
        player->move(robot->inPasteBowl(p));
        EXPECT_EQ(spoon->getPosition(), at) << p.x << "," << p.y;
    }
    stirTo(kStirCounts);
    ASSERT_EQ(level->stepCount(), kStirCounts);
    // The 59 counts after the first each waited for a 0.1 s delay.
    EXPECT_GE(now() - firstCount, 5.9 - 0.001);
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(picture, "ma2_bowl_ani_5.png");
    EXPECT_EQ(level->heldFlag(), 0);
    EXPECT_EQ(pictureOf(spoon), "ma2_spoon.png");
    player->release();

    // Taking the spoon while it slides out does nothing.
    const int clicks = HeadlessGame::count("button.mp3");
    for (int i = 0; i < 6; ++i) {
        player->press(robot->world(kStirringSpoon));
        EXPECT_EQ(level->heldFlag(), 0);
        player->move(robot->world(kStirringSpoon));
        player->release();
    }
    EXPECT_EQ(HeadlessGame::count("button.mp3"), clicks);
    player->wait(3.0);
    EXPECT_EQ(level->toolStepNumber(), 6);
    EXPECT_EQ(spoon->getPosition(), eng::Vec2(992, 300));
    ASSERT_TRUE(robot->waitArmed(6, 1));
}

// The spoonful rule: a second pick before any delivery takes no second spoonful; each delivery fills
// the cone by half; the second packs it.
TEST_P(Mahendi1Play, SpoonfulsFillAndPackTheCone) {
    playUpTo(6);
    eng::Sprite* paste = part(kPaste);
    EXPECT_FALSE(part(kSpoonFilling)->isVisible());
    player->press(robot->toolAt(6));
    EXPECT_FLOAT_EQ(paste->getScale(), 0.9f);
    EXPECT_TRUE(part(kSpoonFilling)->isVisible());
    player->release();
    player->wait(1.1);
    ASSERT_TRUE(robot->waitArmed(6, 1));
    player->press(robot->toolAt(6));
    EXPECT_FLOAT_EQ(paste->getScale(), 0.9f);
    EXPECT_EQ(paste->getTag(), 10);
    EXPECT_TRUE(part(kSpoonFilling)->isVisible());
    player->dragTo(robot->world(kDropZone), robot->speed());
    player->release();
    EXPECT_EQ(level->stepCount(), 1);
    // The spoon tips; while it does it cannot be taken.
    player->wait(0.3);
    player->tap(robot->toolAt(6));
    EXPECT_EQ(level->heldFlag(), 0);
    player->wait(0.3);
    EXPECT_FLOAT_EQ(part(kConeFilling)->getScale(), 0.5f);
    EXPECT_FALSE(part(kSpoonFilling)->isVisible());
    EXPECT_EQ(level->stepCount(), 1);

    ASSERT_TRUE(robot->waitArmed(6, 2));
    player->press(robot->toolAt(6));
    EXPECT_FLOAT_EQ(paste->getScale(), 0.8f);
    EXPECT_EQ(paste->getTag(), 8);
    EXPECT_TRUE(part(kSpoonFilling)->isVisible());
    player->dragTo(robot->world(kDropZone), robot->speed());
    player->release();
    player->wait(0.6);
    EXPECT_FLOAT_EQ(part(kConeFilling)->getScale(), 1.0f);
    player->wait(1.2);
    EXPECT_EQ(pictureOf(part(kCone)), "ma2_cone_pack.png");
    EXPECT_FALSE(part(kConeFront)->isVisible());
    EXPECT_FALSE(part(kConeFilling)->isVisible());
    player->wait(0.5);
    EXPECT_TRUE(Setting->nextButton()->isVisible());
    EXPECT_NEAR(part(kCone)->getPosition().x, 384 * scale().scaleX, 0.01f);
    EXPECT_GE(part(kScoopSpoon)->getPosition().x, 1500 * scale().scaleX - 0.01f);
    EXPECT_GE(part(kPasteBowl)->getPosition().x, 1500 * scale().scaleX - 0.01f);
}

// The three pours: the loop starts, everything stops 5 s later, the particles run in between; the oil
// drops fall one a second with their sound and the oil layer darkens after each.
TEST_P(Mahendi1Play, PourTimelines) {
    struct Pour {
        int step;
        const char* loop;
        Part particles;
        Part fills;   // faded in over the 5 s
        Part empties; // faded out over the 5 s, or the same part
    } pours[] = {
        {1, "add_powder.mp3", kLeafShower, kPotLeaves, kLeafPicture},
        {3, "pour_milk.mp3", kTeaStream, kTeaLayer, kTeaLayer},
    };
    auto callTime = [](const std::string& op, const std::string& file, std::size_t from) {
        const auto& calls = HeadlessGame::audio().calls();
        for (std::size_t i = from; i < calls.size(); ++i)
            if (calls[i].op == op && (file.empty() || calls[i].file == file)) return calls[i].time;
        return -1.0;
    };
    for (const Pour& pour : pours) {
        SCOPED_TRACE(pour.step);
        playUpTo(pour.step);
        const std::size_t from = HeadlessGame::audio().calls().size();
        robot->carryToZone(pour.step);
        ASSERT_TRUE(robot->waitFor([&] { return callTime("playEffect", pour.loop, from) >= 0; }, 2));
        const double start = callTime("playEffect", pour.loop, from);
        for (const auto& call : HeadlessGame::audio().calls())
            if (call.file == pour.loop) {
                EXPECT_TRUE(call.loop);
            }
        EXPECT_TRUE(level->particles(pour.particles)->isActive());
        player->wait(4.9 - (now() - start));
        EXPECT_LT(callTime("stopAllEffects", "", from), 0);
        EXPECT_TRUE(level->particles(pour.particles)->isActive());
        player->wait(0.2);
        EXPECT_NEAR(callTime("stopAllEffects", "", from), start + 5.0, 0.05);
        EXPECT_FALSE(level->particles(pour.particles)->isActive());
        EXPECT_EQ(opacity(pour.fills), 255);
        if (pour.empties != pour.fills) {
            EXPECT_EQ(opacity(pour.empties), 0);
        }
        played = pour.step;
    }

    playUpTo(4);
    const std::size_t from = HeadlessGame::audio().calls().size();
    robot->carryToZone(4);
    played = 4;
    ASSERT_TRUE(robot->waitFor([&] { return callTime("playEffect", "Water_Drop_Sound.mp3", from) >= 0; }, 2));
    const double start = callTime("playEffect", "Water_Drop_Sound.mp3", from);
    EXPECT_FALSE(part(kBottleTop)->isVisible());
    EXPECT_EQ(pictureOf(part(kOilBottle)), "ma2_nilgiri_3.png");
    const int oil[3] = {100, 180, 255};
    for (int drop = 0; drop < 3; ++drop) {
        player->wait(start + drop + 1.25 - now());
        EXPECT_EQ(opacity(kOilLayer), oil[drop]) << drop;
    }
    std::vector<double> drops;
    for (const auto& call : HeadlessGame::audio().calls())
        if (call.op == "playEffect" && call.file == "Water_Drop_Sound.mp3") drops.push_back(call.time);
    ASSERT_EQ(drops.size(), 3u);
    for (int drop = 0; drop < 3; ++drop)
        EXPECT_NEAR(drops[drop], start + drop, 0.05) << drop;
    player->wait(3.0);
    EXPECT_FALSE(part(kBottleTop)->isVisible());
    EXPECT_EQ(pictureOf(part(kOilBottle)), "ma2_nilgiri_1.png");
}

// The stirring count compares the spoon's box in the paste bowl's picture with the leaf picture's box
// in the leaf bowl's: with the shipped pictures every spoon place the region allows meets it. The
// drop zone and the bowls keep their sizes.
TEST_P(Mahendi1Play, LayoutWithTheShippedPictures) {
    EXPECT_EQ(part(kDropZone)->getContentSize(), eng::Size(150, 150));
    for (Part bowl : {kLeafBowl, kPasteBowl, kLeafPicture})
        EXPECT_EQ(part(bowl)->getContentSize(), eng::Size(460, 450)) << bowl;
    eng::Sprite* spoon = part(kStirringSpoon);
    const eng::Rect leaves = part(kLeafPicture)->getBoundingBox();
    // The spoon's box meets a rectangle for every place in a rectangle of places when it does at the
    // corners.
    for (const char* picture : {"ma2_spoon.png", "ma2_spoon_1.png"}) {
        spoon->setTexture(picture);
        for (float x : {kStirLeft, kStirRight})
            for (float y : {kStirBottom, kStirTop}) {
                spoon->setPosition({x, y});
                EXPECT_TRUE(spoon->getBoundingBox().intersectsRect(leaves))
                    << picture << " " << x << "," << y;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Mahendi1Play, testing::Values(Screen{768, 1024}, Screen{1080, 1920}),
                         veil_test::sizeCaseName);

} // namespace
