#pragma once
// Level 6, makeup: the bride behind her dressing table, eleven categories in a sideways strip, twelve
// items each in the item panel, items 5 to 12 behind a rewarded video. Next (to dress-up) comes once an
// item of every category has been applied.
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/levels/common/ChoiceLevel.h"
#include "game/levels/mehndi_makeup/MakeupTables.h"

class Makeup : public ChoiceLevel {
public:
    static eng::Scene* scene();
    static Makeup* create();

    Makeup();

    void addSprites() override;

    // The thumbnails' handlers, one per category.
    void HairChange(eng::Ref* sender);
    void BlusherChange(eng::Ref* sender);
    void LipsChange(eng::Ref* sender);
    void LensChange(eng::Ref* sender);
    void LashChange(eng::Ref* sender);
    void ShadowChange(eng::Ref* sender);
    void EaringChange(eng::Ref* sender);
    void NeclessChange(eng::Ref* sender);
    void TikkaChange(eng::Ref* sender);
    void NosePinChange(eng::Ref* sender);
    void BindiChange(eng::Ref* sender);

    // Read-only views for tests and the dump.
    eng::Sprite* background() const { return background_; }
    eng::Sprite* table() const { return table_; }
    eng::Sprite* model() const { return model_; }
    eng::Sprite* face() const { return faceSprite_; }
    eng::ui::ScrollView* buttonStrip() const { return strip_; }
    eng::ui::Button* categoryButton(int category) const { return buttons_[category]; }

protected:
    void addDecor() override;
    void onThumbnail(int category, eng::Ref* thumbnail) override;

private:
    eng::Sprite* background_ = nullptr;
    eng::Sprite* table_ = nullptr;
    eng::Sprite* model_ = nullptr;
    eng::Sprite* faceSprite_ = nullptr;
    eng::ui::ScrollView* strip_ = nullptr;
    eng::ui::Button* buttons_[makeup::kCategoryCount + 1] = {};
};
