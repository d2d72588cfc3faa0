#pragma once
// Level 9, decorating the doli. Until its play is built, it runs only the creation every level shares.
#include "game/levels/common/LevelStandIn.h"

class Doli : public LevelStandIn<Doli> {
public:
    Doli() : LevelStandIn(192, false) {}
};
