#pragma once
// Level 3, the hand spa (manicure): the limb spa on the hand's table.
#include "game/levels/spa/LimbSpa.h"

class HandSpa : public LimbSpa {
public:
    static eng::Scene* scene() { return createLevelScene<HandSpa>(); }
    static HandSpa* create() { return createLevel<HandSpa>(); }

    HandSpa() : LimbSpa(limb_spa::kHand) {}
};
