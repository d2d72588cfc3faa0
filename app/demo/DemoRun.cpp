/*
 * Runs the demo's world, GL screen and scripted player as one unit and turns each unmet
 * expectation into an exception. The plays name a step, act through the player and call the checks
 * here. Those checks advance game time frame by frame until a condition holds or its limit passes.
 * A failed check throws StepMissed with the step's name in front, which unwinds the play up to
 * main, where the shots recorded so far are still listed. Shots are numbered in the order taken.
 */
#include "app/demo/DemoRun.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/ui/MenuItemImage.h"
#include "game/popups/RingAlertExtra.h"
#include "game/shell/navigation/RunningLayer.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"

namespace veil_demo {

DemoRun::DemoRun(int width, int height, std::string shotsFolder)
    : width_(width), height_(height), folder_(std::move(shotsFolder)) {
    // The world comes first because the player is built on it. The GL screen must be ready before
    // any play starts; if it is not, the throw leaves no DemoRun behind and main has no shots to
    // list.
    world_ = std::make_unique<veil_test::FrontWorld>(width, height, veil_test::offline());
    gl_ = std::make_unique<veil_test::HeadlessScreen>(width, height);
    require(gl_->ready(), "a headless GL screen");
    // Frames are drawn for the shots only; render textures draw regardless.
    gl_->drawOnlyForShots();
    player_ = std::make_unique<veil_test::ScriptedPlayer>(*world_);
}

// Takes things down in reverse order of making: the player goes before the world it was given, and
// the GL screen while that world still stands.
DemoRun::~DemoRun() {
    player_.reset();
    gl_.reset();
    world_.reset();
}

void DemoRun::require(bool condition, const std::string& what) const {
    if (!condition) throw StepMissed(step_ + ": " + what);
}

// The limit counts the Director's game time, not the wall clock. A condition that already holds
// costs no frame.
void DemoRun::waitFor(const std::function<bool()>& done, double maxSeconds, const std::string& what) {
    const double until = eng::Director::getInstance()->getTotalTime() + maxSeconds;
    while (!done() && eng::Director::getInstance()->getTotalTime() < until)
        player_->frames(1);
    // Asked once more after the loop, so a condition that comes true on the very last frame still
    // counts.
    require(done(), what);
}

void DemoRun::waitForScreen(const std::string& screenClass, double maxSeconds) {
    waitFor(
        [&] { return world_->topClass() == screenClass && !eng::Director::getInstance()->isInTransition(); },
        maxSeconds, "the " + screenClass + " screen (on screen: " + world_->topClass() + ")");
}

void DemoRun::shot(const std::string& name) {
    char number[8];
    // Numbers start at 01 and are padded to two digits, so the files sort in play order: the
    // second shot, "exit-dialog", becomes "02-exit-dialog.png".
    std::snprintf(number, sizeof number, "%02zu-", shots_.size() + 1);
    Shot taken;
    taken.file = number + name + ".png";
    taken.screen = world_->topClass();
    // With no panel, the level stays 0 and the panel "-".
    if (Setting) {
        taken.level = LevelNumber;
        // A button the panel does not use waits off the screen.
        const auto shows = [&](const eng::Node* button) {
            const eng::Vec2 at = veil_test::FrontWorld::centreOf(button);
            return button->isVisible() && at.x >= 0 && at.y >= 0 && at.x <= width() && at.y <= height();
        };
        if (shows(Setting->nextButton())) taken.panel = "next";
        // Tested after Next, so the camera is the one recorded if both show.
        if (shows(Setting->cameraButton())) taken.panel = "camera";
    }
    // Looks at the top layer's direct children only.
    if (const eng::Node* top = world_->topLayer())
        for (const eng::Node* child : top->getChildren())
            if (dynamic_cast<const RingAlertExtra*>(child) && child->isVisible()) taken.popUp = "dialog";
    const std::string error = gl_->save(folder_ + "/" + taken.file);
    // A shot that could not be saved throws before it is recorded, so the list holds only files
    // that were written.
    require(error.empty(), "the shot " + taken.file + ": " + error);
    shots_.push_back(taken);
}

} // namespace veil_demo
