// The henna application view's touch frame: picking a tool, moving it, letting it go, and the Next
// panel that brings in each painting stage.
#include "engine/action/Actions.h"
#include "game/levels/common/NextPanel.h"
#include "game/levels/mehndi_makeup/Mahendi3.h"

using namespace mahendi3;

void Mahendi3::touchBegan() {
    pickUpTools();
    if (nextPanelTapped(nextPanel_, touchPoint)) nextStage();
}

void Mahendi3::onToolPicked(int n) {
    tools_[n]->setVisible(true);
    if (n == kShower)
        rinse_.pick(touchPoint, levelScale());
    else if (n == kTowel)
        stands_[kTowelStand]->setVisible(false);
    else if (n == kCone)
        stands_[kConeStand]->setVisible(false);
}

void Mahendi3::touchMoved() {
    moveHeldTool();
}

void Mahendi3::touchEnded() {
    releaseHeldTool();
}

void Mahendi3::releaseTool() {
    hintHands[1]->setVisible(false);
    // Also stops the shower's loop at once.
    DelaySound(99);
    // Ends the paint sound's throttle delay.
    background_->stopAllActions();
    sendHeldToolHome(0.1f, [this] {
        switch (heldTool) {
        case kShower:
            DelaySound(99);
            rinse_.park(levelScale());
            break;
        case kTowel:
            tools_[kTowel]->setVisible(false);
            stands_[kTowelStand]->setVisible(true);
            break;
        case kCone:
            tools_[kCone]->setVisible(false);
            stands_[kConeStand]->setVisible(true);
            break;
        default:
            break;
        }
    });
}

void Mahendi3::nextStage() {
    beginPhaseChange(
        nextPanel_, stage_,
        [this] {
            drops_.resetWipeCount();
            drops_.hideDrops();
        },
        {stands_, tools_}, &eraser_);

    const Stage& stage = kStages[stage_];
    stands_[stage.stand]->runAction(eng::ScaleTo::create(0.3f, minscale));
    tools_[stage.tool]->runAction(eng::ScaleTo::create(0.3f, minscale));
    tools_[stage.tool]->setOpacity(kPickable);
    if (stage.brushScale > 0) brush_->setScale(stage.brushScale * minscale);

    // The snapshot holds the look before this stage; its new layer lies beneath it.
    GeneratingRenderTexture();
    eng::Sprite* const layers[] = {nullptr, wetDesign_, firstRed_, secondRed_};
    layers[stage_]->setVisible(true);
    if (stage_ > 1) layers[stage_ - 1]->setVisible(false);
}
