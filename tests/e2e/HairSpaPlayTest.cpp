// The hair spa played end to end on the headless screen by a scripted player, at two screen sizes:
// leaves, magnifier and lice, the two washes with their rubs and rinses, the towel or not, the
// scissors' 17 s path and the dryer, the level's end through the control panel and its Next into the
// hand spa; the ramps' pace at two touch rates; lice that cannot be hit while the zoom view is closed;
// a pop-up closing in the middle of a sequence; a screenshot per phase for a person to look at.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/MenuItemImage.h"
#include "game/shell/navigation/RunningLayer.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"
#include "tests/support/HairSpaRobot.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/ScreenSize.h"

namespace {

using namespace hair_spa;
using veil_test::HairSpaRobot;
using veil_test::HeadlessGame;
using veil_test::ScriptedPlayer;

using Screen = veil_test::ScreenSize;
using veil_test::sizeName;

double now() {
    return eng::Director::getInstance()->getTotalTime();
}

class HairSpaPlay : public veil_test::LevelPlay<> {
protected:
    HairSpaPlay() : LevelPlay("hair_spa", 2025) {}
    void SetUp() override {
        startPlay();
        LevelNumber = 2;
        eng::Director::getInstance()->runWithScene(HairSpa::scene());
        player->frames(1);
        level = dynamic_cast<HairSpa*>(runningTopLayer());
        ASSERT_NE(level, nullptr);
        robot = std::make_unique<HairSpaRobot>(*level, *player, *game);
        // The level's first frame switches touch on.
        player->frames(1);
    }
    void TearDown() override {
        robot.reset();
        endPlay();
    }
    bool nextPanelShows() const { return level->nextPanel()->isVisible(); }
    int opacity(int tool) const { return level->tool(tool)->getOpacity(); }

    // While the Next panel shows no tool can be picked, so a tap on it never picks one too.
    void expectNothingPickable() {
        for (int n = 1; n <= kToolCount; ++n)
            EXPECT_NE(opacity(n), 255) << "tool " << n;
    }

    void playPhase0() {
        robot->brushLeaves();
        EXPECT_EQ(opacity(kMagnifier), 150);
        player->wait(0.6);
        ASSERT_EQ(opacity(kMagnifier), 255);
        robot->magnifier();
        EXPECT_TRUE(level->dimmer()->isVisible());
        EXPECT_EQ(opacity(kMagnifier), 254);
        player->wait(0.45);
        EXPECT_FLOAT_EQ(level->zoomView()->getScale(), level->levelScale().minscale);
        ASSERT_TRUE(level->isTouchEnabled());
        robot->lice();
        player->wait(2.1);
        EXPECT_TRUE(nextPanelShows());
        EXPECT_FALSE(level->dimmer()->isVisible());
    }

    // Pour, rub and rinse of one washing phase.
    void playWash(int bottle, int shower) {
        ASSERT_EQ(opacity(bottle), 255);
        EXPECT_EQ(opacity(shower), 254);
        robot->pour(bottle);
        EXPECT_EQ(opacity(bottle), 254);
        player->wait(1.25);
        ASSERT_TRUE(level->rubSpot()->isVisible());
        ASSERT_TRUE(robot->rub());
        EXPECT_EQ(level->foamLayer()->getOpacity(), 255);
        EXPECT_EQ(level->foamBlob()->getOpacity(), 0);
        EXPECT_EQ(opacity(shower), 255);
        player->wait(0.6);
        ASSERT_TRUE(robot->rinse(shower));
        EXPECT_EQ(level->foamLayer()->getOpacity(), 0);
        EXPECT_TRUE(nextPanelShows());
        EXPECT_EQ(opacity(shower), 254);
        player->wait(1.3);
        EXPECT_TRUE(level->isTouchEnabled());
        expectNothingPickable();
    }

    void nextPhase(int phase) {
        robot->tapNextPanel();
        player->wait(0.45);
        ASSERT_EQ(level->phaseCounter(), phase);
    }

    // Phase 0 without its checks, then the first Next.
    void reachPhase1() {
        robot->brushLeaves();
        player->wait(0.6);
        robot->magnifier();
        player->wait(0.45);
        robot->lice();
        player->wait(2.1);
        nextPhase(1);
    }

