#pragma once
// The dialog pop-up (exit dialog, social dialog). Only its factories exist so far.
#include "game/screens/ScreenStandIn.h"

class RingAlertExtra : public ScreenStandIn<RingAlertExtra> {};
