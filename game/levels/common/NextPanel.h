#pragma once
// A care level's own Next panel ("panel_next.png"), which moves the level to its next phase.
#include "engine/base/Vec2.h"

namespace eng {
class Sprite;
}

// A tap counts while the panel is shown, runs no action and its box holds the point.
bool nextPanelTapped(const eng::Sprite* panel, eng::Vec2 point);
// The tap: the panel hides, "button.mp3" plays and the panel squeezes (to 0.9 x minscale and back,
// 0.2 s each), which refuses a second tap meanwhile.
void pressNextPanel(eng::Sprite* panel, float minscale);