    std::unique_ptr<HairSpaRobot> robot;
    HairSpa* level = nullptr;
};

TEST_P(HairSpaPlay, WholeLevelEndsThroughThePanelIntoTheHandSpa) {
    // Touch is on from the first frame; nothing can be picked yet.
    EXPECT_TRUE(level->isTouchEnabled());
    expectNothingPickable();
    shot("0_start");

    playPhase0();
    EXPECT_EQ(HeadlessGame::count("kill_green.mp3"), 5);
    expectNothingPickable();
    shot("1_lice_done");

    nextPhase(1);
    EXPECT_FALSE(nextPanelShows());
    playWash(kShampoo, kFirstShower);
    EXPECT_EQ(level->hairDirt()->getOpacity(), 0);
    for (int i = 1; i <= kDropCount; ++i)
        EXPECT_TRUE(level->drop(i)->isVisible()) << i;
    shot("2_shampoo_rinsed");
    // The towel is optional here: the Next panel sends it off and hides the drops.
    nextPhase(2);
    for (int i = 1; i <= kDropCount; ++i)
        EXPECT_FALSE(level->drop(i)->isVisible()) << i;
    EXPECT_EQ(level->wipeCounter(), 0);

    playWash(kConditioner, kSecondShower);
    EXPECT_NE(level->foamBlob()->getTexture()->getPath().find("hs_hair_conditioner.png"), std::string::npos);
    EXPECT_NE(level->foamLayer()->getTexture()->getPath().find("hs_hair_conditioner_1.png"),
              std::string::npos);
    shot("3_conditioner_rinsed");
    const int sparklesBeforeTowel = HeadlessGame::count("particle.mp3");
    ASSERT_TRUE(robot->towel());
    player->wait(1.5);
    EXPECT_EQ(HeadlessGame::count("particle.mp3"), sparklesBeforeTowel + 1);
    EXPECT_GE(level->towel()->getPosition().x, 1299 * level->levelScale().scaleX);
    EXPECT_GE(HeadlessGame::count("towel_use.mp3"), 1);
    nextPhase(3);

    // Scissors: 17 s along the path, each piece hidden at its time; nothing can be picked meanwhile.
    ASSERT_EQ(opacity(kScissors), 255);
    EXPECT_EQ(opacity(kDryer), 254);
    robot->scissors();
    const double cutStart = now();
    ASSERT_EQ(opacity(kScissors), 254);
    EXPECT_EQ(HeadlessGame::count("scissor2.mp3"), 1);
    const double pieceTimes[kCutPieceCount + 1] = {0, 5, 11, 17};
    for (int k = 1; k <= kCutPieceCount; ++k) {
        player->wait(pieceTimes[k] - (now() - cutStart) - 0.1);
        EXPECT_TRUE(level->cutPiece(k)->isVisible()) << "piece " << k << " too early";
        expectNothingPickable();
        player->wait(0.2);
        EXPECT_FALSE(level->cutPiece(k)->isVisible()) << "piece " << k << " late";
        // The cuttings turn with the scissors and stop falling after the last cut.
        eng::ParticleSystem* cuttings = nullptr;
        for (eng::Node* child : level->tool(kScissors)->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(child)) cuttings = p;
        ASSERT_NE(cuttings, nullptr);
        if (k < kCutPieceCount) {
            EXPECT_FLOAT_EQ(cuttings->getRotation(), kScissorPath[2 * k - 1].particleRotation);
        }
        EXPECT_EQ(cuttings->isActive(), k < kCutPieceCount) << k;
    }
    shot("4_cut");
    player->wait(1.1);
    EXPECT_EQ(opacity(kDryer), 255);
    EXPECT_TRUE(level->isTouchEnabled());

    EXPECT_FALSE(Setting->nextButton()->isVisible());
    ASSERT_TRUE(robot->dryer());
    EXPECT_EQ(level->roughHair()->getOpacity(), 0);
    EXPECT_EQ(HeadlessGame::count("Hair Dryer.mp3"), 1);
    player->wait(0.6);
    EXPECT_TRUE(Setting->nextButton()->isVisible());
    EXPECT_TRUE(level->isTouchEnabled());
    expectNothingPickable();
    shot("5_dried");

    // The panel's Next leaves for the hand spa.
    const eng::Node* next = Setting->nextButton();
    player->tap(next->getParent()->convertToWorldSpace(next->getPosition()));
    player->wait(5.0);
    EXPECT_EQ(nodeClassName(runningTopLayer()), "HandSpa");
}

TEST_P(HairSpaPlay, LiceCannotBeHitWhileTheZoomViewIsClosed) {
    // Where each louse lies with the zoom view open, and the zoom view's own place.
    const float ms = level->levelScale().minscale;
    const eng::Vec2 zoomAt = level->zoomView()->getPosition();
    const eng::Size zoomSize = level->zoomView()->getContentSize();
    std::vector<eng::Vec2> spots{zoomAt};
    for (int n = 1; n <= kLouseCount; ++n)
        spots.push_back({zoomAt.x + (kLice[n].at.x - zoomSize.width / 2) * ms,
                         zoomAt.y + (kLice[n].at.y - zoomSize.height / 2) * ms});
    auto tapAll = [&] {
        for (const eng::Vec2& p : spots)
            player->tap(p);
        player->wait(0.8);
    };
    auto expectLiceUntouched = [&] {
        for (int n = 1; n <= kLouseCount; ++n) {
            EXPECT_NE(level->louse(n)->getTag(), 10) << n;
            EXPECT_EQ(level->louse(n)->getOpacity(), 255) << n;
        }
        EXPECT_EQ(HeadlessGame::count("kill_green.mp3"), 0);
    };
    tapAll();
    expectLiceUntouched();
    // Whatever leaves those taps brushed, the count is only theirs.
    int brushed = 0;
    for (int n = 1; n <= kLeafCount; ++n)
        brushed += level->leaf(n)->getTag() == 10;
    EXPECT_EQ(level->stepCount(), brushed == kLeafCount ? 0 : brushed);

    // The level still plays through its lice.
    robot->brushLeaves();
    player->wait(0.6);
    ASSERT_EQ(opacity(kMagnifier), 255);
    // After the lice the zoom view is closed again.
    robot->magnifier();
    player->wait(0.45);
    robot->lice();
    player->wait(2.1);
    ASSERT_TRUE(nextPanelShows());
    EXPECT_FLOAT_EQ(level->zoomView()->getScale(), 0);
    const int kills = HeadlessGame::count("kill_green.mp3");
    EXPECT_EQ(kills, 5);
    tapAll();
    EXPECT_EQ(HeadlessGame::count("kill_green.mp3"), kills);
}

TEST_P(HairSpaPlay, MagnifierLetGoBeforeTheTargetGoesHomeAndDoorsStayShutUnderTheDimmer) {
    robot->brushLeaves();
    player->wait(0.6);
    const eng::Vec2 home = level->tool(kMagnifier)->getPosition();
    robot->take(kMagnifier);
    EXPECT_TRUE(level->dropTarget()->isVisible());
    player->dragTo(home + eng::Vec2{0, 60 * level->levelScale().minscale}, robot->speed());
    player->release();
    EXPECT_FALSE(level->dropTarget()->isVisible());
    EXPECT_FALSE(level->isTouchEnabled());
    player->wait(0.55);
    EXPECT_FALSE(level->isTouchEnabled()) << "0.1 s after the return";
    player->wait(0.1);
    EXPECT_TRUE(level->isTouchEnabled());
    EXPECT_EQ(level->tool(kMagnifier)->getPosition(), home);
    EXPECT_EQ(opacity(kMagnifier), 255);

    robot->magnifier();
    player->wait(0.45);
    // Under the dimmer only the lice answer: the towel and the Next panel do not, even where they
    // would stand in play.
    const eng::Vec2 towelAway = level->towel()->getPosition();
    level->towel()->setPosition(level->levelScale().modelAnchored(670, 635));
    player->press(HairSpaRobot::world(level->towel()));
    EXPECT_FALSE(level->towelHeld());
    player->release();
    level->towel()->setPosition(towelAway);
    level->nextPanel()->setVisible(true);
    robot->tapNextPanel();
    EXPECT_EQ(level->phaseCounter(), 0);
    level->nextPanel()->setVisible(false);
    player->tap(HairSpaRobot::world(level->louse(1)));
    EXPECT_EQ(level->louse(1)->getTag(), 10);
    EXPECT_EQ(level->louse(1)->getOpacity(), 0);
    EXPECT_EQ(level->stepCount(), 1);
}

TEST_P(HairSpaPlay, PopupClosingMidSequenceOnlyTurnsTouchOnEarly) {
    robot->brushLeaves();
    player->wait(0.6);
    robot->magnifier();
    player->wait(0.45);
    robot->lice();
    EXPECT_FALSE(level->isTouchEnabled());
    // A pop-up closes while the zoom view is closing.
    RingIndex = 20;
    player->frames(1);
    EXPECT_TRUE(level->isTouchEnabled());
    EXPECT_EQ(RingIndex, 0);
    // A tap on the panel's place before it shows does nothing.
    robot->tapNextPanel();
    EXPECT_EQ(level->phaseCounter(), 0);
    player->wait(2.1);
    EXPECT_TRUE(nextPanelShows());
    EXPECT_TRUE(level->isTouchEnabled());
    nextPhase(1);
    // A second tap while the panel squeezes is refused.
    robot->tapNextPanel();
    player->wait(0.45);
    EXPECT_EQ(level->phaseCounter(), 1);
    EXPECT_EQ(opacity(kShampoo), 255);
}

// The rub and the rinse reach their ends in the same time at a touch rate of one move a frame and at
// four a frame: each step waits for its holder's 0.1 s delay, however many moves come meanwhile.
TEST_P(HairSpaPlay, RampsTakeTheSameTimeAtSlowAndFastTouchRates) {
    reachPhase1();

    double rubTime[2], rinseTime[2];
    const int movesPerFrame[2] = {1, 4};
    for (int run = 0; run < 2; ++run) {
        if (run == 1) {
            // The conditioner wash, at the faster rate.
            robot->towel();
            player->wait(1.5);
            nextPhase(2);
        }
        const int bottle = run == 0 ? kShampoo : kConditioner,
                  shower = run == 0 ? kFirstShower : kSecondShower;
        robot->pour(bottle);
        player->wait(1.25);
        double t = now();
        ASSERT_TRUE(robot->rub(12, movesPerFrame[run]));
        rubTime[run] = now() - t;
        player->wait(0.6);
        t = now();
        ASSERT_TRUE(robot->rinse(shower, 12, movesPerFrame[run]));
        rinseTime[run] = now() - t;
        player->wait(1.3);
    }
    // 51 steps of at least 0.1 s each.
    for (int run = 0; run < 2; ++run) {
        EXPECT_GE(rubTime[run], 5.0) << run;
        EXPECT_GE(rinseTime[run], 5.0) << run;
    }
    EXPECT_NEAR(rubTime[0], rubTime[1], 0.02);
    EXPECT_NEAR(rinseTime[0], rinseTime[1], 0.02);
}

TEST_P(HairSpaPlay, LiftingMidRubAndMidRinseKeepsTheOpacities) {
    reachPhase1();
    robot->pour(kShampoo);
    // The rub spot shows only when the bottle is home, 1.2 s after the pour.
    player->wait(1.0);
    EXPECT_FALSE(level->rubSpot()->isVisible());
    player->wait(0.25);
    ASSERT_TRUE(level->rubSpot()->isVisible());

    EXPECT_FALSE(robot->rub(1.0));
    const int foam = level->foamLayer()->getOpacity();
    EXPECT_GT(foam, 0);
    EXPECT_LT(foam, 255);
    EXPECT_EQ(level->hairDirt()->getOpacity(), 255 - foam);
    EXPECT_TRUE(level->rubSpot()->isVisible());
    EXPECT_EQ(opacity(kFirstShower), 254) << "the shower waits for the whole rub";
    player->wait(0.5);
    EXPECT_EQ(level->foamLayer()->getOpacity(), foam);
    ASSERT_TRUE(robot->rub());
    player->wait(0.6);

    EXPECT_FALSE(robot->rinse(kFirstShower, 1.0));
    const int left = level->foamLayer()->getOpacity();
    EXPECT_LT(left, 255);
    EXPECT_GT(left, 0);
    // The particles stay where the water fell until the shower is home.
    EXPECT_TRUE(level->showerParticles()->isVisible());
    player->wait(0.7);
    EXPECT_FALSE(level->showerParticles()->isVisible());
    EXPECT_TRUE(level->isTouchEnabled());
    EXPECT_EQ(level->foamLayer()->getOpacity(), left);
    EXPECT_TRUE(robot->rinse(kFirstShower));
    EXPECT_TRUE(nextPanelShows());
}

// Work away from the targets moves the tool or the hand and nothing else; the towel let go early goes
// back where it was taken and keeps its count.
TEST_P(HairSpaPlay, MissesChangeNothingAndTheTowelLetGoEarlyGoesBack) {
    reachPhase1();
    robot->pour(kShampoo);
    player->wait(1.25);
    const float ms = level->levelScale().minscale;
    const eng::Vec2 away = HairSpaRobot::world(level->dropTarget()) + eng::Vec2{0, 330 * ms};
    player->press(HairSpaRobot::world(level->rubSpot()));
    ASSERT_TRUE(level->rubActive());
    player->move(away);
    player->rubAround(away, 6 * ms, 1.0);
    EXPECT_EQ(level->foamLayer()->getOpacity(), 0);
    EXPECT_EQ(level->foamBlob()->getOpacity(), 255);
    EXPECT_EQ(level->rubHand()->getPosition(), player->finger());
    EXPECT_EQ(HeadlessGame::count("PAINT.mp3"), 0);
    player->release();
    ASSERT_TRUE(robot->rub());
    player->wait(0.6);

    // Spraying beside the rinse target shows no drop and rinses nothing.
    robot->take(kFirstShower);
    player->move(away);
    player->rubAround(away, 6 * ms, 1.0);
    for (int i = 1; i <= kDropCount; ++i)
        EXPECT_FALSE(level->drop(i)->isVisible()) << i;
    EXPECT_EQ(level->foamLayer()->getOpacity(), 255);
    // A cancelled touch lets go like a lifted one: the loop stops and the shower goes home.
    const int stops = HeadlessGame::stopAllCount();
    game->touchCancel(player->finger());
    player->wait(0.7);
    EXPECT_GT(HeadlessGame::stopAllCount(), stops);
    EXPECT_EQ(level->heldFlag(), 0);
    EXPECT_EQ(level->tool(kFirstShower)->getPosition(),
              level->levelScale().onLayer(kTools[kFirstShower].tray));
    EXPECT_TRUE(level->isTouchEnabled());

    ASSERT_TRUE(robot->rinse(kFirstShower));
    player->wait(1.3);
    const eng::Vec2 towelHome = level->towel()->getPosition();
    EXPECT_TRUE(robot->towel(3));
    const int wiped = level->wipeCounter();
    EXPECT_GE(wiped, 3);
    EXPECT_LT(wiped, 10);
    EXPECT_FALSE(level->isTouchEnabled());
    player->wait(0.55);
    EXPECT_EQ(level->towel()->getPosition(), towelHome);
    EXPECT_TRUE(level->isTouchEnabled());
    EXPECT_EQ(level->wipeCounter(), wiped);
    EXPECT_TRUE(robot->towel());
    EXPECT_EQ(level->wipeCounter(), 10);
}

// While one finger holds a tool or the towel, another finger picks, taps and moves nothing.
TEST_P(HairSpaPlay, ASecondFingerNeitherPicksNorMoves) {
    reachPhase1();
    robot->take(kShampoo);
    const eng::Vec2 held = level->tool(kShampoo)->getPosition();
    game->useFinger(2);
    game->touchDown(HairSpaRobot::world(level->dropTarget()));
    game->touchMove(HairSpaRobot::world(level->dropTarget()) + eng::Vec2{2, 2});
    player->frames(1);
    EXPECT_EQ(level->tool(kShampoo)->getPosition(), held);
    EXPECT_EQ(opacity(kShampoo), 255);
    game->touchUp(HairSpaRobot::world(level->dropTarget()));
    game->useFinger(1);
    EXPECT_EQ(level->heldFlag(), 1);
    player->dragTo(HairSpaRobot::world(level->dropTarget()), robot->speed());
    EXPECT_EQ(opacity(kShampoo), 254);
    player->release();

    // After the rinse the towel has come in and the Next panel shows: one finger holds the towel.
    player->wait(1.25);
    ASSERT_TRUE(robot->rub());
    player->wait(0.6);
    ASSERT_TRUE(robot->rinse(kFirstShower));
    player->wait(1.3);
    ASSERT_TRUE(nextPanelShows());
    const eng::Vec2 towelAt = HairSpaRobot::world(level->towel());
    player->press(towelAt);
    ASSERT_TRUE(level->towelHeld());
    game->useFinger(2);
    // A tap on the Next panel changes no phase.
    const eng::Vec2 panel = HairSpaRobot::world(level->nextPanel());
    game->touchDown(panel);
    player->frames(1);
    game->touchUp(panel);
    player->frames(1);
    EXPECT_EQ(level->phaseCounter(), 1);
    EXPECT_TRUE(level->towelHeld());
    // Drawn over every drop, it wipes none and the towel stays under the first finger.
    game->touchDown(towelAt);
    player->frames(1);
    for (int i = 1; i <= kDropCount; ++i) {
        game->touchMove(HairSpaRobot::world(level->drop(i)));
        player->frames(1);
    }
    EXPECT_EQ(level->wipeCounter(), 0);
    for (int i = 1; i <= kDropCount; ++i)
        EXPECT_TRUE(level->drop(i)->isVisible()) << i;
    EXPECT_EQ(HairSpaRobot::world(level->towel()), towelAt);
    game->touchUp(HairSpaRobot::world(level->drop(kDropCount)));
    player->frames(1);
    EXPECT_TRUE(level->towelHeld()) << "the second finger lets go of nothing";
    game->useFinger(1);
    player->release();
    EXPECT_FALSE(level->towelHeld());
}

INSTANTIATE_TEST_SUITE_P(Screens, HairSpaPlay, testing::Values(Screen{768, 1024}, Screen{1080, 1920}),
                         veil_test::sizeCaseName);

} // namespace
