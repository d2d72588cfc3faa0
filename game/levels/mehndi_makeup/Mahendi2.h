#pragma once
// Level 5, mehndi view 2. Until its play is built, it runs only the creation every level shares.
#include "game/levels/common/LevelStandIn.h"

class Mahendi2 : public LevelStandIn<Mahendi2> {
public:
    Mahendi2() : LevelStandIn(192, false) {}

protected:
    void addSprites() override { SubView = 2; } // each view writes its own number again
};
