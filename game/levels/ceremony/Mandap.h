#pragma once
// Level 8, decorating the mandap. Until its play is built, it runs only the creation every level shares.
#include "game/levels/common/LevelStandIn.h"

class Mandap : public LevelStandIn<Mandap> {
public:
    Mandap() : LevelStandIn(512, false) {}
};
