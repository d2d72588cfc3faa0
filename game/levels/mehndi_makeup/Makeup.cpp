// The makeup level's scene and its eleven thumbnail handlers.
#include "game/levels/mehndi_makeup/Makeup.h"

#include "game/levels/common/LevelSprites.h"
#include "game/levels/common/ScrollList.h"

using namespace makeup;

namespace {

// Plain functions rather than pointers to members: GCC 12 miscompiles an indexed table of member
// pointers of this class under AddressSanitizer and UBSan together.
using Handler = void (*)(Makeup&, eng::Ref*);

// By category number; slot 0 unused.
constexpr Handler kHandlers[kCategoryCount + 1] = {
    nullptr,
    [](Makeup& level, eng::Ref* sender) { level.HairChange(sender); },
    [](Makeup& level, eng::Ref* sender) { level.BlusherChange(sender); },
    [](Makeup& level, eng::Ref* sender) { level.LipsChange(sender); },
    [](Makeup& level, eng::Ref* sender) { level.LensChange(sender); },
    [](Makeup& level, eng::Ref* sender) { level.LashChange(sender); },
    [](Makeup& level, eng::Ref* sender) { level.ShadowChange(sender); },
    [](Makeup& level, eng::Ref* sender) { level.EaringChange(sender); },
    [](Makeup& level, eng::Ref* sender) { level.NeclessChange(sender); },
    [](Makeup& level, eng::Ref* sender) { level.TikkaChange(sender); },
    [](Makeup& level, eng::Ref* sender) { level.NosePinChange(sender); },
    [](Makeup& level, eng::Ref* sender) { level.BindiChange(sender); },
};

} // namespace

// A scrolling strip holds one button per category, and below it stands the model whose face shows
// the choices. A tap on a strip button goes to ItemChange with the category number as its tag. A
// tap on a thumbnail arrives in onThumbnail, which looks up the handler in kHandlers by category,
// and the handler calls chooseItem with its own fixed number. Tags, table slots and those numbers
// must therefore agree, all counting from 1.
Makeup::Makeup()
    : ChoiceLevel(LevelConfig{kAnchorK, false, {}, false, true}, ChoiceSetup{kCategories, false, true}) {}

eng::Scene* Makeup::scene() {
    return createLevelScene<Makeup>();
}

Makeup* Makeup::create() {
    return createLevel<Makeup>();
}

void Makeup::addDecor() {
    background_ = addStretched(this, "makeup_bg.png", onLayer(384, 512), scaleX, scaleY, 0);
    // In front of the bride (z 2).
    table_ = addStretched(this, "makeup_table.png", onLayer(384, 84), scaleX, scaleY, 3);
}

void Makeup::addSprites() {
    // The window is 768 wide over a content of 3300, which is 11 buttons at a spacing of 300.
    strip_ = addButtonStrip(this, {768 * scaleX, 250 * scaleY}, {3300 * scaleX, 300 * scaleY}, 10);
    addTabWidget(strip_);
    for (int i = 0; i < kCategoryCount; ++i) {
        auto* button = eng::ui::Button::create(kButtons[i].image);
        button->setScale(minscale);
        // Tags start at 1 while kButtons starts at 0, so the button made from kButtons[0] is
        // category 1.
        button->setTag(i + 1);
        // Centres run from 150 to 150 + 300 * 10 = 3150, which leaves half a spacing free at both
        // ends of the strip.
        button->setPosition(onLayer(150 + 300 * float(i), kButtons[i].y));
        button->addClickEventListener([this](eng::Ref* sender) { ItemChange(sender); });
        strip_->addChild(button, 10);
        buttons_[i + 1] = button;
        addTabWidget(button);
    }

    model_ = CreatSprite(this, "makeup_model.png", onLayer(356, 193), minscale, 2);
    // Placed in the model's own space at scale 1, since a child already takes on the model's
    // minscale. The model must exist first, and the face before face_ adds its parts to it.
    faceSprite_ = CreatSprite(model_, "makeup_model_Face.png", {394, 604}, 1.0f, 0);
    // Always the basic look: the globals of an earlier visit are not shown here.
    face_.addTo(faceSprite_, false);

    addItemPanel();
}

// The category must lie in 1..kCategoryCount: slot 0 is null and the index is not checked here.
void Makeup::onThumbnail(int category, eng::Ref* thumbnail) {
    kHandlers[category](*this, thumbnail);
}

// The number passed here and in the handlers below has to match the handler's slot in kHandlers,
// or a thumbnail would change another category's item.
void Makeup::HairChange(eng::Ref* sender) {
    chooseItem(1, sender);
}
void Makeup::BlusherChange(eng::Ref* sender) {
    chooseItem(2, sender);
}
void Makeup::LipsChange(eng::Ref* sender) {
    chooseItem(3, sender);
}
void Makeup::LensChange(eng::Ref* sender) {
    chooseItem(4, sender);
}
void Makeup::LashChange(eng::Ref* sender) {
    chooseItem(5, sender);
}
void Makeup::ShadowChange(eng::Ref* sender) {
    chooseItem(6, sender);
}
void Makeup::EaringChange(eng::Ref* sender) {
    chooseItem(7, sender);
}
void Makeup::NeclessChange(eng::Ref* sender) {
    chooseItem(8, sender);
}
void Makeup::TikkaChange(eng::Ref* sender) {
    chooseItem(9, sender);
}
void Makeup::NosePinChange(eng::Ref* sender) {
    chooseItem(10, sender);
}
// The last category. One more would need its own handler, a slot in kHandlers, an entry in
// kButtons and another 300 of strip width.
void Makeup::BindiChange(eng::Ref* sender) {
    chooseItem(11, sender);
}
