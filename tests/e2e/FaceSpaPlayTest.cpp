// The face spa played end to end on the headless screen by a scripted player, at two screen sizes:
// every phase, other orders within a phase, the clock, the steamer used again after 200, the level's
// end through the control panel and its Next into the hair spa; sounds and particles from the audio
// log and the scene; a screenshot per phase for a person to look at.
#include <algorithm>
#include <gtest/gtest.h>

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/ui/MenuItemImage.h"
#include "game/shell/navigation/RunningLayer.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"
#include "game/shell/state/PraiseClips.h"
#include "tests/support/FaceSpaRobot.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/ScreenSize.h"

namespace {

using veil_test::FaceSpaRobot;
using veil_test::HeadlessGame;
using veil_test::ScriptedPlayer;

using Screen = veil_test::ScreenSize;
using veil_test::sizeName;

class FaceSpaPlay : public veil_test::LevelPlay<> {
protected:
    FaceSpaPlay() : LevelPlay("face_spa", 2024) {}
    void SetUp() override {
        // The screen is drawn for the screenshots (and every frame of the soap stroke below).
        startPlay();
        // Entered as the level map enters it: the level number, then a 1.5 s fade.
        eng::Director::getInstance()->runWithScene(eng::Scene::create());
        player->frames(1);
        ScreenManager::onFaceSpa();
        player->frames(1);
        level = dynamic_cast<FaceSpa*>(runningTopLayer());
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(LevelNumber, 1);
        robot = std::make_unique<FaceSpaRobot>(*level, *player);
        player->wait(1.6);
        ASSERT_TRUE(level->isTouchEnabled());
    }
    void TearDown() override {
        robot.reset();
        endPlay();
    }
    // Shows the Next panel and taps it: the real phase change, without playing the phase before.
    void skipToPhase(int phase) {
        while (level->phaseCounter() < phase) {
            level->nextPanel()->setVisible(true);
            robot->tapNextPanel();
            player->wait(0.5);
        }
    }
    int canvasAlphaAtCentre() {
        eng::Image image;
        EXPECT_TRUE(level->eraser().canvas()->readImage(image));
        const int w = image.getWidth(), h = image.getHeight();
        return image.getData()[(std::size_t(h / 2) * w + w / 2) * 4 + 3];
    }
    bool nextPanelShows() const { return level->nextPanel()->isVisible(); }

    // Phase 0 or 1 or the mask of phase 4: paint, then (after 2 s) the shower.
    void paintAndRinse(int paintTool, int shower) {
        robot->paint(paintTool);
        EXPECT_EQ(level->tool(paintTool)->getOpacity(), 254);
        player->wait(2.1);
        ASSERT_EQ(level->tool(shower)->getOpacity(), 255);
        ASSERT_TRUE(robot->rinse(shower));
        EXPECT_TRUE(nextPanelShows());
        player->wait(1.3);
    }
    void playPhase2() {
        EXPECT_TRUE(robot->acne(1));
        player->wait(1.1);
        robot->noseStripAndPeel();
        player->wait(1.0);
        EXPECT_TRUE(robot->acne(2));
        player->wait(1.1);
    }
    void playPhase3() {
        EXPECT_TRUE(robot->overFace(8));
        player->wait(1.1);
        robot->drop(9, level->eyeTarget(1));
        robot->drop(10, level->eyeTarget(2));
        player->wait(3.7);
        EXPECT_TRUE(robot->tweezer());
        player->wait(1.6);
    }
    void playPhase4MaskFirst() {
        robot->paint(12);
        EXPECT_TRUE(level->isTouchEnabled()); // the shower waits for the clock
        robot->drop(13, level->eyeTarget(1));
        robot->drop(14, level->eyeTarget(2));
        player->wait(0.7 + 4 + 0.1 + 2.1);
        ASSERT_EQ(level->tool(15)->getOpacity(), 255);
        ASSERT_TRUE(robot->rinse(15));
        player->wait(1.3);
    }

