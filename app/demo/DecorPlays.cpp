// The wedding stage and the palanquin: every decoration changed once.
#include "app/demo/LevelPlays.h"

#include "engine/ui/MenuItemImage.h"
#include "game/shell/panel/SettingPanel.h"
#include "tests/support/DecorRobot.h"

namespace veil_demo {

// Serves both decoration levels through their common base, DecorLevel. The name does triple duty
// as step name, shot name and failure text, so it has to be fit for a file name.
void playDecor(DemoRun& run, const char* name, const char* nextScreen) {
    run.step(name);
    auto* level = run.world().top<DecorLevel>();
    run.require(level != nullptr, name);
    run.player().wait(0.4); // the strip's preview has ended
    run.shot(name);
    veil_test::DecorRobot robot(*level, run.player(), run.width());
    for (int tag = 1; tag <= level->categoryCount(); ++tag) {
        robot.tap(tag);
        // Checked after each tap, so a failure names the very decoration that did not change.
        run.require(level->isTried(tag), "decoration " + std::to_string(tag) + " changed");
    }
    run.player().wait(0.5);
    run.require(Setting && Setting->nextButton()->isVisible(), "the panel's Next at the level's end");
    run.shot(std::string(name) + "-done");
    leaveThrough(run, Setting->nextButton(), nextScreen);
}

} // namespace veil_demo
