#pragma once
// Level 9, decorating the doli: four categories of seven options on the palanquin, four fixed buttons,
// a sparkle on every change.
#include "game/levels/ceremony/DecorLevel.h"

class Doli : public DecorLevel {
public:
    static eng::Scene* scene();
    static Doli* create();

    Doli();

    void addSprites() override;
};
