#pragma once
// Level 1, the face spa. Until its play is built, it runs only the creation every level shares.
#include "game/levels/common/LevelStandIn.h"

class FaceSpa : public LevelStandIn<FaceSpa> {
public:
    static constexpr bool kShowsBanner = true;
};
