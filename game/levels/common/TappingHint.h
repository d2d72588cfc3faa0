#pragma once
// The tapping hint: a small hand on the thing to tap, its two pictures 0.2 s each, forever.
namespace eng {
class Sprite;
}

void runTappingHint(eng::Sprite* hint);
