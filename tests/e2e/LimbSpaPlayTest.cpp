// The hand and leg spas played end to end on the headless screen by a scripted player, for both
// levels at two screen sizes: the four phases with the towel wiped or skipped and the strips in either
// order, the praise of every step, the level's end through the control panel and its Next into the
// next level; the edge cases of each step; a screenshot per phase for a person to look at.
#include <algorithm>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/ui/MenuItemImage.h"
#include "game/levels/spa/HandSpa.h"
#include "game/levels/spa/LegSpa.h"
#include "game/shell/navigation/RunningLayer.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"
#include "game/shell/state/PraiseClips.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/LimbSpaRobot.h"
#include "tests/support/ScreenSize.h"

namespace {

using namespace limb_spa;
using veil_test::HeadlessGame;
using veil_test::LimbSpaRobot;
using veil_test::ScriptedPlayer;
using Screen = veil_test::ScreenSize;

// What the suite plays on each level, and how the whole-level case varies its choices.
struct LimbCase {
    const char* name;
    int levelNumber;
    eng::Scene* (*scene)();
    // Compared with the class name of the top layer once Next has been tapped, so it must match
    // that layer's class exactly.
    const char* nextLevel;
    bool wipeTowel;
    // Either 1 or 2: playStrips finds the other strip as 3 - firstStrip, so no other value works.
    int firstStrip;
    int oilTarget;
};

// The two cases take opposite choices: hand wipes the towel, starts with strip 1 and drops the oil
// on target 2; leg skips the towel, starts with strip 2 and uses target 1. Between them both
// branches of each choice are played.
const LimbCase kHandCase{"Hand", 3, &HandSpa::scene, "LegSpa", true, 1, 2};
const LimbCase kLegCase{"Leg", 4, &LegSpa::scene, "Mahendi1", false, 2, 1};

using Param = std::tuple<LimbCase, Screen>;

std::string caseName(const testing::TestParamInfo<Param>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + veil_test::sizeName(std::get<1>(info.param));
}

// Game time in seconds from the Director. The timing checks use it so that they measure what the
// level's own actions measure.
double now() {
    return eng::Director::getInstance()->getTotalTime();
}

// Counts the praise clips among all effects recorded so far. It is a running total, so the step
// helpers save it before a step and check the difference; only the whole-level case compares the
// total itself.
int praiseCount() {
    int n = 0;
    for (const std::string& played : HeadlessGame::effects())
        n += std::count(kPraiseClips.begin(), kPraiseClips.end(), played);
    return n;
}

// Fixture for all the cases: it opens the level named by the parameter, gives the cases a robot
// that performs whole steps, and holds helpers that play one phase each and check it on the way.
// The phase helpers must run in order, with nextPhase between them, since each starts from the
// state the last one left.
class LimbSpaPlay : public veil_test::LevelPlay<Param> {
protected:
    LimbSpaPlay() : LevelPlay("", 2026) {}
    const LimbCase& limbCase() const { return std::get<0>(GetParam()); }
    // "hand_spa" or "leg_spa".
    std::string shotPrefix() const override {
        std::string lower = limbCase().name;
        // Only the first letter is lowered, which is enough for "Hand" to give "hand_spa".
        lower[0] = char(std::tolower(lower[0]));
        return lower + "_spa";
    }

    // LevelNumber is set before the scene is created, so the level is built with the right number
    // in place. One frame then runs before the top layer is looked up.
    void SetUp() override {
        startPlay();
        LevelNumber = limbCase().levelNumber;
        // Taken before the scene starts, so that the touch-opening case can wait to a moment
        // counted from the opening, whatever time SetUp itself uses up.
        openedAt = now();
        eng::Director::getInstance()->runWithScene(limbCase().scene());
        player->frames(1);
        level = dynamic_cast<LimbSpa*>(runningTopLayer());
        ASSERT_NE(level, nullptr);
        robot = std::make_unique<LimbSpaRobot>(*level, *player, *game);
    }
    void TearDown() override {
        // The robot was built from the level, the player and the game, so it goes before endPlay
        // ends the play they belong to.
        robot.reset();
        endPlay();
        // A global that outlives the case; a value left in it would reach the next case's level.
        RingIndex = 0;
    }
    // Opacity doubles as a tool's state here: the checks expect 255 on a tool whose turn has come
    // and 254 on one that is finished or still waiting. The two look alike on screen, so compare
    // the exact number.
    int opacity(int tool) const { return level->tool(tool)->getOpacity(); }
    const LevelScale& scale() const { return level->levelScale(); }
    // Touch opens at about 0.37 s; a press before that would be ignored and the first step would
    // fail.
    void startPlaying() { player->wait(0.4); }

