#pragma once
// Level 4, the leg spa (pedicure): the limb spa on the leg's table.
#include "game/levels/spa/LimbSpa.h"

class LegSpa : public LimbSpa {
public:
    static eng::Scene* scene() { return createLevelScene<LegSpa>(); }
    static LegSpa* create() { return createLevel<LegSpa>(); }

    LegSpa() : LimbSpa(limb_spa::kLeg) {}
};
