#pragma once
// Level 8, decorating the mandap: six categories of seven options on a stage of fourteen pictures, the
// buttons in a strip along the bottom that shows its hidden end once at the start, and a fire that
// flickers in its pit.
#include "game/levels/ceremony/DecorLevel.h"

namespace eng::ui {
class ScrollView;
}

class Mandap : public DecorLevel {
public:
    static eng::Scene* scene();
    static Mandap* create();

    Mandap();

    void addSprites() override;
    // The listener, the buttons and the strip.
    void TouchStatus(bool on) override;

    eng::ui::ScrollView* strip() const { return strip_; }
    eng::Sprite* fire() const { return picture(12); }

private:
    eng::ui::ScrollView* strip_ = nullptr;
};