    // The washing: soap, shower, and the towel wiped or not.
    void playPhase0(bool wipeTowel) {
        startPlaying();
        int praise = praiseCount();
        ASSERT_TRUE(robot->soap());
        EXPECT_EQ(opacity(kSoap), 254);
        // Every bubble counts as one step, so the soap is done exactly when the two counts agree.
        EXPECT_EQ(level->stepCount(), level->bubbleCount());
        EXPECT_FALSE(level->isTouchEnabled());
        player->wait(0.6);
        EXPECT_EQ(praiseCount() - praise, 2) << "soap";
        EXPECT_EQ(opacity(kShower), 255);
        EXPECT_FALSE(level->showerWater()->isVisible());
        // With the 0.6 s above this makes 1.1 s from the last bubble to touch being on again, the
        // same wait the cases use when they call the robot's soap directly.
        player->wait(0.5);
        ASSERT_TRUE(level->isTouchEnabled());

        // The baseline is taken again so that the shower's praise is counted apart from the soap's
        // two.
        praise = praiseCount();
        ASSERT_TRUE(robot->shower());
        EXPECT_TRUE(level->nextPanel()->isVisible());
        EXPECT_EQ(opacity(kShower), 254);
        for (int i = 1; i <= level->bubbleCount(); ++i)
            ASSERT_EQ(level->bubble(i)->getOpacity(), 0) << i;
        EXPECT_EQ(level->dirtLayer(1)->getOpacity(), 0);
        EXPECT_EQ(level->dirtLayer(2)->getOpacity(), 0);
        player->wait(1.3);
        EXPECT_EQ(praiseCount() - praise, 1) << "shower";
        EXPECT_EQ(level->towel()->getPosition(), scale().modelAnchored(670, 635));
        EXPECT_TRUE(level->isTouchEnabled());
        // The next panel is already visible after the shower, so the towel is optional and the
        // phase can be left without it.
        if (!wipeTowel) return;
        praise = praiseCount();
        ASSERT_TRUE(robot->towel());
        player->wait(1.5);
        EXPECT_EQ(praiseCount() - praise, 0) << "towel";
        // The bound is in design units and scaled by scaleX, so that the one number holds at both
        // screen sizes.
        EXPECT_GE(level->towel()->getPosition().x, 1299 * scale().scaleX);
        EXPECT_TRUE(level->isTouchEnabled());
    }

    // Moves on through the panel and checks that the level really counted up; 0.45 s covers the
    // change. Call it only after a step that has made the panel visible.
    void nextPhase(int phase) {
        robot->tapNextPanel();
        player->wait(0.45);
        ASSERT_EQ(level->phaseCounter(), phase);
    }

    void playPhase1() {
        int praise = praiseCount();
        // The cutter is dimmed, neither 254 nor 255, until the cotton step is over.
        EXPECT_EQ(opacity(kCutter), 150);
        ASSERT_TRUE(robot->cotton());
        EXPECT_EQ(praiseCount() - praise, 10) << "cotton";
        player->wait(0.6);
        EXPECT_EQ(opacity(kCotton), 254);
        EXPECT_EQ(opacity(kCutter), 255);
        ASSERT_TRUE(level->isTouchEnabled());
        praise = praiseCount();
        ASSERT_TRUE(robot->cutter());
        // This counts the sound since the start of the recording, not since this step, so it holds
        // only if nothing was cut before this helper ran.
        EXPECT_EQ(HeadlessGame::count("eyebrow.mp3"), kNailCount);
        player->wait(0.6);
        EXPECT_EQ(praiseCount() - praise, 1) << "cutter";
        EXPECT_TRUE(level->nextPanel()->isVisible());
        EXPECT_NE(level->tool(kCutter)->getTexture()->getPath().find("mn_nail_cutter_1.png"),
                  std::string::npos);
        player->wait(1.0);
    }

    // Brushes all the wax on and waits until the strips are on offer. Praise is checked at 0.6 s,
    // the strip and its box at 0.8 s after the last stroke.
    void playWax() {
        const int praise = praiseCount();
        ASSERT_TRUE(robot->wax());
        EXPECT_EQ(opacity(kWaxApplier), 254);
        player->wait(0.6);
        EXPECT_EQ(praiseCount() - praise, 2) << "wax";
        player->wait(0.2);
        EXPECT_EQ(opacity(kWaxStrip), 255);
        EXPECT_EQ(level->prop(kStripBox)->getOpacity(), 255);
        ASSERT_TRUE(level->isTouchEnabled());
    }

    void playStrips(int first) {
        // 3 - first gives the other limb: 1 leads to 2, and 2 leads to 1.
        for (int q : {first, 3 - first}) {
            const int praise = praiseCount();
            robot->layStrip(q);
            ASSERT_TRUE(level->appliedStrip(q)->isVisible()) << q;
            // Wax and hair disappear as soon as the strip is laid, not when it is pulled, so they
            // are checked between the two actions.
            EXPECT_FALSE(level->waxLayer(q)->isVisible());
            EXPECT_FALSE(level->hairLayer(q)->isVisible());
            robot->pullStrip(q);
            player->wait(0.7);
            EXPECT_FALSE(level->appliedStrip(q)->isVisible());
            EXPECT_EQ(praiseCount() - praise, 1) << "strip " << q;
        }
        EXPECT_TRUE(level->nextPanel()->isVisible());
    }

