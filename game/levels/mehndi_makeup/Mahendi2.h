#pragma once
// Level 5, mehndi view 2: the player picks one of twelve henna designs from a scrolling list; the
// choice goes to `MahendiNo` and, 1.5 s later, on to the view that paints it.
#include "game/levels/common/LevelTemplate.h"

namespace eng {
class Ref;
namespace ui {
class Button;
class ScrollView;
} // namespace ui
} // namespace eng

class Mahendi2 : public LevelTemplate {
public:
    static constexpr int kDesignCount = 12;

    static eng::Scene* scene();
    static Mahendi2* create();

    Mahendi2();

    void addSprites() override;
    // The listener, the list and every design button.
    void TouchStatus(bool on) override;
    void BtnAction(eng::Ref* sender);
    void Next_Wait(int);

    // Read-only views for tests.
    eng::ui::ScrollView* designList() const { return designList_; }
    eng::ui::Button* designButton(int tag) const { return buttons_[tag]; }

protected:
    void addDecor() override;

private:
    eng::Sprite* background_ = nullptr;
    eng::ui::ScrollView* designList_ = nullptr;
    eng::ui::Button* buttons_[kDesignCount + 1] = {};
    // A design is chosen once per visit: a tap after touch came back on (a pop-up closed) does nothing.
    bool chosen_ = false;
};
