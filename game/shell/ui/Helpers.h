#pragma once
// Small helpers every level and screen shares.
#include <string>

namespace eng {
class Node;
class Sprite;
struct Vec2;
} // namespace eng

// Optionally asks for an interstitial, then shows or hides the ad banner.
void ShowAd(bool show, bool load);

// The button click.
void TapSound();

// The spoken praise: one of the fifteen clips at random.
void Apprication();

// A sprite of the picture, scaled, placed and added to the parent at the z order.
eng::Sprite* CreatSprite(eng::Node* parent, const std::string& file, const eng::Vec2& position, float scale,
                         int zOrder);

// The centre of the node's content, in its own space: where a child sits to be centred on it.
eng::Vec2 centreOf(const eng::Node* node);

// Plays a sound effect once at pitch 1, pan 0, gain 1.
void playEffectOnce(const char* file);