    void playPhase3(int target) {
        robot->oil(target);
        // Both pours have to finish before the rubbing markers show, which is between 2.95 and
        // 3.05 s after the drop; rubbing earlier would find no marker.
        player->wait(3.1);
        EXPECT_TRUE(level->oilSpot(1)->isVisible());
        EXPECT_TRUE(level->oilSpot(2)->isVisible());
        const int praise = praiseCount();
        ASSERT_TRUE(robot->rub(target));
        player->wait(0.6);
        EXPECT_EQ(praiseCount() - praise, 2) << "rubbing";
    }

    // Plays up to the start of the given phase, the towel skipped.
    void reachPhase(int phase) {
        // Each later phase is reached by really playing the earlier ones, with their checks. For
        // example, reachPhase(2) plays the washing and the nails, taps into phase 2 and returns
        // before any wax is brushed.
        playPhase0(false);
        if (phase < 1) return;
        nextPhase(1);
        if (phase < 2) return;
        playPhase1();
        nextPhase(2);
        if (phase < 3) return;
        playWax();
        playStrips(1);
        nextPhase(3);
    }

    // Counts the particle systems among the direct children only; one nested deeper is not seen.
    static int bursts(const eng::Node* node) {
        int n = 0;
        for (const eng::Node* child : node->getChildren())
            n += dynamic_cast<const eng::ParticleSystem*>(child) != nullptr;
        return n;
    }

    std::unique_ptr<LimbSpaRobot> robot;
    // Not owned: the running scene holds the layer. It is null until SetUp has found it.
    LimbSpa* level = nullptr;
    double openedAt = 0;
};

// Plays one level from opening to the next scene with the choices of its LimbCase. The log and the
// recorded effects are gone through at the end, so that a missing picture, particle file or sound
// in any phase fails the case.
TEST_P(LimbSpaPlay, WholeLevelEndsThroughThePanelIntoTheNextLevel) {
    eng::LogCapture log;
    const LimbCase& c = limbCase();
    shot("start");
    playPhase0(c.wipeTowel);
    shot("0_washed");
    nextPhase(1);
    playPhase1();
    shot("1_nails_done");
    nextPhase(2);
    playWax();
    shot("2_waxed");
    playStrips(c.firstStrip);
    shot("3_strips_off");
    nextPhase(3);
    EXPECT_FALSE(Setting->nextButton()->isVisible());
    playPhase3(c.oilTarget);
    EXPECT_EQ(level->oilLayer(1)->getOpacity(), 255);
    EXPECT_EQ(level->smallDirtLayer(1)->getOpacity(), 0);
    // Phase 3 uses the wax layers again as the sheen of the oil, hence a wax getter in an oil
    // check.
    EXPECT_EQ(level->waxLayer(2)->getOpacity(), 0) << "the sheen is soaked in";
    EXPECT_FALSE(Setting->nextButton()->isVisible());
    // playPhase3 has already waited 0.6 s after the rubbing, so this makes 2.1 s; the button comes
    // up between 1.9 and 2.1 s.
    player->wait(1.5);
    EXPECT_TRUE(Setting->nextButton()->isVisible());
    EXPECT_EQ(level->oilLayer(1)->getOpacity(), 0);
    shot("4_oiled");
    // Soap 2, shower 1, cotton 10, cutter 1, wax 2, two strips at 1 each and rubbing 2 make 20.
    // The towel gives none and the order of the strips does not matter, so both cases share the
    // number.
    EXPECT_EQ(praiseCount(), 20);

    // Nothing the level asked for was missing.
    for (const std::string& line : log.texts()) {
        EXPECT_EQ(line.find("cannot load"), std::string::npos) << line;
        EXPECT_EQ(line.find("ParticleSystem"), std::string::npos) << line;
    }
    for (const std::string& played : HeadlessGame::effects())
        EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(played)) << played;

    const eng::Node* next = Setting->nextButton();
    // A node's position is in its parent's space, so the parent converts it to the world point
    // that is tapped.
    player->tap(next->getParent()->convertToWorldSpace(next->getPosition()));
    player->wait(5.0);
    EXPECT_EQ(nodeClassName(runningTopLayer()), c.nextLevel);
}

