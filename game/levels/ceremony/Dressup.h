#pragma once
// Level 7, dress-up: the bride in level 6's makeup is dressed in six categories of twelve items, items
// 5 to 12 behind a rewarded video; once every category has been used, the dressed bride is saved as
// the picture the last screen shows, and the panel offers the camera.
#include "game/levels/ceremony/DressupTables.h"
#include "game/levels/common/ChoiceLevel.h"

namespace eng {
class Ref;
namespace ui {
class Button;
}
} // namespace eng

class Dressup : public ChoiceLevel {
public:
    static eng::Scene* scene();
    static Dressup* create();

    Dressup();

    void addSprites() override;

    // The thumbnails' click handlers, one per category.
    void DressChange(eng::Ref* sender);
    void HairChange(eng::Ref* sender);
    void NeclessChange(eng::Ref* sender);
    void EaringChange(eng::Ref* sender);
    void TikkaChange(eng::Ref* sender);
    void NosePinChange(eng::Ref* sender);

    // Saves the background and the dressed bride as "RenderedImage.jpg", once per visit.
    void FinalPhoto();

    // Read-only views for tests.
    eng::Sprite* background() const { return background_; }
    eng::Sprite* model() const { return model_; }
    eng::Sprite* face() const { return faceSprite_; }
    eng::Sprite* dupatta() const { return dupatta_; }
    eng::ui::Button* tab(int category) const { return tabs_[category]; }
    // The picture an item of the category changes (the model for a dress).
    eng::Sprite* itemLayer(int category) const { return itemPictures(category).first; }
    eng::ui::Button* thumbnail(int category, int item) const { return itemPanel().thumbnail(category, item); }
    eng::Sprite* badge(int category, int item) const { return videoLocks().badge(category, item); }

protected:
    void addDecor() override;
    void onThumbnail(int category, eng::Ref* thumbnail) override;
    ItemPictures itemPictures(int category) const override;
    void beforeViewDone() override { FinalPhoto(); }

private:
    eng::Sprite* background_ = nullptr;
    eng::Sprite* model_ = nullptr;
    eng::Sprite* faceSprite_ = nullptr;
    eng::Sprite* dupatta_ = nullptr;
    eng::ui::Button* tabs_[dressup::kCategoryCount + 1] = {};
    bool photoTaken_ = false;
};
