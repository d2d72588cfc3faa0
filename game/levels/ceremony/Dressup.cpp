// The dress-up scene: the background, the six tabs, the bride as the makeup level and an earlier visit
// left her (face layers, dress and dupatta), and the item panel with its handlers.
#include "game/levels/ceremony/Dressup.h"

#include "engine/ui/Button.h"
#include "game/levels/common/LevelSprites.h"
#include "game/levels/common/NumberedFile.h"
#include "game/shell/state/Globals.h"

using namespace dressup;

Dressup::Dressup()
    : ChoiceLevel(LevelConfig{kAnchorK, false, {}, false, true}, ChoiceSetup{kCategories, true, false}) {}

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
        auto* tab = eng::ui::Button::create(numberedFile("BT_dress_%d.png", n));
        tab->setScale(minscale);
        tab->setTag(n);
        tab->setPosition(onLayer(77, 820 - 140 * float(n - 1)));
        tab->addClickEventListener([this](eng::Ref* sender) { ItemChange(sender); });
        addChild(tab, 10);
        addTabWidget(tab);
        tabs_[n] = tab;
    }

    model_ = CreatSprite(this, "model_dressup.png", onLayer(384, 498), minscale, 2);
    faceSprite_ = CreatSprite(model_, "makeup_model_Face.png", {310, 788}, 0.25f, 0);
    face_.addTo(faceSprite_, true);
    // Over the face and all its layers. A dress chosen on an earlier visit is worn again, so that the
    // tap the shown item ignores matches what the player sees.
    dupatta_ = CreatSprite(model_, numberedFile(kDupattaPattern, 1), centreOf(model_), 1.0f, 0);
    dupatta_->setVisible(false);
    if (DressNo >= 1 && DressNo <= 12) {
        model_->setTexture(numberedFile(kDressPattern, DressNo));
        dupatta_->setTexture(numberedFile(kDupattaPattern, DressNo));
        dupatta_->setVisible(true);
    }

    addItemPanel();
}

ItemPictures Dressup::itemPictures(int category) const {
    if (category == kDress) return {model_, kDressPattern, dupatta_, kDupattaPattern};
    return ChoiceLevel::itemPictures(category);
}

void Dressup::onThumbnail(int category, eng::Ref* thumbnail) {
    switch (category) {
    case kDress:
        DressChange(thumbnail);
        break;
    case kHair:
        HairChange(thumbnail);
        break;
    case kNecklace:
        NeclessChange(thumbnail);
        break;
    case kEarrings:
        EaringChange(thumbnail);
        break;
    case kTikka:
        TikkaChange(thumbnail);
        break;
    case kNosePin:
        NosePinChange(thumbnail);
        break;
    default:
        break;
    }
}

void Dressup::DressChange(eng::Ref* sender) {
    chooseItem(kDress, sender);
}

void Dressup::HairChange(eng::Ref* sender) {
    chooseItem(kHair, sender);
}

void Dressup::NeclessChange(eng::Ref* sender) {
    chooseItem(kNecklace, sender);
}

void Dressup::EaringChange(eng::Ref* sender) {
    chooseItem(kEarrings, sender);
}

void Dressup::TikkaChange(eng::Ref* sender) {
    chooseItem(kTikka, sender);
}

void Dressup::NosePinChange(eng::Ref* sender) {
    chooseItem(kNosePin, sender);
}