    std::unique_ptr<FaceSpaRobot> robot;
    FaceSpa* level = nullptr;
};

TEST_P(FaceSpaPlay, WholeLevelInOrderEndsThroughThePanelIntoTheHairSpa) {
    shot("0_start");
    paintAndRinse(1, 2);
    shot("1_soap_rinsed");
    EXPECT_TRUE(robot->towel());
    player->wait(1.5);
    robot->tapNextPanel();
    player->wait(0.5);
    ASSERT_EQ(level->phaseCounter(), 1);

    paintAndRinse(3, 4);
    shot("2_cream_rinsed");
    robot->tapNextPanel();
    player->wait(0.5);

    playPhase2();
    EXPECT_TRUE(nextPanelShows());
    shot("3_acne_and_nose");
    robot->tapNextPanel();
    player->wait(0.5);

    playPhase3();
    EXPECT_TRUE(nextPanelShows());
    shot("4_steam_pads_brows");
    robot->tapNextPanel();
    player->wait(0.5);

    playPhase4MaskFirst();
    EXPECT_TRUE(nextPanelShows());
    shot("5_mask_slices_rinsed");
    robot->tapNextPanel();
    player->wait(0.5);
    ASSERT_EQ(level->phaseCounter(), 5);
    EXPECT_FALSE(nextPanelShows());

    EXPECT_FALSE(Setting->nextButton()->isVisible());
    ASSERT_TRUE(robot->overFace(16));
    EXPECT_TRUE(Setting->nextButton()->isVisible());
    player->wait(1.6);
    EXPECT_TRUE(level->isTouchEnabled());
    shot("6_done");
    // The sounds of every step, from the audio log: one praise per sparkle on the model (fourteen),
    // "particle.mp3" with each sparkle, each of the three stars on a shower and the panel's Next.
    int praises = 0;
    for (const std::string& played : HeadlessGame::effects())
        praises += std::count(kPraiseClips.begin(), kPraiseClips.end(), played) > 0;
    EXPECT_EQ(praises, 14);
    const std::pair<const char*, int> sounds[] = {
        {"particle.mp3", 18},  {"shower.mp3", 3},         {"pimple remove.mp3", 7},
        {"wax remove.mp3", 1}, {"steam machine.mp3", 1},  {"eyebrow.mp3", 10},
        {"clock_run.mp3", 1},  {"clock_time_out.mp3", 1}, {"blush.mp3", 1}};
    for (const auto& [file, times] : sounds)
        EXPECT_EQ(HeadlessGame::count(file), times) << file;
    EXPECT_GE(HeadlessGame::count("PAINT.mp3"), 3);
    EXPECT_GE(HeadlessGame::count("towel_use.mp3"), 1);

    // Spraying on passes 200 and changes nothing more.
    const int starts = HeadlessGame::count("particle.mp3");
    robot->overFace(16, 1.0);
    EXPECT_EQ(HeadlessGame::count("particle.mp3"), starts);
    EXPECT_EQ(HeadlessGame::count("blush.mp3"), 2);

    // The panel's Next leaves for the hair spa.
    const eng::Node* next = Setting->nextButton();
    player->tap(next->getParent()->convertToWorldSpace(next->getPosition()));
    player->wait(5.0);
    EXPECT_EQ(nodeClassName(runningTopLayer()), "HairSpa");
}

TEST_P(FaceSpaPlay, SoapStepRoad) {
    game->setDrawEveryFrame(true);
    HeadlessGame::audio().clearCalls();
    EXPECT_EQ(canvasAlphaAtCentre(), 255);
    robot->paint(1);
    EXPECT_EQ(level->stepCount(), 71);
    game->setDrawEveryFrame(false);
    EXPECT_FALSE(level->isTouchEnabled());
    EXPECT_EQ(canvasAlphaAtCentre(), 0);
    EXPECT_FALSE(level->overlay("face_dirt.png")->isVisible());
    EXPECT_TRUE(level->paintDone());
    EXPECT_GE(HeadlessGame::count("PAINT.mp3"), 1);
    EXPECT_GE(HeadlessGame::stopAllCount(), 1);
    player->wait(1.0);
    EXPECT_EQ(HeadlessGame::count("particle.mp3"), 1); // the sparkle on the model, with one praise
    EXPECT_EQ(level->tool(2)->getOpacity(), 254);
    player->wait(1.1);
    EXPECT_EQ(level->tool(2)->getOpacity(), 255);
    EXPECT_EQ(HeadlessGame::count("particle.mp3"), 2); // the stars on the shower
    EXPECT_TRUE(level->isTouchEnabled());

    // The rinse needs at least 5.1 s with the water over the face.
    const double started = eng::Director::getInstance()->getTotalTime();
    robot->rinse(2);
    EXPECT_EQ(HeadlessGame::count("shower.mp3"), 1);
    const double took = eng::Director::getInstance()->getTotalTime() - started;
    EXPECT_GE(took, 5.1);
    EXPECT_EQ(level->maskLayer()->getOpacity(), 0);
    EXPECT_TRUE(nextPanelShows());
    EXPECT_FALSE(level->isTouchEnabled());
    player->wait(1.3);
    EXPECT_TRUE(level->isTouchEnabled());
    EXPECT_TRUE(level->towel()->getPosition().equals(level->levelScale().modelAnchored(670, 635), 1e-2f));
    for (int i = 1; i <= face_spa::kDropCount; ++i)
        EXPECT_TRUE(level->drop(i)->isVisible());

    // A second Next tap cannot follow the first.
    robot->tapNextPanel();
    robot->tapNextPanel();
    player->wait(0.5);
    EXPECT_EQ(level->phaseCounter(), 1);
    for (int i = 1; i <= face_spa::kDropCount; ++i)
        EXPECT_FALSE(level->drop(i)->isVisible());
    EXPECT_EQ(level->tool(1)->getScale(), 0);
    EXPECT_EQ(level->tool(3)->getScale(), level->levelScale().minscale);
}

TEST_P(FaceSpaPlay, TowelLetGoEarlyGoesBackAndKeepsItsCount) {
    skipToPhase(0);
    paintAndRinse(1, 2);
    const eng::Vec2 rest = level->towel()->getPosition();
    EXPECT_TRUE(robot->towel(3));
    player->wait(0.6);
    EXPECT_EQ(level->towel()->getPosition(), rest);
    EXPECT_EQ(level->wipeCounter(), 3);
    EXPECT_TRUE(robot->towel(10));
    EXPECT_EQ(level->wipeCounter(), 10);
    player->wait(1.8);
    EXPECT_GT(level->towel()->getPosition().x, float(game->width()));
    EXPECT_GE(HeadlessGame::count("towel_use.mp3"), 1);
}

TEST_P(FaceSpaPlay, PhaseTwoInEveryOrderShowsTheNextPanelOnceAfterTheLast) {
    std::vector<int> order{1, 2, 3};
    bool first = true;
    do {
        if (!first) {
            // A fresh phase 2 for each order: back through a new level.
            TearDown();
            SetUp();
        }
        first = false;
        skipToPhase(2);
        HeadlessGame::audio().clearCalls();
        for (std::size_t i = 0; i < order.size(); ++i) {
            switch (order[i]) {
            case 1:
                EXPECT_TRUE(robot->acne(1));
                player->wait(1.1);
                break;
            case 2:
                robot->noseStripAndPeel();
                player->wait(1.0);
                break;
            default:
                EXPECT_TRUE(robot->acne(2));
                player->wait(1.1);
                break;
            }
            EXPECT_EQ(nextPanelShows(), i + 1 == order.size())
                << order[0] << order[1] << order[2] << " after " << i;
        }
        EXPECT_EQ(HeadlessGame::count("pimple remove.mp3"), 7);
        EXPECT_EQ(HeadlessGame::count("wax remove.mp3"), 1);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_P(FaceSpaPlay, PhaseThreeOrdersAndTheSteamerUsedAgainAfter200) {
    // Tweezer, pads, then the steamer; and steamer, steamer again, tweezer, pads: the phase must still
    // end although the steamer's count has gone past 200.
    const std::vector<std::vector<int>> orders = {{3, 2, 1}, {1, 1, 3, 2}};
    for (std::size_t o = 0; o < orders.size(); ++o) {
        if (o) {
            TearDown();
            SetUp();
        }
        skipToPhase(3);
        HeadlessGame::audio().clearCalls();
        const auto& order = orders[o];
        for (std::size_t i = 0; i < order.size(); ++i) {
            switch (order[i]) {
            case 1:
                robot->overFace(8, 4);
                player->wait(1.1);
                break;
            case 2:
                robot->drop(9, level->eyeTarget(1));
                robot->drop(10, level->eyeTarget(2));
                player->wait(3.7);
                break;
            default:
                EXPECT_TRUE(robot->tweezer());
                player->wait(1.6);
                break;
            }
        }
        EXPECT_TRUE(nextPanelShows()) << "order " << o;
        EXPECT_GE(level->moveCounter(), 200);
        EXPECT_EQ(HeadlessGame::count("eyebrow.mp3"), 10);
        EXPECT_GE(HeadlessGame::count("steam machine.mp3"), 1);
        EXPECT_FALSE(level->overlay("eye_dust.png")->isVisible());
    }
}

TEST_P(FaceSpaPlay, ClockAndTheLaterOfMaskAndClockUnlocksTheLastShower) {
    // Slices first: the clock runs 4 s; the mask painted after its end unlocks the shower 2 s later.
    skipToPhase(4);
    HeadlessGame::audio().clearCalls();
    robot->drop(13, level->eyeTarget(1));
    EXPECT_TRUE(level->isTouchEnabled());
    robot->drop(14, level->eyeTarget(2));
    EXPECT_FALSE(level->isTouchEnabled());
    EXPECT_EQ(level->clock()->getTag(), 10);
    player->wait(0.8);
    EXPECT_EQ(HeadlessGame::count("clock_run.mp3"), 1);
    player->wait(4.0);
    EXPECT_EQ(HeadlessGame::count("clock_time_out.mp3"), 1);
    EXPECT_TRUE(level->isTouchEnabled());
    player->wait(2.5);
    EXPECT_EQ(level->tool(15)->getOpacity(), 254);
    robot->paint(12);
    player->wait(1.9);
    EXPECT_EQ(level->tool(15)->getOpacity(), 254);
    player->wait(0.3);
    EXPECT_EQ(level->tool(15)->getOpacity(), 255);
    // The slices lie on the eyes until the water spot reaches them, then fall straight off the screen.
    const eng::Vec2 lying[] = {level->tool(13)->getPosition(), level->tool(14)->getPosition()};
    for (int n : {13, 14})
        EXPECT_EQ(level->tool(n)->getOpacity(), 254) << n;
    EXPECT_TRUE(robot->rinse(15, 12, {lying[0], lying[1]}));
    EXPECT_TRUE(nextPanelShows());
    player->wait(0.8);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(level->tool(13 + i)->getPosition(), eng::Vec2(lying[i].x, -500)) << 13 + i;
}

TEST_P(FaceSpaPlay, ARinseThatMissesTheSlicesLeavesThemLying) {
    skipToPhase(4);
    robot->paint(12);
    robot->drop(13, level->eyeTarget(1));
    robot->drop(14, level->eyeTarget(2));
    player->wait(0.7 + 4 + 0.1 + 2.1);
    const eng::Vec2 lying[] = {level->tool(13)->getPosition(), level->tool(14)->getPosition()};
    // The water spot stays low on the face, below the eyes.
    robot->take(15);
    const eng::Rect face = level->faceBox()->getBoundingBox();
    const eng::Vec2 low{face.getMidX(), face.getMinY()};
    player->dragTo(robot->showerAt(low), robot->speed());
    player->rubAround(robot->showerAt(low), 4, 8.0);
    player->release();
    ASSERT_TRUE(nextPanelShows());
    player->wait(0.8);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(level->tool(13 + i)->getPosition(), lying[i]) << 13 + i;
}

TEST_P(FaceSpaPlay, SliceOntoAnOccupiedEyeGoesHomeAndTheEyesStayClosed) {
    skipToPhase(4);
    robot->drop(13, level->eyeTarget(1));
    const eng::Vec2 tray = level->tool(14)->getPosition();
    robot->drop(14, level->eyeTarget(1));
    player->wait(0.6);
    EXPECT_EQ(level->tool(14)->getPosition(), tray);
    EXPECT_EQ(level->secondCounter(), 1);
    EXPECT_TRUE(level->closeEye()->isVisible());
    EXPECT_EQ(level->closeEye()->getNumberOfRunningActions(), 0u);
}

TEST_P(FaceSpaPlay, ShowersWaitForTheirPaintingAndTheEyesCloseOnlyForSomeTools) {
    // The shower cannot be picked before the soap is done; the eyes blink meanwhile.
    player->press(robot->pickPoint(2));
    EXPECT_EQ(level->heldFlag(), 0);
    player->release();
    EXPECT_GT(level->closeEye()->getNumberOfRunningActions(), 0u);
    // Holding the soap stops the blink with the eyes closed; letting go starts it again.
    robot->take(1);
    EXPECT_TRUE(level->closeEye()->isVisible());
    EXPECT_EQ(level->closeEye()->getNumberOfRunningActions(), 0u);
    player->release();
    EXPECT_GT(level->closeEye()->getNumberOfRunningActions(), 0u);
    player->wait(0.6);

    // The acne remover keeps the blink going.
    skipToPhase(2);
    robot->take(5);
    EXPECT_GT(level->closeEye()->getNumberOfRunningActions(), 0u);
    player->release();
}

TEST_P(FaceSpaPlay, PhaseTwoDetails) {
    skipToPhase(2);
    // Tapping where the strip will lie does nothing before it is dropped.
    player->tap(FaceSpaRobot::world(level->appliedStrip()));
    EXPECT_TRUE(level->overlay("nose_dirt.png")->isVisible());
    // Picked up, the strip shows the nose marker; dropped away from the nose, it goes home and the
    // marker goes.
    const eng::Vec2 stripHome = level->tool(6)->getPosition();
    EXPECT_FALSE(level->noseMarker()->isVisible());
    robot->take(6);
    EXPECT_TRUE(level->noseMarker()->isVisible());
    player->dragTo({50, 900}, robot->speed());
    player->release();
    EXPECT_FALSE(level->noseMarker()->isVisible());
    player->wait(0.6);
    EXPECT_EQ(level->tool(6)->getPosition(), stripHome);
    EXPECT_FALSE(level->appliedStrip()->isVisible());
    // Dropped on the nose, it lies there and the marker goes too.
    robot->take(6);
    EXPECT_TRUE(level->noseMarker()->isVisible());
    player->dragTo(FaceSpaRobot::world(level->noseDropBox()), robot->speed());
    player->release();
    EXPECT_FALSE(level->noseMarker()->isVisible());
    EXPECT_TRUE(level->appliedStrip()->isVisible());

    // The remover shows a marker on each of the seven spots; lifted after three spots, the markers go;
    // picked again, only the four spots left have theirs.
    robot->take(5);
    for (int k = 1; k <= face_spa::kSpotCount; ++k)
        EXPECT_TRUE(level->pimpleMarker(k)->isVisible()) << k;
    player->release();
    player->wait(0.6);
    std::vector<eng::Sprite*> firstThree;
    for (int k = 1; k <= 3; ++k)
        firstThree.push_back(level->acneDetector(1, k));
    robot->tipOver(5, face_spa::kAcneRemover.tipOffset, firstThree, 1);
    EXPECT_EQ(level->stepCount(), 3);
    for (int k = 1; k <= face_spa::kSpotCount; ++k)
        EXPECT_FALSE(level->pimpleMarker(k)->isVisible());
    player->wait(0.6);
    robot->take(5);
    for (int k = 1; k <= face_spa::kSpotCount; ++k)
        EXPECT_EQ(level->pimpleMarker(k)->isVisible(), k > 3) << k;
    player->release();
    for (int k = 1; k <= face_spa::kSpotCount; ++k)
        EXPECT_FALSE(level->pimpleMarker(k)->isVisible()) << k;
    player->wait(0.6);
}

TEST_P(FaceSpaPlay, PhaseThreeDetails) {
    skipToPhase(3);
    // A pad shows the markers of both empty eyes and fits only its own; a miss hides the markers.
    const eng::Vec2 padHome = level->tool(9)->getPosition();
    robot->take(9);
    EXPECT_TRUE(level->padMarker(1)->isVisible());
    EXPECT_TRUE(level->padMarker(2)->isVisible());
    player->dragTo(FaceSpaRobot::world(level->eyeTarget(2)), robot->speed());
    player->release();
    EXPECT_FALSE(level->padMarker(1)->isVisible());
    EXPECT_FALSE(level->padMarker(2)->isVisible());
    player->wait(0.6);
    EXPECT_EQ(level->tool(9)->getPosition(), padHome);
    EXPECT_FALSE(level->placedPad(1)->isVisible());
    // Placed, the pad hides its own marker; the other eye's stays until its pad lies.
    robot->drop(9, level->eyeTarget(1));
    EXPECT_TRUE(level->placedPad(1)->isVisible());
    EXPECT_FALSE(level->padMarker(1)->isVisible());
    EXPECT_TRUE(level->padMarker(2)->isVisible());
    robot->take(10);
    EXPECT_FALSE(level->padMarker(1)->isVisible()) << "the left eye has its pad";
    EXPECT_TRUE(level->padMarker(2)->isVisible());
    player->dragTo(FaceSpaRobot::world(level->eyeTarget(2)), robot->speed());
    player->release();
    EXPECT_TRUE(level->placedPad(2)->isVisible());
    EXPECT_FALSE(level->padMarker(2)->isVisible());
    player->wait(3.7);

    // The steamer held still counts nothing; only moves over the face count.
    robot->take(8);
    player->dragTo(FaceSpaRobot::centre(level->faceBox()->getBoundingBox()), robot->speed());
    const int counted = level->moveCounter();
    player->wait(1.0);
    EXPECT_EQ(level->moveCounter(), counted);
    player->release();
    player->wait(0.6);
    EXPECT_EQ(HeadlessGame::count("steam machine.mp3"), 1);

    // The tweezer plucks at most one hair per 0.4 s, however fast it moves over the brows.
    robot->take(11);
    const eng::Vec2 tip = level->levelScale().offset(face_spa::kTweezer.tipOffset);
    std::vector<eng::Vec2> brows;
    for (int k = 1; k <= face_spa::kBrowCount; ++k)
        brows.push_back(level->browDetector(k)->getPosition() - tip);
    const double start = eng::Director::getInstance()->getTotalTime();
    for (int pass = 0; pass < 3 && level->heldFlag() == 1; ++pass)
        player->dragAlong(brows, 4000);
    const double took = eng::Director::getInstance()->getTotalTime() - start;
    EXPECT_GE(level->stepCount(), 1);
    EXPECT_LE(level->stepCount(), int(took / 0.4) + 1);
    player->release();
    player->wait(1.2);
}

INSTANTIATE_TEST_SUITE_P(Screens, FaceSpaPlay, testing::Values(Screen{768, 1024}, Screen{1080, 1920}),
                         veil_test::sizeCaseName);

} // namespace