TEST_P(LimbSpaPlay, TouchOpensAfterAThirdOfASecondAndToolsOfLaterStepsPickNothing) {
    // Waits only for what is left of 0.25 s since the opening, because SetUp has already run a
    // frame.
    player->wait(0.25 - (now() - openedAt));
    robot->take(kSoap);
    EXPECT_EQ(level->heldFlag(), 0) << "at 0.25 s";
    player->release();
    // The template's steps land on frames: at 60 frames a second touch opens at 0.37 s.
    player->wait(0.4 - (now() - openedAt));
    robot->take(kSoap);
    EXPECT_EQ(level->heldFlag(), 1) << "at 0.4 s";
    EXPECT_EQ(level->heldToolNumber(), kSoap);
    player->release();
    // The soap flies home with touch off; the next presses would prove nothing if they came before
    // touch is on again.
    player->wait(0.7);

    // A tap exactly on each tray point of a tool that is not pickable yet: the shower waits at 254,
    // the others have empty boxes (the cotton already at 255).
    auto expectNothingPicked = [&](std::initializer_list<int> tools, const char* when) {
        for (int n : tools) {
            player->press(scale().onLayer(kTools[n].tray));
            EXPECT_EQ(level->heldFlag(), 0) << when << ": tool " << n;
            player->release();
            // Leaves time for a flight home, so that a tool picked by mistake fails its own check
            // and does not turn touch off for the tools after it.
            player->wait(0.7);
        }
    };
    expectNothingPicked({kShower, kCotton, kCutter, kWaxApplier, kWaxStrip, kOilBottle}, "washing");
    ASSERT_TRUE(robot->soap());
    player->wait(1.1);
    ASSERT_TRUE(robot->shower());
    player->wait(1.3);
    nextPhase(1);
    expectNothingPicked({kSoap, kShower, kCutter, kWaxApplier, kWaxStrip, kOilBottle}, "nail care");
}

// The rinse: nothing over the table; over a limb one step of 5 at most every 0.1 s, whether one or
// four moves come each frame, 51 steps from 255 to the end.
TEST_P(LimbSpaPlay, ShowerRinsesOnlyOverALimbOneStepPerTenthAtAnyTouchRate) {
    startPlaying();
    ASSERT_TRUE(robot->soap());
    player->wait(1.1);
    robot->take(kShower);
    // The spray hangs at an offset from the finger, so the finger goes to the target minus that
    // offset. It is the spray, not the finger, that has to be over the table.
    const eng::Vec2 overTable = scale().onLayer(384, 92) - robot->offset(kSprayOnMove);
    player->dragTo(overTable, robot->speed());
    player->rubAround(overTable, 4 * scale().minscale, 1.0);
    // One second over a limb would have taken about ten steps of 5, down to roughly 205; an
    // untouched 255 shows that the table does not count.
    EXPECT_EQ(level->bubble(1)->getOpacity(), 255);
    EXPECT_EQ(level->dirtLayer(1)->getOpacity(), 255);
    for (int i = 1; i <= kDropCount; ++i)
        EXPECT_FALSE(level->drop(i)->isVisible()) << i;

    const eng::Vec2 overLimb = robot->world(level->hitArea(2)) - robot->offset(kSprayOnMove);
    int steps = 0, last = level->bubble(1)->getOpacity();
    // A negative value means no step has been seen yet, so the first one has no interval to check.
    double lastStepAt = -1;
    // The rinse ends the loop by letting go of the shower. The 900 frames, 15 s at 60 a second,
    // are only a cap: 51 steps at a little over 0.1 s each need about 6 s.
    for (int frame = 0; frame < 900 && level->heldFlag() == 1; ++frame) {
        // The first 180 frames, about 3 s, bring one move each and the rest four, so both rates
        // fall inside one rinse. The extra moves go straight to the game and only the last one
        // runs the frame.
        const int movesPerFrame = frame < 180 ? 1 : 4;
        for (int k = 1; k < movesPerFrame; ++k)
            game->touchMove(overLimb + eng::Vec2{float(k), 0});
        player->move(overLimb + eng::Vec2{0, float(frame % 3)});
        const int o = level->bubble(1)->getOpacity();
        if (o == last) continue;
        EXPECT_EQ(last - o, 5) << "frame " << frame;
        if (lastStepAt >= 0) {
            // The small tolerance absorbs rounding in the summed frame times.
            EXPECT_GE(now() - lastStepAt, 0.1 - 1e-4) << "frame " << frame;
        }
        lastStepAt = now();
        last = o;
        ++steps;
        // Every rinsed layer steps together with bubble 1.
        EXPECT_EQ(level->dirtLayer(2)->getOpacity(), o);
        // A level may have no dirty fingers, in which case the getter gives null.
        if (level->dirtyFinger(1)) {
            EXPECT_EQ(level->dirtyFinger(1)->getOpacity(), o);
        }
        EXPECT_EQ(level->bubble(level->bubbleCount())->getOpacity(), o);
    }
    EXPECT_EQ(steps, 51);
    EXPECT_EQ(level->heldFlag(), 0);
    EXPECT_TRUE(level->nextPanel()->isVisible());
    for (int i = 1; i <= kDropCount; ++i)
        EXPECT_TRUE(level->drop(i)->isVisible()) << i;
    player->release();
}

