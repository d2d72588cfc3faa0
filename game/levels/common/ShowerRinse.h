#pragma once
// Rinsing with a hand shower: the shower particles and a hidden spray box follow the finger; while the
// spray box meets the rinse target every hidden drop shows and the layer being rinsed fades by 5 at most
// once per 0.1 s (its own delay paces it). The rinse is complete when the layer is at 0, its last delay
// has run out and the level's Next panel is not shown yet.
#include "engine/base/Vec2.h"
#include "game/levels/common/LevelScale.h"

namespace eng {
class Node;
class Sprite;
class ParticleSystem;
} // namespace eng

class DropsAndTowel;
class LevelTemplate;

class ShowerRinse {
public:
    ShowerRinse() = default;
    ShowerRinse(eng::ParticleSystem* particles, eng::Sprite* sprayBox)
        : particles_(particles), spray_(sprayBox) {}
    // The shower particles (stretched, z 10) and the hidden spray box "black_1.png" (minscale, z 15) of
    // a level, added to its layer and parked at stretched (7150, 200) and (7150, 2000).
    static ShowerRinse addTo(eng::Node* layer, const LevelScale& scale);

    // Picked: the particles show at the touch, the spray box goes to (-130 x scaleX, -70 x minscale) from
    // it and "shower.mp3" loops.
    void pick(eng::Vec2 touch, const LevelScale& scale);
    // A move: the particles at (-10, +40) and the spray box at (-140, -100) from the touch. Returns true
    // when this move completes the rinse.
    bool follow(eng::Vec2 touch, const LevelScale& scale, const eng::Node* target, eng::Node* layer,
                DropsAndTowel& drops, const eng::Sprite* nextPanel);
    // Let go or done: the particles hidden and parked at stretched (7150, 200), the spray box at
    // stretched (7150, -500).
    void park(const LevelScale& scale);

    // The shared end of a completed rinse, after the level has shown its Next panel, switched touch off
    // and let go of the shower: the particles and spray box parked, the shower's picture "shower_2.png"
    // (opacity 254 when it is used up), every effect stopped, the shower home in 0.5 s with a sparkle
    // on the model, and the towel in.
    void finish(LevelTemplate& level, eng::Sprite* shower, eng::Vec2 home, bool usedUp, eng::Node* model,
                DropsAndTowel& towel, const LevelScale& scale);

    eng::ParticleSystem* particles() const { return particles_; }
    eng::Sprite* sprayBox() const { return spray_; }

private:
    eng::ParticleSystem* particles_ = nullptr;
    eng::Sprite* spray_ = nullptr;
};
