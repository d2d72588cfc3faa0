#pragma once
// Level 6, makeup. Until its play is built, it runs only the creation every level shares.
#include "game/levels/common/LevelStandIn.h"

class Makeup : public LevelStandIn<Makeup> {
public:
    Makeup() : LevelStandIn(441, false) {}
};