TEST_P(LimbSpaPlay, CottonMarksOnlyDirtyNailsAndTheCutterCutsOneTipPerSnap) {
    ASSERT_NO_FATAL_FAILURE(reachPhase(1));
    // Two nails cleaned by hand first: their markers do not show again.
    robot->take(kCotton);
    for (int i = 1; i <= kNailCount; ++i)
        EXPECT_TRUE(level->nailMarker(i)->isVisible()) << i;
    for (int i : {3, 8}) {
        const eng::Vec2 at = robot->world(level->nailHit(i));
        player->dragTo(at, robot->speed());
        robot->workAt(
            at, [&] { return level->dirtyNail(i)->getOpacity() == 0; }, 3, 1);
        // Tag 10 marks a nail as done; the same tag marks a cut tip and a used drop target further
        // on.
        EXPECT_EQ(level->dirtyNail(i)->getTag(), 10);
    }
    EXPECT_EQ(level->stepCount(), 2);
    EXPECT_NE(level->tool(kCotton)->getTexture()->getPath().find("man_cotton_2.png"), std::string::npos);
    player->release();
    for (int i = 1; i <= kNailCount; ++i)
        EXPECT_FALSE(level->nailMarker(i)->isVisible()) << i;
    player->wait(0.7);
    robot->take(kCotton);
    // Nails 3 and 8 are the two just cleaned, so the other eight must show their markers again.
    for (int i = 1; i <= kNailCount; ++i)
        EXPECT_EQ(level->nailMarker(i)->isVisible(), i != 3 && i != 8) << i;
    player->release();
    player->wait(0.7);
    ASSERT_TRUE(robot->cotton());
    player->wait(0.6);
    ASSERT_EQ(opacity(kCutter), 255);

    // A second nail reached within 0.4 s of a cut is not cut; after the snap it is.
    robot->take(kCutter);
    EXPECT_NE(level->tool(kCutter)->getTexture()->getPath().find("mn_nail_cutter_2.png"), std::string::npos);
    // Finger position that puts the cutter's tip, not the finger, on nail i.
    auto tipOver = [&](int i) { return robot->world(level->nailHit(i)) - robot->offset(kCutterTip); };
    // Single moves from nail to nail, so that no other nail lies on the way.
    player->dragTo(tipOver(1), 0);
    ASSERT_EQ(level->nailTip(1)->getTag(), 10);
    player->move(tipOver(2));
    // Two moves of one frame each plus 0.34 s come to about 0.37 s since the cut, just inside the
    // 0.4 s pause. The 0.03 s and one more frame below bring it to about 0.42 s, just past it.
    player->wait(0.34);
    player->move(tipOver(2));
    EXPECT_NE(level->nailTip(2)->getTag(), 10) << "0.37 s after the cut";
    player->wait(0.03);
    player->move(tipOver(2) + eng::Vec2{1, 0});
    EXPECT_EQ(level->nailTip(2)->getTag(), 10);
    EXPECT_EQ(HeadlessGame::count("eyebrow.mp3"), 2);
    player->wait(1.1);
    EXPECT_FALSE(level->nailTip(1)->isVisible()) << "the cut tip flies off and hides";
    player->release();
    player->wait(0.7);
    ASSERT_TRUE(robot->cutter());
    player->wait(0.7);
    // Still pickable after the tenth cut; it cuts nothing more.
    robot->take(kCutter);
    EXPECT_EQ(level->heldFlag(), 1);
    player->dragTo(tipOver(5), robot->speed());
    // Longer than the 0.4 s pause between cuts, so that a missing sound means there is nothing
    // left to cut and not that the cutter is still closing.
    player->wait(0.5);
    player->move(tipOver(5));
    EXPECT_EQ(HeadlessGame::count("eyebrow.mp3"), kNailCount);
    player->release();
}

