#pragma once
// Plays the hair spa step by step through a scripted player: each step takes its tool from the table,
// carries it to the step's target (read from the level's own sprites, so any screen size works) and
// works there until the step is done.
#include <cmath>
#include <functional>

#include "game/levels/spa/HairSpa.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SpaRobotMoves.h"

namespace veil_test {

class HairSpaRobot : public LevelRobot<HairSpa> {
public:
    HairSpaRobot(HairSpa& level, ScriptedPlayer& player, PlayerSurface& surface)
        : LevelRobot(level, player), surface_(surface) {}

    void brushLeaves() {
        for (int n = 1; n <= hair_spa::kLeafCount; ++n)
            player_.tap(world(level_.leaf(n)));
    }

    // The magnifier onto the drop target; the zoom view opens.
    void magnifier() { dropOnTarget(hair_spa::kMagnifier); }

    // Takes the tool and moves it onto the drop target in one move, so that its step starts on that
    // frame, then lets go.
    void dropOnTarget(int tool) {
        take(tool);
        player_.move(world(level_.dropTarget()));
        player_.release();
    }

    void lice() {
        for (int n = 1; n <= hair_spa::kLouseCount; ++n)
            player_.tap(world(level_.louse(n)));
    }

    // A bottle onto the drop target; the rub spot shows when the bottle is home again.
    void pour(int bottle) { dropOnTarget(bottle); }

    // Rubs over the hair, `movesPerFrame` moves each frame, until the foam is in or the time runs
    // out; true when the rub is done.
    bool rub(double maxSeconds = 12, int movesPerFrame = 1) {
        player_.press(world(level_.rubSpot()));
        const eng::Vec2 at = world(level_.dropTarget());
        const bool done = workAt(
            at, [this] { return !level_.rubActive(); }, maxSeconds, movesPerFrame);
        player_.release();
        return done;
    }

    // The spray box over the rinse target until the foam is gone and the shower goes home.
    bool rinse(int shower, double maxSeconds = 12, int movesPerFrame = 1) {
        take(shower);
        const eng::Vec2 at =
            world(level_.rinseTarget()) - level_.levelScale().offset(hair_spa::kSprayBoxOnMove);
        player_.dragTo(at, speed());
        const bool done = workAt(
            at, [this] { return level_.heldFlag() == 0; }, maxSeconds, movesPerFrame);
        player_.release();
        return done;
    }

    // The scissors onto the drop target; they then cut along their path by themselves.
    void scissors() { dropOnTarget(hair_spa::kScissors); }

    bool dryer(double maxSeconds = 12) {
        take(hair_spa::kDryer);
        const eng::Vec2 at = world(level_.dryerTarget()) - level_.levelScale().offset(hair_spa::kDryerTip);
        player_.dragTo(at, speed());
        const bool done = workAt(
            at, [this] { return level_.heldFlag() == 0; }, maxSeconds, 1);
        player_.release();
        return done;
    }

    void tapNextPanel() { player_.tap(world(level_.nextPanel())); }

    // Takes the towel and wipes the shown drops one by one; true when ten were wiped.
    bool towel(int wipes = 10, double maxSeconds = 6) {
        return wipeDropsWithTowel(level_, player_, hair_spa::kDropCount, wipes, maxSeconds);
    }

private:
    // Small moves around a point, `movesPerFrame` in each frame, until done.
    bool workAt(eng::Vec2 at, const std::function<bool()>& done, double maxSeconds, int movesPerFrame) {
        return workAround(player_, surface_, at, 6 * level_.levelScale().minscale, done, maxSeconds,
                          movesPerFrame);
    }

    PlayerSurface& surface_;
};

} // namespace veil_test
