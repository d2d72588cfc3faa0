#pragma once
// The loading screen. Only its factories exist so far.
#include "game/screens/ScreenStandIn.h"

class LoadingScreen : public ScreenStandIn<LoadingScreen> {};
