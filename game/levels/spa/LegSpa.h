#pragma once
// Level 4, the leg spa (pedicure). Until its play is built, it runs only the creation every level shares.
#include "game/levels/common/LevelStandIn.h"

class LegSpa : public LevelStandIn<LegSpa> {
public:
    LegSpa() : LevelStandIn(666, false) {}
};
