#pragma once
// Sprites the care levels place hidden at creation and show when their step comes.
#include "game/shell/Helpers.h"

inline eng::Sprite* addHidden(eng::Node* parent, const std::string& file, const eng::Vec2& at, float scale,
                              int z) {
    eng::Sprite* sprite = CreatSprite(parent, file, at, scale, z);
    sprite->setVisible(false);
    return sprite;
}