TEST_P(LimbSpaPlay, WaxSparklesLimbOneAtOnceLimbTwoLaterAndLogsEveryCheckpoint) {
    ASSERT_NO_FATAL_FAILURE(reachPhase(2));
    eng::LogCapture log;
    robot->take(kWaxApplier);
    // Painted one move at a time, to see each sparkle as it comes.
    auto paint = [&](int from, int to, const std::function<bool()>& stop) {
        // The stop condition is tested before every single move, so that the checks after paint
        // see the level at the very move that met it and not some frames later.
        for (int k = from; k <= to && !stop(); ++k) {
            const eng::Vec2 start = player->finger();
            const eng::Vec2 end = robot->world(level->checkpoint(k)) - robot->offset(kWaxBrush);
            // About one move per 4 design units: 100 units give 25 moves. The minimum of 1 keeps
            // the division below valid when the brush is already at the checkpoint.
            const int steps = std::max(1, int((end - start).length() / (4 * scale().minscale)));
            for (int i = 1; i <= steps && !stop(); ++i)
                player->move(start + (end - start) * (float(i) / float(steps)));
        }
    };
    // The 70 checkpoints give each limb 35, yet a finished limb's count reads 36; don't replace
    // the number with kCheckpointsPerLimb.
    paint(1, kCheckpointsPerLimb, [&] { return level->waxCount(1) == 36; });
    ASSERT_EQ(level->waxCount(1), 36);
    EXPECT_LT(level->waxCount(2), 35);
    EXPECT_EQ(bursts(level->limb(1)), 1);
    paint(kCheckpointsPerLimb + 1, kCheckpointCount, [&] { return level->waxCount(2) == 36; });
    ASSERT_EQ(level->waxCount(2), 36);
    EXPECT_EQ(level->heldFlag(), 0) << "limb 2's last checkpoint is the 70th";
    EXPECT_EQ(bursts(level->limb(2)), 0);
    // Limb 2's sparkle comes between 0.45 and 0.55 s after its last checkpoint, while limb 1's is
    // already there when its painting stops.
    player->wait(0.45);
    EXPECT_EQ(bursts(level->limb(2)), 0);
    player->wait(0.1);
    EXPECT_EQ(bursts(level->limb(2)), 1);
    std::vector<std::string> counts;
    for (const std::string& line : log.texts())
        if (line.rfind("Count is ", 0) == 0) counts.push_back(line);
    // Must hold before the loop below, which indexes counts without a check. Together they demand
    // one line per checkpoint, in rising order.
    ASSERT_EQ(counts.size(), size_t(kCheckpointCount));
    for (int k = 1; k <= kCheckpointCount; ++k)
        EXPECT_EQ(counts[k - 1], "Count is " + std::to_string(k));
    player->release();

    // The whole canvas is clear at the 70th, brushed or not.
    eng::Image image;
    ASSERT_TRUE(level->eraser().canvas()->readImage(image));
    // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 visits each alpha
    // byte; i / 4 turns it back into a pixel number.
    for (size_t i = 3; i < image.getData().size(); i += 4)
        ASSERT_EQ(image.getData()[i], 0) << "pixel " << i / 4;
}

// The snapshot taken as the wax phase opens holds the limbs as they were: one taken again with the
// wax shown differs there, one taken with it hidden again is the same.
TEST_P(LimbSpaPlay, TheWaxSnapshotShowsNoWax) {
    ASSERT_NO_FATAL_FAILURE(reachPhase(2));
    auto canvasAt = [&](eng::Vec2 p) {
        eng::Image image;
        EXPECT_TRUE(level->eraser().canvas()->readImage(image));
        const int w = image.getWidth(), h = image.getHeight();
        // World y grows upwards while image rows run from the top, so the row is flipped. On a 768
        // by 1024 canvas the point (10, 0) is in row 1023, at byte (1023 * 768 + 10) * 4 =
        // 3142696.
        const size_t at = (size_t(h - 1 - int(p.y)) * size_t(w) + size_t(p.x)) * 4;
        return std::vector<int>(image.getData().begin() + long(at), image.getData().begin() + long(at) + 4);
    };
    const eng::Vec2 onLimb = robot->world(level->checkpoint(20));
    const auto opened = canvasAt(onLimb);
    // The point must be opaque in the snapshot, or the comparisons below could be between empty
    // pixels.
    EXPECT_EQ(opened[3], 255);
    ASSERT_TRUE(level->waxLayer(1)->isVisible());
    level->GeneratingRenderTexture();
    EXPECT_NE(canvasAt(onLimb), opened);
    level->waxLayer(1)->setVisible(false);
    level->waxLayer(2)->setVisible(false);
    level->GeneratingRenderTexture();
    EXPECT_EQ(canvasAt(onLimb), opened);
}

TEST_P(LimbSpaPlay, AStripLetGoOffTargetGoesHomeHiddenAndALaidOneLeavesTheOtherTargetShown) {
    ASSERT_NO_FATAL_FAILURE(reachPhase(2));
    playWax();
    // Read before the strip is taken, while it still lies at its place.
    const eng::Vec2 home = level->tool(kWaxStrip)->getPosition();
    robot->take(kWaxStrip);
    EXPECT_TRUE(level->tool(kWaxStrip)->isVisible());
    EXPECT_TRUE(level->dropTarget(1)->isVisible());
    EXPECT_TRUE(level->dropTarget(2)->isVisible());
    player->dragTo(scale().onLayer(384, 500), robot->speed());
    player->release();
    EXPECT_FALSE(level->dropTarget(1)->isVisible());
    EXPECT_TRUE(level->tool(kWaxStrip)->isVisible()) << "on its way home";
    // The strip stays visible during its flight and hides only on arrival, though its opacity
    // stays 255 so that it can be taken again.
    player->wait(0.55);
    EXPECT_EQ(level->tool(kWaxStrip)->getPosition(), home);
    EXPECT_FALSE(level->tool(kWaxStrip)->isVisible());
    EXPECT_EQ(opacity(kWaxStrip), 255);
    EXPECT_FALSE(level->appliedStrip(1)->isVisible());
    EXPECT_FALSE(level->appliedStrip(2)->isVisible());
    player->wait(0.2);

    robot->layStrip(1);
    EXPECT_TRUE(level->appliedStrip(1)->isVisible());
    EXPECT_TRUE(level->dropTarget(2)->isVisible()) << "the unused target stays shown";
    EXPECT_EQ(opacity(kWaxStrip), 254);
    EXPECT_EQ(level->tool(kWaxStrip)->getPosition(), home);
    // Only a tap while the hint shows pulls it off; the strip can then be taken for limb 2 only.
    robot->pullStrip(1);
    robot->pullStrip(1);
    player->wait(0.7);
    // One step after two pulls shows that the second tap, made while the strip was already coming
    // off, was not counted.
    EXPECT_EQ(level->stepCount(), 1);
    robot->take(kWaxStrip);
    EXPECT_FALSE(level->dropTarget(1)->isVisible());
    EXPECT_TRUE(level->dropTarget(2)->isVisible());
    player->dragTo(robot->world(level->dropTarget(1)), robot->speed());
    EXPECT_FALSE(level->appliedStrip(1)->isVisible()) << "a used target takes no second strip";
    player->release();
}

