#pragma once
// One headless play of the whole game for the demo: the front world of the play tests (desktop activity
// offline, a fresh writable folder), a GL screen drawn for the shots, and the scripted player. Each step
// names what it must reach; a step that is not reached ends the run with that name.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/FrontWorld.h"
#include "tests/support/ScriptedPlayer.h"

namespace veil_demo {

// A step of the demo that was not reached.
struct StepMissed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the run saw when it took a shot.
struct Shot {
    std::string file;
    std::string screen;      // the class of the layer on screen
    int level = 0;           // LevelNumber (0 outside the levels)
    std::string panel = "-"; // "next" or "camera" when the control panel shows that button
    std::string popUp = "-"; // "dialog" when a dialog stands over the screen
};

class DemoRun {
public:
    DemoRun(int width, int height, std::string shotsFolder);
    ~DemoRun();

    veil_test::FrontWorld& world() { return *world_; }
    veil_test::ScriptedPlayer& player() { return *player_; }
    float width() const { return float(width_); }
    float height() const { return float(height_); }

    // The step under way, named in a failure.
    void step(const std::string& name) { step_ = name; }
    const std::string& currentStep() const { return step_; }
    // Ends the run at the current step when the condition does not hold.
    void require(bool condition, const std::string& what) const;
    // Runs frames until the condition holds, for at most the given game time; ends the run otherwise.
    void waitFor(const std::function<bool()>& done, double maxSeconds, const std::string& what);
    // Waits until the layer of that class is on screen and its transition is over.
    void waitForScreen(const std::string& screenClass, double maxSeconds = 8);

    // Saves the screen as "NN-<name>.png" and records what is on it.
    void shot(const std::string& name);
    const std::vector<Shot>& shots() const { return shots_; }

private:
    int width_, height_;
    std::string folder_;
    std::string step_ = "start";
    std::vector<Shot> shots_;
    std::unique_ptr<veil_test::FrontWorld> world_;
    std::unique_ptr<veil_test::HeadlessScreen> gl_;
    std::unique_ptr<veil_test::ScriptedPlayer> player_;
};

} // namespace veil_demo
