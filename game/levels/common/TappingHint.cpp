/*
 * Starts an endless two-picture animation, so the hint counts as running an action until it is
 * stopped.
 */
#include "game/levels/common/TappingHint.h"

#include "engine/action/Actions.h"
#include "engine/action/Animation.h"
#include "engine/scene/Sprite.h"

void runTappingHint(eng::Sprite* hint) {
    hint->runAction(eng::RepeatForever::create(eng::Animate::create(
        eng::Animation::create({"Indication_Hand_Anim_1.png", "Indication_Hand_Anim_2.png"}, 0.2f))));
}
