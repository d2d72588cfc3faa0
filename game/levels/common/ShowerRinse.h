#pragma once
// Rinsing with a hand shower: the shower particles and a hidden spray box follow the finger; while the
// spray box meets a rinse target every hidden drop shows and the layers being rinsed fade by 5 together
// at most once per 0.1 s (a pacing holder's delay paces them). The rinse is complete when the first
// rinsed layer is at 0, the holder's last delay has run out and the level's Next panel is not shown yet.
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/base/Vec2.h"
#include "game/levels/common/LevelScale.h"

namespace eng {
class Node;
class Sprite;
class ParticleSystem;
} // namespace eng

class DropsAndTowel;
class LevelTemplate;

// How a completed rinse ends once the shower is home.
struct RinseEnd {
    bool usedUp = false;               // the shower takes opacity 254
    std::vector<eng::Node*> sparkled;  // a sparkle at the centre of each, in turn
    bool towelComesIn = true;          // the towel slides in (and brings touch back)
    std::function<void()> afterReturn; // after the sparkles
};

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
    // A move's placement: the particles at (-10, +40) and the spray box at (-140, -100) from the touch.
    void place(eng::Vec2 touch, const LevelScale& scale);
    // Whether the spray box meets any of the targets.
    bool sprays(std::initializer_list<const eng::Node*> targets) const;
    // A move: placement, then over any target the hidden drops show and the faded nodes step down
    // together, paced by the holder, while the first of them is above 0. Returns true when this move
    // completes the rinse.
    bool follow(eng::Vec2 touch, const LevelScale& scale, std::initializer_list<const eng::Node*> targets,
                eng::Node* pacer, std::span<eng::Node* const> faded, DropsAndTowel& drops,
                const eng::Sprite* nextPanel);
    // One target and one layer that paces its own fade.
    bool follow(eng::Vec2 touch, const LevelScale& scale, const eng::Node* target, eng::Node* layer,
                DropsAndTowel& drops, const eng::Sprite* nextPanel);
    // Let go or done: the particles hidden and parked at stretched (7150, 200), the spray box at
    // stretched (7150, -500).
    void park(const LevelScale& scale);

    // The shared end of a completed rinse, after the level has shown its Next panel, switched touch off
    // and let go of the shower: the particles and spray box parked, the shower's picture "shower_2.png",
    // every effect stopped, the shower home in 0.5 s, then the end's sparkles and call; the towel in.
    void finish(LevelTemplate& level, eng::Sprite* shower, eng::Vec2 home, DropsAndTowel& towel,
                const LevelScale& scale, const RinseEnd& end);
    // One sparkle on the model.
    void finish(LevelTemplate& level, eng::Sprite* shower, eng::Vec2 home, bool usedUp, eng::Node* model,
                DropsAndTowel& towel, const LevelScale& scale);

    eng::ParticleSystem* particles() const { return particles_; }
    eng::Sprite* sprayBox() const { return spray_; }

private:
    eng::ParticleSystem* particles_ = nullptr;
    eng::Sprite* spray_ = nullptr;
};
