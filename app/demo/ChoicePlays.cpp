// Makeup and dress-up: a free item of every category, reached in the item list as a player would.
#include "app/demo/LevelPlays.h"

#include "engine/ui/MenuItemImage.h"
#include "game/levels/ceremony/Dressup.h"
#include "game/levels/mehndi_makeup/Makeup.h"
#include "game/shell/panel/SettingPanel.h"
#include "tests/support/ChoiceLevelReach.h"

namespace veil_demo {

namespace {

using veil_test::dragUntilShown;
using veil_test::worldCentre;

// Taps free items (1 to 4) of the category until one applies: the one the bride already wears changes
// nothing.
void tapItem(DemoRun& run, ChoiceLevel& level, int category) {
    // The count before the first tap is the yardstick: a rise means an item applied, which stops
    // the loop, and no rise sends it on to the next item.
    const int used = level.usedCount();
    for (int n = 0; n < 4 && level.usedCount() == used; ++n) {
        // The start shifts with the category and wraps inside 1 to 4: category 1 tries 2, 3, 4, 1,
        // category 4 tries 1, 2, 3, 4. Four tries therefore cover each free item once.
        const int item = 1 + (category + n) % 4;
        const eng::Node* thumb = level.itemPanel().thumbnail(category, item);
        run.require(dragUntilShown(run.player(), level.itemPanel().list(), thumb),
                    "item " + std::to_string(item) + " of category " + std::to_string(category) + " in view");
        // The centre is read after the drag, since scrolling the list moves the thumbnail.
        run.player().tap(worldCentre(thumb));
    }
    // Exactly one more is required, so four taps without effect end the run, and so would one tap
    // counted twice.
    run.require(level.usedCount() == used + 1,
                "an item of category " + std::to_string(category) + " applied");
}

} // namespace

// Goes through the categories in rising order from 1. One item is applied in each, and the panel's
// Next is looked for only after the last.
void playMakeup(DemoRun& run) {
    run.step("makeup");
    auto* level = run.world().top<Makeup>();
    run.require(level != nullptr, "the makeup level");
    run.waitFor([&] { return level->isTouchEnabled(); }, 3, "the makeup level taking touches");
    run.shot("makeup");
    for (int category = 1; category <= level->categoryCount(); ++category) {
        // The category already open needs no button, so its items are tapped straight away.
        if (category != level->currentCategory()) {
            eng::ui::Button* button = level->categoryButton(category);
            run.require(dragUntilShown(run.player(), level->buttonStrip(), button),
                        "category button " + std::to_string(category));
            run.player().tap(worldCentre(button));
            // The new category is checked 0.9 s after the tap, before its thumbnails are looked
            // up.
            run.player().wait(0.9);
            run.require(level->currentCategory() == category, "category " + std::to_string(category));
        }
        tapItem(run, *level, category);
    }
    run.player().wait(1.0);
    // Setting is tested first because the panel may not exist. Once this holds, the uses of it
    // below need no test of their own.
    run.require(Setting && Setting->nextButton()->isVisible(), "the panel's Next at the level's end");
    run.shot("makeup-done");
    leaveThrough(run, Setting->nextButton(), "Dressup");
}

// Plays like the makeup, with two differences: the tabs are tapped where they stand, with no drag
// to bring them into view, and the way on is the panel's camera instead of its Next.
void playDressup(DemoRun& run) {
    run.step("dress-up");
    auto* level = run.world().top<Dressup>();
    run.require(level != nullptr, "the dress-up level");
    run.waitFor([&] { return level->isTouchEnabled(); }, 3, "the dress-up level taking touches");
    run.shot("dress-up");
    // The loop relies on the category constants being consecutive from kDress to kNosePin.
    for (int category = dressup::kDress; category <= dressup::kNosePin; ++category) {
        if (category != level->currentCategory()) {
            run.player().tap(worldCentre(level->tab(category)));
            run.player().wait(0.9);
            run.require(level->currentCategory() == category, "category " + std::to_string(category));
        }
        tapItem(run, *level, category);
    }
    // The sixth category saves the bride's picture and brings the camera.
    run.player().wait(0.5);
    run.require(Setting && Setting->cameraButton()->isVisible(), "the camera at the level's end");
    run.shot("dress-up-done");
    leaveThrough(run, Setting->cameraButton(), "LastScreen");
}

} // namespace veil_demo
