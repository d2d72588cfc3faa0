#pragma once
// Level 5, mehndi view 2. Until its play is built, it runs only the creation every level shares.
#include "game/levels/common/LevelStandIn.h"

class Mahendi2 : public LevelStandIn<Mahendi2> {
public:
    static constexpr bool kShowsBanner = false;

    void addSprites() { SubView = 2; } // each view writes its own number again
};
