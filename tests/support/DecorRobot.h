#pragma once
// Plays the decorating levels (the mandap and the doli) the way a player does: taps a category button
// at its place on the screen, and first drags the mandap's strip when the button lies beyond an edge.
// Also a small probe: the particle systems on a node.
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/levels/ceremony/DecorLevel.h"
#include "game/levels/ceremony/Mandap.h"
#include "tests/support/ChoiceLevelReach.h"
#include "tests/support/ScriptedPlayer.h"

namespace veil_test {

inline std::vector<eng::ParticleSystem*> particlesOn(const eng::Node* node) {
    std::vector<eng::ParticleSystem*> found;
    for (eng::Node* child : node->getChildren())
        if (auto* system = dynamic_cast<eng::ParticleSystem*>(child)) found.push_back(system);
    return found;
}

class DecorRobot {
public:
    DecorRobot(DecorLevel& level, ScriptedPlayer& player, float screenWidth)
        : level_(level), player_(player), width_(screenWidth) {}

    // Where the button of the tag is on the screen now.
    eng::Vec2 buttonAt(int tag) const { return worldCentre(level_.button(tag)); }
    bool onScreen(int tag) const {
        const float half = level_.button(tag)->getBoundingBox().size.width / 2;
        const float x = buttonAt(tag).x;
        return x - half >= 0 && x + half <= width_;
    }

    // Drags the mandap's strip (finger from one side to the other) until its end shows, holds still so
    // that it does not coast, lets go and waits for it to settle.
    void dragStrip(bool towardsTheEnd) {
        auto* mandap = dynamic_cast<Mandap*>(&level_);
        if (!mandap) return;
        const float y = worldCentre(level_.button(1)).y;
        const eng::Vec2 from{width_ * (towardsTheEnd ? 0.8f : 0.2f), y};
        const eng::Vec2 to{width_ * (towardsTheEnd ? 0.2f : 0.8f), y};
        player_.press(from);
        player_.dragTo(to, width_);
        for (int i = 0; i < 6; ++i)
            player_.move(to);
        player_.release();
        player_.wait(1.0);
    }

    // Drags the strip when the button is not wholly on screen.
    void reveal(int tag) {
        if (!onScreen(tag)) dragStrip(buttonAt(tag).x > width_ / 2);
    }
    void tap(int tag) {
        reveal(tag);
        player_.tap(buttonAt(tag));
    }

private:
    DecorLevel& level_;
    ScriptedPlayer& player_;
    float width_;
};

} // namespace veil_test
