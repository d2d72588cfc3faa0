// The henna level's three views: the paste, the design, the application.
#include "app/demo/LevelPlays.h"

#include "engine/ui/Button.h"
#include "engine/ui/MenuItemImage.h"
#include "game/levels/mehndi_makeup/Mahendi2.h"
#include "game/shell/panel/SettingPanel.h"
#include "tests/support/ChoiceLevelReach.h"
#include "tests/support/Mahendi1Robot.h"
#include "tests/support/Mahendi3Robot.h"

namespace veil_demo {

// The robot carries each tool once the level has armed it. Waiting for the arming keeps the order
// right, because a tool becomes ready only as the steps before it are done.
void playHennaPaste(DemoRun& run) {
    run.step("henna paste");
    auto* level = run.world().top<Mahendi1>();
    run.require(level != nullptr, "the henna paste view");
    veil_test::ScriptedPlayer& player = run.player();
    veil_test::Mahendi1Robot robot(*level, player);
    run.shot("henna-paste");
    // Leaves, pestle, tea and oil into the bowl, the pounding, the stirring, two spoonfuls into the cone.
    for (int step = 1; step <= 4; ++step) {
        run.require(robot.waitArmed(step, 12), "tool " + std::to_string(step) + " ready");
        robot.carryToZone(step);
        // The second tool is the pestle: it has to be pounded after it reaches the bowl, and
        // before the wait for tool 3.
        if (step == 2) run.require(robot.pound(), "the leaves pounded");
    }
    run.require(robot.waitArmed(5, 12), "the spoon ready to stir");
    run.require(robot.stir(mahendi1::kStirCounts, 12), "the paste stirred");
    // Lets go of the touch after stirring, so that the spoon can be picked up afresh for the cone.
    player.release();
    // The same tool makes both trips, so its arming is awaited again before the second.
    for (int spoonful = 0; spoonful < 2; ++spoonful) {
        run.require(robot.waitArmed(6, 3), "the spoon ready for the cone");
        robot.carryToZone(6);
    }
    player.wait(3.0);
    run.require(Setting && Setting->nextButton()->isVisible(), "the panel's Next at the view's end");
    run.shot("henna-paste-done");
    leaveThrough(run, Setting->nextButton(), "Mahendi2");
}

// Picks one design and lets the view move on by itself: unlike the other two views, there is no
// panel button to tap here.
void playHennaDesign(DemoRun& run) {
    run.step("henna design");
    auto* view = run.world().top<Mahendi2>();
    run.require(view != nullptr, "the henna design view");
    run.player().wait(0.35);
    run.shot("henna-design");
    // The first design the list shows whole.
    eng::ui::Button* design = nullptr;
    // The lowest tag in reach wins, and the search stops there. Nothing is scrolled, so at least
    // one design has to be in view at entry.
    for (int tag = 1; tag <= Mahendi2::kDesignCount && !design; ++tag)
        if (veil_test::reachableIn(view->designList(), view->designButton(tag)))
            design = view->designButton(tag);
    run.require(design != nullptr, "a design in view");
    run.player().tap(veil_test::worldCentre(design));
    // The choice is read back from the global MahendiNo, which must equal the tag of the tapped
    // button.
    run.require(MahendiNo == design->getTag(), "a design chosen");
    run.player().wait(0.3);
    run.shot("henna-design-done");
    run.waitForScreen("Mahendi3", 5);
}

// Washing and drying come before the painting, and the Next panel then opens each stage in turn.
void playHennaApplication(DemoRun& run) {
    run.step("henna application");
    auto* level = run.world().top<Mahendi3>();
    run.require(level != nullptr, "the henna application view");
    veil_test::ScriptedPlayer& player = run.player();
    veil_test::Mahendi3Robot robot(*level, player, run.width(), run.height());
    run.waitFor([&] { return level->isTouchEnabled(); }, 3, "the view taking touches");
    run.shot("henna-application");
    run.require(robot.wash(), "the hands washed");
    player.wait(0.6);
    run.require(robot.towel(), "the hands dried");
    player.wait(0.6);
    for (int stage = 1; stage <= mahendi3::kLastStage; ++stage) {
        // The panel is looked for at once, without a wait of its own, so the 0.6 s pauses after
        // the towel and after each painted stage must give it time to appear.
        run.require(level->nextPanel()->isVisible(), "the Next panel before stage " + std::to_string(stage));
        robot.tapNextPanel();
        player.wait(0.35);
        // Checked before painting, so that a tap on the panel that did not register is reported as
        // the stage not reached and not as a failed painting.
        run.require(level->stage() == stage, "stage " + std::to_string(stage));
        run.require(robot.paint(), "stage " + std::to_string(stage) + " painted");
        player.wait(0.6);
    }
    run.require(Setting && Setting->nextButton()->isVisible(), "the panel's Next at the view's end");
    run.shot("henna-application-done");
    leaveThrough(run, Setting->nextButton(), "Makeup");
}

} // namespace veil_demo
