#pragma once
// Level 7, dress-up; the panel offers the camera instead of Next. Until its play is built, it runs only the
// creation every level shares.
#include "game/levels/common/LevelStandIn.h"

class Dressup : public LevelStandIn<Dressup> {
public:
    Dressup() : LevelStandIn(441, false) {}
};
