#pragma once
// The `DelaySound` table the three mehndi views share.
#include "game/levels/common/LevelSounds.h"

namespace mehndi {

inline constexpr SoundCode kDelaySounds[] = {
    {1, "pour_milk.mp3", true},
    {2, "Water_Drop_Sound.mp3", false},
    {3, "add_powder.mp3", true},
    {4, "stir_1.mp3", false},
};

} // namespace mehndi