TEST_P(LimbSpaPlay, OilOnTargetTwoPoursThereFirstThenOnLimbOne) {
    ASSERT_NO_FATAL_FAILURE(reachPhase(3));
    const float ms = scale().minscale;
    robot->take(kOilBottle);
    EXPECT_TRUE(level->dropTarget(1)->isVisible());
    // One move from the tray onto the target: the pour starts with it.
    player->dragTo(robot->world(level->dropTarget(2)), 0);
    // The move lands and then runs one frame, so the drop happened one frame before now.
    const double dropAt = now() - player->frameTime();
    EXPECT_FALSE(level->dropTarget(1)->isVisible());
    EXPECT_FALSE(level->dropTarget(2)->isVisible());
    EXPECT_EQ(level->dropTarget(1)->getTag(), 10);
    EXPECT_EQ(opacity(kOilBottle), 254);
    player->release();
    EXPECT_TRUE(level->isTouchEnabled());
    // State expected at a time in seconds after the drop: the scale of each limb's sheen, whether
    // the rubbing markers show, and how many shakes have sounded. The rows sit on either side of
    // each change: sheen 2 grows by 0.75 s, sheen 1 between 1.75 and 2.05 s, and the markers
    // appear between 2.95 and 3.05 s.
    struct Moment {
        double at;
        float sheen1, sheen2;
        bool markers;
        int shakes;
    } moments[] = {
        {0.45, 0, 0, false, 0},   {0.75, 0, ms, false, 1},  {1.75, 0, ms, false, 1},
        {2.05, ms, ms, false, 2}, {2.95, ms, ms, false, 2}, {3.05, ms, ms, true, 2},
    };
    for (const Moment& m : moments) {
        // Each wait is worked out from the drop, so that frame rounding does not add up from row
        // to row.
        player->wait(m.at - (now() - dropAt));
        SCOPED_TRACE(m.at);
        EXPECT_FLOAT_EQ(level->waxLayer(1)->getScale(), m.sheen1);
        EXPECT_FLOAT_EQ(level->waxLayer(2)->getScale(), m.sheen2);
        EXPECT_EQ(level->oilSpot(1)->isVisible(), m.markers);
        EXPECT_EQ(level->oilSpot(2)->isVisible(), m.markers);
        EXPECT_EQ(HeadlessGame::count("bottle_shake.mp3"), m.shakes);
        EXPECT_TRUE(level->isTouchEnabled());
    }
    EXPECT_EQ(level->tool(kOilBottle)->getPosition(), scale().onLayer(kTools[kOilBottle].tray));
    EXPECT_FLOAT_EQ(level->tool(kOilBottle)->getRotation(), 0);
}

