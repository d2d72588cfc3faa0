// The hand and leg spas' touch frame: the order in which a touch tests the scene, what picking and
// letting go of each tool does, the Next panel's phases and the praise gate of the sparkles.
#include "engine/action/Actions.h"
#include "engine/platform/audio/AudioEngine.h"
#include "game/levels/common/MarkTags.h"
#include "game/levels/common/NextPanel.h"
#include "game/levels/spa/LimbSpa.h"
#include "game/shell/ui/Helpers.h"

using namespace limb_spa;

void LimbSpa::touchBegan() {
    pickUpTools();
    if (nextPanelTapped(nextPanel_, touchPoint))
        phaseChange();
    else if (dropsAndTowel_.canTake(touchPoint))
        dropsAndTowel_.take();
    for (int q = 1; q <= 2; ++q) {
        stripTap(q);
        oilSpotTap(q);
    }
}

void LimbSpa::onToolPicked(int n) {
    if (n == kWaxStrip || n == kOilBottle)
        for (eng::Sprite* target : {dropTargets_[1], dropTargets_[2]})
            if (target->getTag() != mark_tag::kDone) target->setVisible(true);
    if (n == kShower) {
        rinse_.pick(touchPoint, levelScale());
    } else if (n == kCotton) {
        for (int i = 1; i <= kNailCount; ++i)
            if (dirtyNails_[i]->getTag() != mark_tag::kDone) nailMarkers_[i]->setVisible(true);
    } else if (n == kWaxStrip) {
        tools_[kWaxStrip]->setVisible(true);
    }
}

void LimbSpa::touchMoved() {
    if (moveHeldTool()) return;
    if (dropsAndTowel_.held()) {
        dropsAndTowel_.wipe(touchPoint, soapDetector_, tableTop_, *this, limbs_[1], limbs_[2]);
    } else if (rubActive_) {
        rubMove();
    }
}

void LimbSpa::touchEnded() {
    endTouch(dropsAndTowel_);
}

void LimbSpa::releaseTool() {
    const int n = heldTool;
    DelaySound(99);
    // Ends the soap and paint sounds' throttle delays, so the next stroke sounds at once.
    background_->stopAllActions();
    dropTargets_[1]->setVisible(false);
    dropTargets_[2]->setVisible(false);
    // The strip waits hidden on the tray; the one that flew home is the one hidden.
    sendHeldToolHome(0.1f, [this, n] {
        if (n == kWaxStrip) tools_[kWaxStrip]->setVisible(false);
    });
    if (n == kShower) {
        rinse_.park(levelScale());
    } else if (n == kCotton) {
        for (int i = 1; i <= kNailCount; ++i)
            nailMarkers_[i]->setVisible(false);
    }
}

void LimbSpa::phaseChange() {
    // Empty boxes: nothing on the tray can be picked until its phase grows it.
    beginPhaseChange(
        nextPanel_, phase_, [this] { dropsAndTowel_.leave(); }, {props_, tools_}, &eraser_);
    dropTargets_[1]->setTag(mark_tag::kReopened);
    dropTargets_[2]->setTag(mark_tag::kReopened);
    praiseGate_ = 0;

    auto grow = [](eng::Node* node, float scale) { node->runAction(eng::ScaleTo::create(0.3f, scale)); };
    switch (phase_) {
    case 1:
        grow(props_[kRemover], minscale);
        grow(tools_[kCotton], minscale);
        grow(tools_[kCutter], minscale);
        tools_[kCotton]->setOpacity(kPickable);
        break;
    case 2:
        // The snapshot holds the limbs without wax; the wax shows where the brush erases it.
        GeneratingRenderTexture();
        wax_[1]->setVisible(true);
        wax_[2]->setVisible(true);
        grow(props_[kWaxPot], minscale);
        grow(props_[kStripBox], minscale);
        grow(tools_[kWaxApplier], minscale);
        grow(tools_[kWaxStrip], 0.8f * minscale);
        tools_[kWaxApplier]->setOpacity(kPickable);
        toolDetector_->setScale(0.8f * minscale);
        break;
    case 3:
        grow(tools_[kOilBottle], minscale);
        tools_[kOilBottle]->setOpacity(kPickable);
        for (int q = 1; q <= 2; ++q) {
            wax_[q]->setTexture("mn_hand_oil.png");
            wax_[q]->setVisible(true);
            wax_[q]->setOpacity(255);
            wax_[q]->setScale(0);
        }
        break;
    default:
        break;
    }
}

bool LimbSpa::sparkleSpeaks() {
    // Of the pairs of sparkles made with the shower or the nail cutter only the first speaks.
    const bool speaks = praiseGate_ == 0;
    if (heldTool == kShower || heldTool == kCutter) ++praiseGate_;
    return speaks;
}

void LimbSpa::sparkleOn(eng::Node* node) {
    DelayParticle(1, node, centreOf(node));
}

void LimbSpa::sparkleLater(float seconds, eng::Node* node) {
    after(seconds, [this, node] { sparkleOn(node); });
}
