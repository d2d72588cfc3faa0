#pragma once
// Level 3, the hand spa (manicure). Until its play is built, it runs only the creation every level shares.
#include "game/levels/common/LevelStandIn.h"

class HandSpa : public LevelStandIn<HandSpa> {
public:
    HandSpa() : LevelStandIn(666, false) {}
};