TEST_P(LimbSpaPlay, RubbingMovesOnUntappedALiftShowsOnlyTheUnoiledMarkerAndTheLevelEndsOnce) {
    ASSERT_NO_FATAL_FAILURE(reachPhase(3));
    robot->oil(1);
    player->wait(3.1);
    // Limb 1 from its spot; the finger stays over limb 1 after it is done.
    const eng::Vec2 at1 = robot->world(level->hitArea(1));
    player->press(at1);
    ASSERT_TRUE(level->rubActive());
    EXPECT_EQ(level->rubbedLimb(), 1);
    robot->workAt(
        at1, [&] { return level->oilLayer(1)->getOpacity() == 255; }, 8, 1);
    EXPECT_EQ(level->smallDirtLayer(1)->getOpacity(), 0);
    EXPECT_EQ(level->waxLayer(1)->getOpacity(), 0);
    // The rubbing has moved on to limb 2 with the finger still down and still over limb 1.
    EXPECT_EQ(level->rubbedLimb(), 2);
    robot->workAt(
        at1, [&] { return level->oilLayer(2)->getOpacity() >= 100; }, 4, 1);
    EXPECT_GE(level->oilLayer(2)->getOpacity(), 100) << "limb 2 soaks in under the hand on limb 1";
    player->release();
    EXPECT_FALSE(level->oilSpot(1)->isVisible());
    EXPECT_TRUE(level->oilSpot(2)->isVisible());
    EXPECT_FALSE(level->rubHand()->isVisible());
    // Limb 1's place starts nothing any more; limb 2's goes on where it stopped.
    player->tap(at1);
    EXPECT_FALSE(level->rubActive());
    // The oil soaks in only while a rub goes on, so half a second without a finger must leave it
    // unchanged.
    const int oil2 = level->oilLayer(2)->getOpacity();
    player->wait(0.5);
    EXPECT_EQ(level->oilLayer(2)->getOpacity(), oil2);
    EXPECT_FALSE(Setting->nextButton()->isVisible());
    // Limb 1 is already done here, so its chime is in the baseline; the 2 expected at the end are
    // limb 2's and the panel's.
    const int chimes = HeadlessGame::count("particle.mp3");
    ASSERT_TRUE(robot->rub(2));
    EXPECT_FALSE(level->rubActive());
    player->wait(1.9);
    EXPECT_FALSE(Setting->nextButton()->isVisible());
    player->wait(0.2);
    EXPECT_TRUE(Setting->nextButton()->isVisible());
    // The two limbs' chimes and the panel's one; nothing after.
    player->tap(robot->world(level->hitArea(2)));
    player->tap(at1);
    player->wait(3.0);
    EXPECT_EQ(HeadlessGame::count("particle.mp3") - chimes, 2);
    EXPECT_FALSE(level->rubActive());
}

TEST_P(LimbSpaPlay, APopUpClosingDuringAFlightHomeOnlyTurnsTouchOnEarly) {
    startPlaying();
    const eng::Vec2 home = level->tool(kSoap)->getPosition();
    robot->take(kSoap);
    player->dragTo(robot->world(level->limb(1)), robot->speed());
    player->release();
    EXPECT_FALSE(level->isTouchEnabled());
    // Stands in for a pop-up closing: on the next frame the level turns touch on and sets the
    // value back to 0.
    RingIndex = 20;
    player->frames(1);
    EXPECT_TRUE(level->isTouchEnabled());
    EXPECT_EQ(RingIndex, 0);
    player->wait(0.6);
    EXPECT_EQ(level->tool(kSoap)->getPosition(), home);
    // The flight must still finish as usual, with the soap back at its resting depth, or it would
    // not be ready for the full soap step below.
    EXPECT_EQ(level->tool(kSoap)->getLocalZOrder(), 12);
    EXPECT_EQ(level->heldFlag(), 0);
    EXPECT_TRUE(level->isTouchEnabled());
    ASSERT_TRUE(robot->soap());
    EXPECT_EQ(opacity(kSoap), 254);
}

TEST_P(LimbSpaPlay, ACancelledTouchWithTheShowerHeldEndsLikeALift) {
    startPlaying();
    ASSERT_TRUE(robot->soap());
    player->wait(1.1);
    robot->take(kShower);
    const eng::Vec2 overLimb = robot->world(level->hitArea(1)) - robot->offset(kSprayOnMove);
    player->dragTo(overLimb, robot->speed());
    player->rubAround(overLimb, 3 * scale().minscale, 0.5);
    // Kept to show that a cancel neither undoes the rinse nor carries it on; the shower taken
    // again finishes from this value.
    const int rinsed = level->bubble(1)->getOpacity();
    EXPECT_LT(rinsed, 255);
    const int stops = HeadlessGame::stopAllCount();
    // Sent straight to the game, since the robot and the player only lift; one frame then lets the
    // level react.
    game->touchCancel(player->finger());
    player->frames(1);
    EXPECT_GT(HeadlessGame::stopAllCount(), stops);
    EXPECT_EQ(level->heldFlag(), 0);
    EXPECT_FALSE(level->showerParticles()->isVisible());
    player->wait(0.7);
    EXPECT_EQ(level->tool(kShower)->getPosition(), scale().onLayer(kTools[kShower].tray));
    EXPECT_TRUE(level->isTouchEnabled());
    EXPECT_EQ(level->bubble(1)->getOpacity(), rinsed);
    ASSERT_TRUE(robot->shower());
    EXPECT_TRUE(level->nextPanel()->isVisible());
}

// Two levels at two screen sizes make four runs of each case, named by caseName after the level
// and the size.
INSTANTIATE_TEST_SUITE_P(Levels, LimbSpaPlay,
                         testing::Combine(testing::Values(kHandCase, kLegCase),
                                          testing::Values(Screen{768, 1024}, Screen{1080, 1920})),
                         caseName);

} // namespace
