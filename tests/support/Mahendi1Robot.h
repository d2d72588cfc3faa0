#pragma once
// Plays the henna paste view step by step through a scripted player: it waits until the step's tool
// is armed, takes it where it stands and carries it to the drop zone, pounds, stirs and scoops, reading
// every place from the view's own sprites so that any screen size works.
#include <cmath>

#include "game/levels/mehndi_makeup/Mahendi1.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SpaRobotMoves.h"

namespace veil_test {

class Mahendi1Robot : public LevelRobot<Mahendi1> {
public:
    Mahendi1Robot(Mahendi1& level, ScriptedPlayer& player) : LevelRobot(level, player) {}

    eng::Vec2 world(mahendi1::Part part) const { return worldPosition(level_.sprite(part)); }
    eng::Vec2 toolAt(int step) const { return worldPosition(level_.tool(step)); }
    // A point of the paste bowl's picture, on the screen.
    eng::Vec2 inPasteBowl(eng::Vec2 p) const {
        return level_.sprite(mahendi1::kPasteBowl)->convertToWorldSpace(p);
    }

    bool armed(int step) const {
        return level_.toolStepNumber() == step && level_.tool(step)->getTag() == mahendi1::kPickableTag &&
               level_.isTouchEnabled();
    }
    // Waits frame by frame until the step's tool can be taken, then a moment more, as a player who has
    // seen the hint hand; true when it can.
    bool waitArmed(int step, double maxSeconds = 4) {
        if (!waitFor([&] { return armed(step); }, maxSeconds)) return false;
        player_.wait(0.35);
        return armed(step);
    }

    bool waitFor(const std::function<bool()>& done, double maxSeconds) {
        const long frames = std::lround(std::ceil(maxSeconds / player_.frameTime()));
        for (long i = 0; i < frames && !done(); ++i)
            player_.frames(1);
        return done();
    }

    // Takes the step's tool and drags it onto the drop zone, then lets go.
    void carryToZone(int step) {
        player_.press(toolAt(step));
        player_.dragTo(world(mahendi1::kDropZone), speed());
        player_.release();
    }

    // The three taps on the pestle in the pot, each once it has landed.
    bool pound() {
        for (int tap = 0; tap < 3; ++tap) {
            if (!waitFor([&] { return level_.sprite(mahendi1::kTapHint)->isVisible(); }, 2)) return false;
            player_.tap(world(mahendi1::kPestleInPot));
        }
        return true;
    }

    // Takes the stirring spoon and circles inside the bowl, one move a frame, until the counter is at
    // `counts` or the time runs out; the finger stays down. True when it got there.
    bool stir(int counts, double maxSeconds) {
        player_.press(worldPosition(level_.sprite(mahendi1::kStirringSpoon)));
        const long frames = std::lround(std::ceil(maxSeconds / player_.frameTime()));
        for (long i = 0; i < frames && level_.stepCount() < counts; ++i) {
            const float a = float(i) * 0.3f;
            player_.move(inPasteBowl({229 + 60 * std::cos(a), 227 + 40 * std::sin(a)}));
        }
        return level_.stepCount() >= counts;
    }

    ScriptedPlayer& player() { return player_; }
};

} // namespace veil_test
