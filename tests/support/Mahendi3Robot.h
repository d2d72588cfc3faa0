#pragma once
// Plays the henna application view step by step through a scripted player: each step takes its tool
// at its place on the table and works over the targets read from the level's own sprites, so any
// screen size works.
#include <algorithm>
#include <cmath>

#include "game/levels/mehndi_makeup/Mahendi3.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SpaRobotMoves.h"

namespace veil_test {

class Mahendi3Robot : public LevelRobot<Mahendi3> {
public:
    Mahendi3Robot(Mahendi3& level, ScriptedPlayer& player, float screenWidth, float screenHeight)
        : LevelRobot(level, player), width_(screenWidth), height_(screenHeight) {}

    // Where the finger is when the shower's spray box lies on the node.
    eng::Vec2 sprayOn(const eng::Node* node) const {
        return worldPosition(node) - level_.levelScale().offset({-140, -100});
    }

    // Small circles around a point, one move a frame, until done or the time runs out.
    bool circleAt(eng::Vec2 at, const std::function<bool()>& done, double maxSeconds) {
        const float r = 6 * level_.levelScale().minscale;
        int i = 0;
        return player_.chase(
            [&] {
                const float a = float(i++) * 2.1f;
                return eng::Vec2{at.x + r * std::cos(a), at.y + r * std::sin(a)};
            },
            done, maxSeconds);
    }

    // The shower with its spray box on the washing target (which lies on the hands) until it goes home.
    bool wash(double maxSeconds = 8) {
        take(mahendi3::kShower);
        const eng::Vec2 at = sprayOn(level_.eraser().checkpoint(mahendi3::kShowerTarget));
        player_.dragTo(at, speed());
        const bool done = circleAt(
            at, [this] { return level_.heldFlag() == 0; }, maxSeconds);
        player_.release();
        return done;
    }

    // Takes the towel and wipes the shown drops one by one; true when ten were wiped.
    bool towel(int wipes = mahendi3::kWipesToDry, double maxSeconds = 8) {
        return wipeDropsWithTowel(level_, player_, mahendi3::kDropCount, wipes, maxSeconds);
    }

    // Where the finger is when the brush of the current stage lies on checkpoint k, kept on the screen.
    eng::Vec2 fingerFor(int k) const {
        const eng::Vec2 at = level_.eraser().checkpoint(k)->getPosition() -
                             level_.levelScale().offset(mahendi3::kStages[level_.stage()].brushOffset);
        return {std::clamp(at.x, 1.0f, width_ - 1), std::clamp(at.y, 1.0f, height_ - 1)};
    }

    // The stage's tool over checkpoints `from`..`to` in order, then let go; true when the stage is done.
    bool paint(int from = 1, int to = mahendi3::kCheckpointCount) {
        take(mahendi3::kStages[level_.stage()].tool);
        for (int k = from; k <= to && level_.heldFlag() == 1; ++k)
            player_.dragTo(fingerFor(k), speed());
        const bool done = level_.heldFlag() == 0;
        player_.release();
        return done;
    }

    void tapNextPanel() { player_.tap(worldPosition(level_.nextPanel())); }

private:
    float width_, height_;
};

} // namespace veil_test
