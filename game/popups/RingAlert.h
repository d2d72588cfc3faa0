#pragma once
// The web poster pop-up. Only its factories exist so far.
#include "game/screens/ScreenStandIn.h"

class RingAlert : public ScreenStandIn<RingAlert> {};
