#pragma once
// What the spa robots do alike: find where a node stands on the screen, and the towel that chases the
// shown drops.
#include "engine/scene/Node.h"
#include "support/ScriptedPlayer.h"

namespace veil_test {

inline eng::Vec2 worldPosition(const eng::Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                             : node->getPosition();
}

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

} // namespace veil_test
