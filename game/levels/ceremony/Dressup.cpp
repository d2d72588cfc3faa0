// The dress-up scene: the background, the six tabs, the bride (her dress and dupatta from DressNo) and
// the touch record.
#include "game/levels/ceremony/Dressup.h"

#include <cstdio>
#include <string>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "game/levels/common/LevelSprites.h"
#include "game/shell/Globals.h"

using namespace dressup;

namespace {

std::string numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

} // namespace

Dressup::Dressup() : LevelTemplate(LevelConfig{kAnchorK, false, {}}) {}

eng::Scene* Dressup::scene() {
    return createLevelScene<Dressup>();
}

Dressup* Dressup::create() {
    return createLevel<Dressup>();
}

void Dressup::addDecor() {
    background_ = addStretched(this, "dress_bg.png", onLayer(384, 512), scaleX, scaleY, 0);
}

void Dressup::addSprites() {
    for (int n = 1; n <= kCategoryCount; ++n) {
        auto* tab = eng::ui::Button::create(numbered("BT_dress_%d.png", n));
        tab->setScale(minscale);
        tab->setTag(n);
        tab->setPosition(onLayer(77, 820 - 140 * (n - 1)));
        addChild(tab, 10);
        tabs_[n] = tab;
    }

    model_ = CreatSprite(this, "model_dressup.png", onLayer(384, 498), minscale, 2);
    face_ = CreatSprite(model_, "makeup_model_Face.png", {310, 788}, 0.25f, 0);
    // Over the face and all its layers. A dress chosen on an earlier visit is worn again, so the tap
    // that the shown item ignores matches what the player sees.
    dupatta_ = CreatSprite(model_, numbered(kDupatta, 1), centreOf(model_), 1.0f, 0);
    dupatta_->setVisible(false);
    if (DressNo >= 1 && DressNo <= kItemCount) {
        model_->setTexture(numbered(kCategories[kDress].picture, DressNo));
        dupatta_->setTexture(numbered(kDupatta, DressNo));
        dupatta_->setVisible(true);
    }
}

void Dressup::TouchStatus(bool on) {
    LevelTemplate::TouchStatus(on);
    for (int n = 1; n <= kCategoryCount; ++n)
        tabs_[n]->setTouchEnabled(on);
}

void Dressup::storeTouch() {
    touchWorld_ = convertToWorldSpace(touchPoint);
}

void Dressup::touchBegan() {
    storeTouch();
}

void Dressup::touchMoved() {
    storeTouch();
}

void Dressup::touchEnded() {
    storeTouch();
    eng::log("Move: X= %f  and  Y=%f", touchWorld_.x, touchWorld_.y);
}
