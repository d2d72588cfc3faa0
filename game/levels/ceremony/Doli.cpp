/*
 * Two tables drive this level: one builds the palanquin out of pictures, the other ties a button
 * to the picture it changes. The constructor hands both to DecorLevel, and addSprites has the base
 * class add the buttons and then the pictures.
 */
#include "game/levels/ceremony/Doli.h"

using decor::Answer;
using decor::Place;

namespace {

// The palanquin's back carries the rest in its own coordinates; its front, added last, covers them.
constexpr decor::Picture kPictures[] = {
    {nullptr, 0, Place::InParent, {0, 0}, 0},
    {"do_doli_back.png", 0, Place::OnLayer, {384, 502}, 0},
    {"do_doli_shadow.png", 1, Place::InParent, {366, 23}, -1},
    {"do_front_flower_1.png", 1, Place::InParent, {364, 283}, 0},
    {"do_curtain_1.png", 1, Place::InParent, {366, 280}, 0},
    {"do_piller_1.png", 1, Place::InParent, {367, 294}, 0},
    {"do_top_flower_1.png", 1, Place::InParent, {359, 561}, 0},
    {"do_doli_front.png", 1, Place::ParentCentre, {0, 0}, 0},
};

// The paired numbers are indexes into kPictures, with 0 for no second picture: the 5 beside
// do_piller_%d.png is do_piller_1.png. Reordering kPictures means renumbering these.
constexpr decor::Category kCategories[] = {
    {nullptr, 0, {0, 0}, {nullptr, nullptr}, Answer::Sparkle},
    {"do_BT_1.png", 110, {5, 0}, {"do_piller_%d.png", nullptr}, Answer::Sparkle},
    {"do_BT_2.png", 290, {4, 0}, {"do_curtain_%d.png", nullptr}, Answer::Sparkle},
    {"do_BT_3.png", 470, {6, 0}, {"do_top_flower_%d.png", nullptr}, Answer::Sparkle},
    {"do_BT_4.png", 660, {3, 0}, {"do_front_flower_%d.png", nullptr}, Answer::Sparkle},
};

} // namespace

eng::Scene* Doli::scene() {
    return createLevelScene<Doli>();
}

Doli* Doli::create() {
    return createLevel<Doli>();
}

Doli::Doli() : DecorLevel(192, "do_bg.png", kPictures, kCategories) {}

void Doli::addSprites() {
    addButtons(this);
    addPictures();
}
