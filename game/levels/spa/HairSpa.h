#pragma once
// Level 2, the hair spa. Until its play is built, it runs only the creation every level shares.
#include "game/levels/common/LevelStandIn.h"

class HairSpa : public LevelStandIn<HairSpa> {
public:
    HairSpa() : LevelStandIn(478, false) {}
};
