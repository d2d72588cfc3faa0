#include "app/demo/LevelPlays.h"

#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItemImage.h"
#include "game/popups/RingAlertExtra.h"
#include "game/screens/LastScreen.h"
#include "game/screens/LevelSelect.h"
#include "game/screens/MainScreen.h"
#include "game/shell/launch/AppDelegate.h"
#include "tests/support/ChoiceLevelReach.h"

namespace veil_demo {

using veil_test::worldCentre;

namespace {

// The dialog the title screen holds, if any.
RingAlertExtra* dialogOn(const eng::Node* screen) {
    for (eng::Node* child : screen->getChildren())
        if (auto* dialog = dynamic_cast<RingAlertExtra*>(child)) return dialog;
    return nullptr;
}

} // namespace

void leaveThrough(DemoRun& run, const eng::Node* button, const char* nextScreen, double maxSeconds) {
    run.require(button && button->isVisible(), "the button on to the " + std::string(nextScreen));
    run.player().tap(worldCentre(button));
    run.waitForScreen(nextScreen, maxSeconds);
}

void playTitle(DemoRun& run) {
    run.step("title");
    gameStartupHook(nullptr);
    run.require(currentApplication() && currentApplication()->applicationDidFinishLaunching(), "the launch");
    run.waitForScreen("MainScreen", 4);
    auto* title = run.world().top<MainScreen>();
    run.waitFor([&] { return title->isTouchEnabled(); }, 5, "the title screen taking touches");
    run.player().wait(0.5);
    run.shot("title");

    // The back key's exit dialog, closed again with its "no".
    run.step("exit dialog");
    run.world().backKey();
    run.player().wait(0.6);
    RingAlertExtra* dialog = dialogOn(title);
    run.require(dialog && dialog->firstButton(), "the exit dialog and its no");
    run.shot("exit-dialog");
    run.player().tap(worldCentre(dialog->firstButton()));
    run.waitFor([&] { return dialogOn(title) == nullptr; }, 3, "the exit dialog closed by its no");
    run.player().wait(0.3);

    run.step("play");
    run.player().tap(worldCentre(title->playButton()));
    run.waitForScreen("LevelSelect", 4);
}

void enterFromLevelMap(DemoRun& run, int level, const char* screenClass) {
    run.step("level map to level " + std::to_string(level));
    auto* map = run.world().top<LevelSelect>();
    run.require(map != nullptr, "the level map");
    // The first visit scrolls the map down and back as a hint; touches wait for it.
    run.waitFor([&] { return map->isTouchEnabled(); }, 8, "the level map taking touches");
    run.player().wait(0.5);
    if (level == 1) run.shot("level-map");
    // Drags the map, most of a screen at a time and holding still before letting go (so that it does not
    // coast), until the card is in the middle band of the screen.
    const eng::Node* card = map->levelButton(level);
    const float w = run.width(), h = run.height();
    for (int drag = 0; drag < 20 && (worldCentre(card).y < h * 0.3f || worldCentre(card).y > h * 0.9f);
         ++drag) {
        const bool up = worldCentre(card).y < h * 0.3f;
        const eng::Vec2 from{w / 2, h * (up ? 0.12f : 0.88f)}, to{w / 2, h * (up ? 0.88f : 0.12f)};
        run.player().press(from);
        run.player().dragTo(to, 2 * h);
        for (int i = 0; i < 6; ++i)
            run.player().move(to);
        run.player().release();
        run.player().wait(0.3);
    }
    run.require(worldCentre(card).y >= h * 0.3f && worldCentre(card).y <= h * 0.9f, "the card in view");
    run.player().tap(worldCentre(card));
    run.waitForScreen(screenClass, 8);
}

void playLastScreen(DemoRun& run) {
    run.step("last screen");
    auto* last = run.world().top<LastScreen>();
    run.require(last && last->pictureTexture() != nullptr, "the bride's picture on the last screen");
    run.waitFor([&] { return last->isTouchEnabled(); }, 4, "the last screen taking touches");
    run.player().wait(0.5);
    run.shot("last-screen");
    leaveThrough(run, last->homeItem(), "LevelSelect");
}

} // namespace veil_demo
