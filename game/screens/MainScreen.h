#pragma once
// The main (title) screen. Only its factories exist so far.
#include "game/screens/ScreenStandIn.h"

class MainScreen : public ScreenStandIn<MainScreen> {};
