#pragma once
// What the level robots do alike: find where a node stands on the screen, hold their level and player
// with the drag speed and a tool's pick-up, and the towel that chases the shown drops.
#include <cmath>
#include <functional>

#include "engine/scene/Node.h"
#include "tests/support/ScriptedPlayer.h"

namespace veil_test {

inline eng::Vec2 worldPosition(const eng::Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                             : node->getPosition();
}

// The part every level robot shares: the level it plays, its scripted player, the drag speed and a
// tool taken where it stands.
template <class Level> class LevelRobot {
public:
    LevelRobot(Level& level, ScriptedPlayer& player) : level_(level), player_(player) {}

    // Drag speed in points per second.
    float speed() const { return 900 * level_.levelScale().minscale; }

    static eng::Vec2 world(const eng::Node* node) { return worldPosition(node); }

    void take(int tool) { player_.press(world(level_.tool(tool))); }

protected:
    Level& level_;
    ScriptedPlayer& player_;
};

// Takes the level's towel and wipes its shown drops 1..dropCount one by one; true when `wipes` were
// wiped before the towel was let go or the time ran out.
template <class Level>
bool wipeDropsWithTowel(Level& level, ScriptedPlayer& player, int dropCount, int wipes, double maxSeconds) {
    player.press(worldPosition(level.towel()));
    const bool done = player.chase(
        [&] {
            for (int i = 1; i <= dropCount; ++i)
                if (level.drop(i)->isVisible()) return worldPosition(level.drop(i));
            return player.finger();
        },
        [&] { return level.wipeCounter() >= wipes || !level.towelHeld(); }, maxSeconds);
    player.release();
    return done;
}

// Small moves on a circle of `radius` around a point, `movesPerFrame` in each frame, until `done` says
// so or the time runs out; true when done.
inline bool workAround(ScriptedPlayer& player, PlayerSurface& surface, eng::Vec2 at, float radius,
                       const std::function<bool()>& done, double maxSeconds, int movesPerFrame) {
    const long frames = long(maxSeconds / player.frameTime());
    for (long i = 0; i < frames; ++i) {
        if (done()) return true;
        for (int k = 1; k < movesPerFrame; ++k) {
            const float a = float(i * movesPerFrame + k) * 2.1f;
            surface.touchMove({at.x + radius * std::cos(a), at.y + radius * std::sin(a)});
        }
        const float a = float(i * movesPerFrame) * 2.1f;
        player.move({at.x + radius * std::cos(a), at.y + radius * std::sin(a)});
    }
    return done();
}

} // namespace veil_test
