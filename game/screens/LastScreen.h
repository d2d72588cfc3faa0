#pragma once
// The last screen with the bride's picture. Only its factories exist so far.
#include "game/screens/ScreenStandIn.h"

class LastScreen : public ScreenStandIn<LastScreen> {};
