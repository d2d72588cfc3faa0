// The care levels, played in the order of their own whole-level play tests.
#include "app/demo/LevelPlays.h"

#include "engine/ui/MenuItemImage.h"
#include "game/shell/panel/SettingPanel.h"
#include "tests/support/FaceSpaRobot.h"
#include "tests/support/HairSpaRobot.h"
#include "tests/support/LimbSpaRobot.h"

namespace veil_demo {

namespace {

// Has to run before the play leaves the level: it proves that Setting exists and its Next shows,
// which the callers then use without asking again.
void endShot(DemoRun& run, const std::string& name) {
    run.require(Setting && Setting->nextButton()->isVisible(), "the panel's Next at the level's end");
    run.shot(name + "-done");
}

} // namespace

// Works through the tools by number, 1 to 16, in six rounds split by the Next panel. The pauses
// between the actions are part of the play: each lets the level finish its reaction before the
// next tool is touched.
void playFaceSpa(DemoRun& run) {
    run.step("face spa");
    auto* level = run.world().top<FaceSpa>();
    run.require(level != nullptr, "the face spa");
    veil_test::FaceSpaRobot robot(*level, run.player());
    veil_test::ScriptedPlayer& player = run.player();
    run.waitFor([&] { return level->isTouchEnabled(); }, 3, "the face spa taking touches");
    run.shot("face-spa");
    // Taps the Next panel and confirms the level's own phase counter. The panel must already show
    // when this is called, so the pause before the call has to be long enough.
    const auto nextPhase = [&](int phase) {
        run.require(level->nextPanel()->isVisible(), "the Next panel before phase " + std::to_string(phase));
        robot.tapNextPanel();
        player.wait(0.5);
        run.require(level->phaseCounter() == phase, "phase " + std::to_string(phase));
    };
    // Soap and shower, the towel; cream and shower.
    // A paint, then (after 2 s) its shower.
    const auto paintAndRinse = [&](int paint, int shower, const std::string& what) {
        // Painting reports no result here, so a paint that failed shows up at the rinse or at the
        // next phase. The 2.1 s leave a little room over the 2 s after which the shower comes.
        robot.paint(paint);
        player.wait(2.1);
        run.require(robot.rinse(shower), what + " rinsed");
        player.wait(1.3);
    };
    paintAndRinse(1, 2, "the soap");
    run.require(robot.towel(), "the face dried");
    player.wait(1.5);
    nextPhase(1);
    paintAndRinse(3, 4, "the cream");
    nextPhase(2);
    // Spots and the nose strip.
    run.require(robot.acne(1), "the first spots");
    // The nose strip follows the first spots and the second spots follow the strip, each after a
    // pause of about a second.
    player.wait(1.1);
    robot.noseStripAndPeel();
    player.wait(1.0);
    run.require(robot.acne(2), "the second spots");
    player.wait(1.1);
    nextPhase(3);
    // Steam, eye pads, brows.
    run.require(robot.overFace(8), "the steam");
    player.wait(1.1);
    // Each pad goes to its own eye: tool 9 to target 1, tool 10 to target 2. The slices, 13 and
    // 14, are paired the same way further down.
    robot.drop(9, level->eyeTarget(1));
    robot.drop(10, level->eyeTarget(2));
    player.wait(3.7);
    run.require(robot.tweezer(), "the brows");
    player.wait(1.6);
    nextPhase(4);
    // The mask, the slices, the clock, the shower.
    robot.paint(12);
    robot.drop(13, level->eyeTarget(1));
    robot.drop(14, level->eyeTarget(2));
    // Adds up to 6.9 s, the waits for the slices and the clock taken together, before the shower
    // is picked up.
    player.wait(0.7 + 4 + 0.1 + 2.1);
    run.require(robot.rinse(15), "the mask rinsed");
    player.wait(1.3);
    nextPhase(5);
    run.require(robot.overFace(16), "the last spray");
    player.wait(1.6);
    // No Next panel follows the last spray; the control panel's Next ends the level instead.
    endShot(run, "face-spa");
    leaveThrough(run, Setting->nextButton(), "HairSpa");
}

// Three taps on the Next panel split the play into clearing the hair, shampoo, conditioner with
// towel, and the cut with the dryer.
void playHairSpa(DemoRun& run) {
    using namespace hair_spa;
    run.step("hair spa");
    auto* level = run.world().top<HairSpa>();
    run.require(level != nullptr, "the hair spa");
    veil_test::ScriptedPlayer& player = run.player();
    veil_test::HairSpaRobot robot(*level, player, run.world());
    player.wait(0.3);
    run.shot("hair-spa");
    // As in the face spa, the panel is expected to show already, so the waits before each call
    // must cover its arrival.
    const auto nextPhase = [&](int phase) {
        run.require(level->nextPanel()->isVisible(), "the Next panel before phase " + std::to_string(phase));
        robot.tapNextPanel();
        player.wait(0.45);
        run.require(level->phaseCounter() == phase, "phase " + std::to_string(phase));
    };
    // One routine for shampoo and conditioner, which differ only in the bottle and the shower
    // used. The pour has no result to check, so a bottle that missed is noticed when the rubbing
    // fails.
    const auto wash = [&](int bottle, int shower) {
        robot.pour(bottle);
        player.wait(1.25);
        run.require(robot.rub(), "the hair lathered");
        player.wait(0.6);
        run.require(robot.rinse(shower), "the hair rinsed");
        player.wait(1.3);
    };
    // Leaves, the magnifier and the lice.
    robot.brushLeaves();
    // The magnifier comes after the leaves and the lice after the magnifier. None of the three
    // reports a result, so the Next panel for phase 1 is the proof that they worked.
    player.wait(0.6);
    robot.magnifier();
    player.wait(0.45);
    robot.lice();
    player.wait(2.1);
    nextPhase(1);
    wash(kShampoo, kFirstShower);
    nextPhase(2);
    wash(kConditioner, kSecondShower);
    run.require(robot.towel(), "the hair dried with the towel");
    player.wait(1.5);
    nextPhase(3);
    // The scissors cut for 17 s on their own, then the dryer.
    robot.scissors();
    // Full opacity, 255, is the sign that the dryer can be used. The 20 s limit leaves 3 s over
    // the cut's 17 s.
    run.waitFor([&] { return level->tool(kDryer)->getOpacity() == 255; }, 20, "the dryer after the cut");
    run.require(robot.dryer(), "the hair blown dry");
    player.wait(0.6);
    endShot(run, "hair-spa");
    leaveThrough(run, Setting->nextButton(), "HandSpa");
}

// Plays the hands and the legs with the same steps. The caller passes what differs: whether a
// towel follows the shower, which wax strip goes first and where the oil is dropped. The hands use
// the towel, strip 1 and oil target 2; the legs use no towel, strip 2 and oil target 1.
void playLimbSpa(DemoRun& run, const char* name, bool wipeTowel, int firstStrip, int oilTarget,
                 const char* nextScreen) {
    run.step(name);
    auto* level = run.world().top<LimbSpa>();
    run.require(level != nullptr, name);
    veil_test::ScriptedPlayer& player = run.player();
    veil_test::LimbSpaRobot robot(*level, player, run.world());
    player.wait(0.4);
    run.shot(name);
    // Expects the panel to be visible on the call and the counter to match 0.45 s after the tap.
    const auto nextPhase = [&](int phase) {
        run.require(level->nextPanel()->isVisible(), "the Next panel before phase " + std::to_string(phase));
        robot.tapNextPanel();
        player.wait(0.45);
        run.require(level->phaseCounter() == phase, "phase " + std::to_string(phase));
    };
    // Soap, shower and (or not) the towel.
    run.require(robot.soap(), "the soap");
    player.wait(1.1);
    run.require(robot.shower(), "the shower");
    player.wait(1.3);
    // Without the towel, the Next panel has to appear after the shower alone.
    if (wipeTowel) {
        run.require(robot.towel(), "the towel");
        player.wait(1.5);
    }
    nextPhase(1);
    // Nails: cotton and cutter.
    run.require(robot.cotton(), "the nails cleaned");
    player.wait(0.6);
    run.require(robot.cutter(), "the nails cut");
    player.wait(1.6);
    nextPhase(2);
    // Wax and its two strips.
    run.require(robot.wax(), "the wax");
    player.wait(0.8);
    // The second strip is whichever is left of 1 and 2: starting with 1 gives 1 then 2, starting
    // with 2 gives 2 then 1. Each strip is laid and pulled before the other is touched.
    for (int q : {firstStrip, 3 - firstStrip}) {
        robot.layStrip(q);
        robot.pullStrip(q);
        player.wait(0.7);
    }
    // Laying and pulling return nothing, so a strip that did not come off is caught here, by the
    // missing panel.
    nextPhase(3);
    // Oil, rubbed in.
    robot.oil(oilTarget);
    player.wait(3.1);
    // Rubs at the same target the oil was dropped on, after 3.1 s for the oil to finish.
    run.require(robot.rub(oilTarget), "the oil rubbed in");
    player.wait(2.1);
    endShot(run, name);
    leaveThrough(run, Setting->nextButton(), nextScreen);
}

} // namespace veil_demo
