#pragma once
// Plays the hand or leg spa step by step through a scripted player: each step takes its tool from the
// tray, carries it to the step's targets (read from the level's own sprites, so any screen size and
// either level works) and works there until the step is done.
#include <cmath>
#include <functional>

#include "game/levels/spa/LimbSpa.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SpaRobotMoves.h"

namespace veil_test {

class LimbSpaRobot : public LevelRobot<LimbSpa> {
public:
    LimbSpaRobot(LimbSpa& level, ScriptedPlayer& player, PlayerSurface& surface)
        : LevelRobot(level, player), surface_(surface) {}

    eng::Vec2 offset(DesignPoint d) const { return level_.levelScale().offset(d); }
    bool held() const { return level_.heldFlag() == 1; }

    // The soap over every bubble point; true when the soap went home by itself.
    bool soap() {
        take(limb_spa::kSoap);
        for (int i = 1; i <= level_.bubbleCount() && held(); ++i)
            if (!level_.bubble(i)->isVisible()) player_.dragTo(world(level_.bubble(i)), speed());
        const bool done = !held();
        player_.release();
        return done;
    }

    // The spray box over limb 1's area until the rinse is done; `movesPerFrame` moves each frame.
    bool shower(double maxSeconds = 12, int movesPerFrame = 1) {
        take(limb_spa::kShower);
        const eng::Vec2 at = world(level_.hitArea(1)) - offset(limb_spa::kSprayOnMove);
        player_.dragTo(at, speed());
        const bool done = workAt(
            at, [this] { return !held(); }, maxSeconds, movesPerFrame);
        player_.release();
        return done;
    }

    bool towel(int wipes = 10, double maxSeconds = 6) {
        return wipeDropsWithTowel(level_, player_, limb_spa::kDropCount, wipes, maxSeconds);
    }

    // The cotton rubbed on each dirty nail in turn until it is clean.
    bool cotton(double maxSecondsPerNail = 3) {
        take(limb_spa::kCotton);
        for (int i = 1; i <= limb_spa::kNailCount && held(); ++i) {
            if (level_.dirtyNail(i)->getOpacity() == 0) continue;
            const eng::Vec2 at = world(level_.nailHit(i));
            player_.dragTo(at, speed());
            workAt(
                at, [this, i] { return level_.dirtyNail(i)->getOpacity() == 0; }, maxSecondsPerNail, 1);
        }
        const bool done = !held();
        player_.release();
        return done;
    }

    // The cutter's tip onto each uncut nail, waiting out each snap.
    bool cutter() {
        take(limb_spa::kCutter);
        // On the way to one nail the cutter may snap on another and be busy on arrival: try again.
        for (int i = 1; i <= limb_spa::kNailCount && held(); ++i)
            for (int tries = 0; tries < 3 && level_.nailTip(i)->getTag() != 10 && held(); ++tries) {
                player_.wait(0.45);
                const eng::Vec2 at = world(level_.nailHit(i)) - offset(limb_spa::kCutterTip);
                player_.dragTo(at, speed());
                player_.move(at);
            }
        const bool done = !held();
        player_.release();
        return done;
    }

    // The wax brush over every checkpoint.
    bool wax() {
        take(limb_spa::kWaxApplier);
        for (int k = 1; k <= limb_spa::kCheckpointCount && held(); ++k)
            player_.dragTo(world(level_.checkpoint(k)) - offset(limb_spa::kWaxBrush), speed());
        const bool done = !held();
        player_.release();
        return done;
    }

    // The strip onto limb q's drop target, then a tap on that limb once the hint shows.
    void layStrip(int q) {
        take(limb_spa::kWaxStrip);
        player_.dragTo(world(level_.dropTarget(q)), speed());
        player_.release();
    }
    void pullStrip(int q) { player_.tap(world(level_.hitArea(q))); }

    void oil(int target) {
        take(limb_spa::kOilBottle);
        player_.dragTo(world(level_.dropTarget(target)), speed());
        player_.release();
    }

    // Rubbing from limb q's oil spot until both limbs are oiled (the finger stays where it started);
    // true when done.
    bool rub(int q, double maxSeconds = 14) {
        const eng::Vec2 at = world(level_.hitArea(q));
        player_.press(at);
        const bool done = workAt(
            at, [this] { return level_.oiledLimbs() == 2; }, maxSeconds, 1);
        player_.release();
        return done;
    }

    void tapNextPanel() { player_.tap(world(level_.nextPanel())); }

    // Small moves around a point, `movesPerFrame` in each frame, until done.
    bool workAt(eng::Vec2 at, const std::function<bool()>& done, double maxSeconds, int movesPerFrame) {
        return workAround(player_, surface_, at, 3 * level_.levelScale().minscale, done, maxSeconds,
                          movesPerFrame);
    }

private:
    PlayerSurface& surface_;
};

} // namespace veil_test
