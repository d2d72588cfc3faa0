/*
 * Sets up a stage from a picture table and a category table, both handed to DecorLevel by the
 * constructor. addSprites puts the buttons in a scrolling strip, switches touch off while the
 * strip shows its far end, then adds the pictures and starts the fire. The strip must exist before
 * the buttons that go into it, and the pictures before the animation that runs on one of them.
 */
#include "game/levels/ceremony/Mandap.h"

#include "engine/action/Actions.h"
#include "engine/action/Animation.h"
#include "engine/ui/ScrollView.h"
#include "game/levels/common/ScrollList.h"

using decor::Answer;
using decor::Place;

namespace {

// The stage, back to front. Pictures 2 and 7 are the curtains behind their pillars, 12 the fire inside
// the pit (13 is the pit's front, added after the fire so that it covers it).
constexpr decor::Picture kPictures[] = {
    {nullptr, 0, Place::InParent, {0, 0}, 0},
    {"ma_piller_back_1.png", 0, Place::ModelAnchored, {384, 616}, 0},
    {"ma_curtain_back.png", 1, Place::ParentCentre, {0, 0}, -1},
    {"ma_flower_back_1.png", 0, Place::ModelAnchored, {384, 616}, 0},
    {"ma_pot_back_1.png", 0, Place::ModelAnchored, {384, 616}, 0},
    {"ma_pot_front_1.png", 0, Place::ModelAnchored, {384, 546}, 0},
    {"ma_piller_front_1.png", 0, Place::ModelAnchored, {384, 546}, 0},
    {"ma_curtain_front.png", 6, Place::ParentCentre, {0, 0}, -1},
    {"ma_flower_front_1.png", 0, Place::ModelAnchored, {384, 546}, 0},
    {"ma_top.png", 0, Place::ModelAnchored, {384, 853}, 0},
    {"ma_garland_1.png", 0, Place::ModelAnchored, {384, 753}, 0},
    {"ma_kund_1.png", 0, Place::ModelAnchored, {382, 340}, 0},
    {"ma_fire_1.png", 11, Place::InParent, {105, 138}, 0},
    {"ma_kund_front_1.png", 11, Place::ParentCentre, {0, 0}, 0},
    {"ma_chair_1.png", 0, Place::ModelAnchored, {384, 540}, 0},
};

// Two indexes in a category make a back and a front picture change together: option 3 of the first
// loads ma_piller_back_3.png for picture 1 and ma_piller_front_3.png for picture 6. Pictures 2, 7,
// 9 and 12 belong to no category.
constexpr decor::Category kCategories[] = {
    {nullptr, 0, {0, 0}, {nullptr, nullptr}, Answer::PraiseNow},
    {"BT_ma_1.png", 85, {1, 6}, {"ma_piller_back_%d.png", "ma_piller_front_%d.png"}, Answer::PraiseNow},
    {"BT_ma_2.png", 235, {3, 8}, {"ma_flower_back_%d.png", "ma_flower_front_%d.png"}, Answer::PraiseNow},
    {"BT_ma_3.png", 385, {11, 13}, {"ma_kund_%d.png", "ma_kund_front_%d.png"}, Answer::Sparkle},
    {"BT_ma_4.png", 535, {10, 0}, {"ma_garland_%d.png", nullptr}, Answer::Sparkle},
    {"BT_ma_5.png", 685, {14, 0}, {"ma_chair_%d.png", nullptr}, Answer::Sparkle},
    {"BT_ma_6.png", 835, {4, 5}, {"ma_pot_back_%d.png", "ma_pot_front_%d.png"}, Answer::PraiseNow},
};

} // namespace

eng::Scene* Mandap::scene() {
    return createLevelScene<Mandap>();
}

Mandap* Mandap::create() {
    return createLevel<Mandap>();
}

Mandap::Mandap() : DecorLevel(512, "ma_bg.png", kPictures, kCategories) {}

void Mandap::addSprites() {
    // The strip is wider than the screen: the sixth button is reached by scrolling.
    strip_ = addButtonStrip(this, {768 * scaleX, 160 * scaleY}, {1000 * scaleX, 160 * scaleY}, 0);
    addButtons(strip_);

    // The strip shows its hidden end once, then comes back.
    TouchStatus(false);
    // The scroll calls only start a movement, so the 1.0 s delay lets the first finish before the
    // second begins. Touch returns 1.5 s after the start.
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { strip_->scrollToRight(1.0f, false); }),
         eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { strip_->scrollToLeft(0.2f, false); }),
         eng::CallFunc::create([this] { TouchStatus(true); })}));

    addPictures();
    // fire() is picture 12, which exists only once addPictures has run. Eight frames of 0.2 s make
    // a loop of 1.6 s.
    fire()->runAction(eng::RepeatForever::create(
        eng::Animate::create(eng::Animation::createWithNumberedFiles("ma_fire_", 1, 8, ".png", 0.2f))));
}

// strip_ is null until addSprites makes it, so an earlier call switches just the base class's
// part.
void Mandap::TouchStatus(bool on) {
    DecorLevel::TouchStatus(on);
    if (strip_) strip_->setTouchEnabled(on);
}
