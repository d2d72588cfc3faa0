// Makeup and dress-up played for the screen benchmark: a free item of every category, reached by
// dragging the strip and the item list as the play tests do.
#include "ScreenPlays.h"

#include "game/levels/ceremony/Dressup.h"
#include "game/levels/mehndi_makeup/Makeup.h"
#include "tests/support/ChoiceLevelReach.h"

namespace screen_plays {

using veil_test::FrontWorld;
using veil_test::ScriptedPlayer;

namespace {

// The highest of the first four items that no video locks.
int freeItem(const ChoiceLevel& level, int category) {
    for (int item = 4; item >= 1; --item) {
        const eng::Sprite* badge = level.videoLocks().badge(category, item);
        if (!badge || !badge->isVisible()) return item;
    }
    return 1;
}

// Taps the category's item once the list shows it; false when it cannot be reached.
bool applyItem(ChoiceLevel& level, ScriptedPlayer& player, int category) {
    eng::ui::Button* thumb = level.itemPanel().thumbnail(category, freeItem(level, category));
    if (!veil_test::dragUntilShown(player, level.itemPanel().list(), thumb)) return false;
    player.tap(veil_test::worldCentre(thumb));
    return true;
}

} // namespace

void makeup(FrontWorld& world, ScriptedPlayer& player, const Measure& measure) {
    auto* level = world.top<Makeup>();
    if (!level) return;
    for (int category = 1; category <= level->categoryCount(); ++category) {
        if (category != level->currentCategory()) {
            eng::ui::Button* button = level->categoryButton(category);
            if (!veil_test::dragUntilShown(player, level->buttonStrip(), button)) return;
            player.tap(veil_test::worldCentre(button));
            player.wait(0.9); // the panel slides out and back
        }
        if (!applyItem(*level, player, category)) return;
    }
    player.wait(0.5);
    measure("all applied");
}

void dressup(FrontWorld& world, ScriptedPlayer& player, const Measure& measure) {
    auto* level = world.top<Dressup>();
    if (!level) return;
    for (int category = 1; category <= level->categoryCount(); ++category) {
        if (category != level->currentCategory()) {
            player.tap(veil_test::worldCentre(level->tab(category)));
            player.wait(0.9);
        }
        if (!applyItem(*level, player, category)) return;
    }
    player.wait(0.5);
    measure("all applied");
}

} // namespace screen_plays
