#pragma once
// Sprites the levels place at creation: hidden ones that show when their step comes, and pictures
// stretched to the screen (backgrounds, tables).
#include "game/shell/ui/Helpers.h"

inline eng::Sprite* addHidden(eng::Node* parent, const std::string& file, const eng::Vec2& at, float scale,
                              int z) {
    eng::Sprite* sprite = CreatSprite(parent, file, at, scale, z);
    sprite->setVisible(false);
    return sprite;
}

inline eng::Sprite* addStretched(eng::Node* parent, const std::string& file, const eng::Vec2& at, float sx,
                                 float sy, int z) {
    eng::Sprite* sprite = CreatSprite(parent, file, at, 1.0f, z);
    sprite->setScaleX(sx);
    sprite->setScaleY(sy);
    return sprite;
}
