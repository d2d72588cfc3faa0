#pragma once
// The level map. Only its factories exist so far.
#include "game/screens/ScreenStandIn.h"

class LevelSelect : public ScreenStandIn<LevelSelect> {};
