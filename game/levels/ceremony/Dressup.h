#pragma once
// Level 7, dress-up: the bride in level 6's makeup is dressed in six categories of twelve items, items
// 5 to 12 behind a rewarded video; once every category has been used, the dressed bride is saved as
// the picture the last screen shows, and the panel offers the camera.
#include "game/levels/ceremony/DressupTables.h"
#include "game/levels/common/LevelTemplate.h"

namespace eng {
class Ref;
namespace ui {
class Button;
}
} // namespace eng

class Dressup : public LevelTemplate {
public:
    static eng::Scene* scene();
    static Dressup* create();

    Dressup();

    void addSprites() override;
    void TouchStatus(bool on) override;
    void DelayTask(int type) override;

    // Saves the background and the dressed bride as "RenderedImage.jpg", once per visit.
    void FinalPhoto();

    // Read-only views for tests.
    eng::Sprite* background() const { return background_; }
    eng::Sprite* model() const { return model_; }
    eng::Sprite* face() const { return face_; }
    eng::Sprite* dupatta() const { return dupatta_; }
    eng::ui::Button* tab(int category) const { return tabs_[category]; }
    eng::Vec2 lastTouchInWorld() const { return touchWorld_; }

protected:
    void addDecor() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;

private:
    void storeTouch();

    eng::Sprite* background_ = nullptr;
    eng::Sprite* model_ = nullptr;
    eng::Sprite* face_ = nullptr;
    eng::Sprite* dupatta_ = nullptr;
    eng::ui::Button* tabs_[dressup::kCategoryCount + 1] = {};
    eng::Vec2 touchWorld_;
    bool photoTaken_ = false;
};
