// The mehndi views played for the screen benchmark, through the play tests' robots.
#include "ScreenPlays.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/levels/mehndi_makeup/Mahendi2.h"
#include "tests/support/ChoiceLevelReach.h"
#include "tests/support/Mahendi1Robot.h"
#include "tests/support/Mahendi3Robot.h"

namespace screen_plays {

using veil_test::FrontWorld;
using veil_test::ScriptedPlayer;

// Each step must be armed before the robot acts on it. A step that fails ends the play at once, so
// the states measured until then still count and the later ones are left out.
void hennaPaste(FrontWorld& world, ScriptedPlayer& player, const Measure& measure) {
    auto* level = world.top<Mahendi1>();
    if (!level) return;
    veil_test::Mahendi1Robot robot(*level, player);
    for (int step = 1; step <= mahendi1::kStepCount; ++step) {
        if (!robot.waitArmed(step, 12)) return;
        if (step == 5) {
            // A let-go keeps the count: measured with the spoon held halfway, then stirred to the end.
            if (!robot.stir(mahendi1::kStirCounts / 2, 12)) return;
            // Measured before the release, so the spoon is still in hand in the measured frames.
            measure("stirring");
            player.release();
            if (!robot.waitArmed(step, 3) || !robot.stir(mahendi1::kStirCounts, 12)) return;
            player.release();
            continue;
        }
        robot.carryToZone(step);
        if (step == 2 && !robot.pound()) return;
        // The pours run 5 s.
        const char* const pours[] = {nullptr, "leaf shower", nullptr, "tea pour", "oil drops"};
        // The table ends at index 4, so the step < 5 test has to come first. Step 2 has no name
        // and is pounded without being measured.
        if (step < 5 && pours[step]) {
            // In a full run bench_screens' measure steps 129 frames, about 2.2 s of game time, so
            // starting at 1.2 s it ends near 3.4 s, within the pour.
            player.wait(1.2);
            measure(pours[step]);
        }
    }
    // The second spoonful packs the cone.
    if (!robot.waitArmed(mahendi1::kStepCount, 3)) return;
    robot.carryToZone(mahendi1::kStepCount);
    player.wait(3);
    measure("cone packed");
}

void designChoice(FrontWorld& world, ScriptedPlayer& player, const Measure& measure) {
    auto* level = world.top<Mahendi2>();
    if (!level) return;
    // A design from the middle of the list, so that reaching it scrolls the list: a count of 10
    // would give number 6.
    eng::ui::Button* design = level->designButton(Mahendi2::kDesignCount / 2 + 1);
    if (!veil_test::dragUntilShown(player, level->designList(), design, true)) return;
    measure("scrolled");
    player.tap(veil_test::worldCentre(design));
    player.wait(0.3);
    measure("design chosen");
}

void hennaApplication(FrontWorld& world, ScriptedPlayer& player, const Measure& measure) {
    auto* level = world.top<Mahendi3>();
    if (!level) return;
    const eng::Size size = eng::Director::getInstance()->getVisibleSize();
    veil_test::Mahendi3Robot robot(*level, player, size.width, size.height);
    if (!robot.wash()) return;
    player.wait(0.6);
    if (!robot.towel()) return;
    player.wait(0.6);
    // Rounded down; the second paint call starts at half + 1, so no checkpoint is missed or
    // repeated. With 71 checkpoints the parts would be 1 to 35 and 36 onwards.
    constexpr int half = mahendi3::kCheckpointCount / 2;
    for (int stage = 1; stage <= mahendi3::kLastStage; ++stage) {
        robot.tapNextPanel();
        player.wait(0.35);
        // Stops when the tap did not bring the expected stage, since the row would otherwise carry
        // the wrong stage's name.
        if (level->stage() != stage) return;
        if (stage == 1 || stage == mahendi3::kLastStage) {
            robot.paint(1, half);
            measure("stage " + std::to_string(stage) + " half");
            player.wait(0.65);
            // Nothing follows the last stage, so its second half stays unpainted.
            if (stage == mahendi3::kLastStage) return;
            if (!robot.paint(half + 1)) return;
        } else if (!robot.paint()) {
            return;
        }
        player.wait(0.6);
    }
}

} // namespace screen_plays
