#pragma once
// Level 5, mehndi view 3. Until its play is built, it runs only the creation every level shares.
#include "game/levels/common/LevelStandIn.h"

class Mahendi3 : public LevelStandIn<Mahendi3> {
public:
    Mahendi3() : LevelStandIn(622, false) {}

protected:
    void addSprites() override { SubView = 3; } // each view writes its own number again
};
