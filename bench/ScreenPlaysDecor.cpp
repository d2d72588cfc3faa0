// The wedding stage and the palanquin played for the screen benchmark through the decorating robot.
#include "ScreenPlays.h"

#include "tests/support/DecorRobot.h"

namespace screen_plays {

void decorations(veil_test::FrontWorld& world, veil_test::ScriptedPlayer& player, const Measure& measure) {
    auto* level = dynamic_cast<DecorLevel*>(world.topLayer());
    if (!level) return;
    veil_test::DecorRobot robot(*level, player, eng::Director::getInstance()->getVisibleSize().width);
    for (int tag = 1; tag <= level->categoryCount(); ++tag) {
        robot.tap(tag);
        player.wait(0.1);
    }
    player.wait(0.5);
    measure("all done");
}

} // namespace screen_plays
