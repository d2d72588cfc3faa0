#pragma once
// Level 5, mehndi view 1. Until its play is built, it runs only the creation every level shares.
#include "game/levels/common/LevelStandIn.h"

class Mahendi1 : public LevelStandIn<Mahendi1> {
public:
    Mahendi1() : LevelStandIn(192, true) {}

protected:
    void addSprites() override { SubView = 1; } // each view writes its own number again
};
