#pragma once
// The more-games list pop-up. Only its factories exist so far.
#include "game/screens/ScreenStandIn.h"

class RingAlert_MoreGame : public ScreenStandIn<RingAlert_MoreGame> {};
