// The hair spa's touch frame: the order in which a touch tests the scene, what picking and releasing
// each tool does, the leaves, the magnifier with its zoom view and lice, and the Next panel.
#include "engine/action/Actions.h"
#include "engine/action/Animation.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/scene/ParticleSystem.h"
#include "game/levels/common/MarkTags.h"
#include "game/levels/common/NextPanel.h"
#include "game/levels/spa/HairSpa.h"
#include "game/shell/ui/Helpers.h"

using namespace hair_spa;

namespace {

bool isBottle(int n) {
    return n == kShampoo || n == kConditioner;
}

bool isShower(int n) {
    return n == kFirstShower || n == kSecondShower;
}

} // namespace

void HairSpa::touchBegan() {
    // Leaves and the rub spot are children of the model, so their boxes can be compared only with
    // a point in its space.
    modelTouchPoint_ = model_->convertToNodeSpace(touchPoint);

    // Lice only while the zoom view is open: closed at scale 0 it has no inverse transform, and a stray
    // hit would count on the leaves' step counter.
    if (zoomView_->getScale() > 0) {
        const eng::Vec2 inZoom = zoomView_->convertToNodeSpace(touchPoint);
        // A dead louse keeps its box although its opacity is 0; the done tag is what stops a
        // second tap from counting it again.
        for (int n = 1; n <= kLouseCount; ++n)
            if (lice_[n]->getTag() != mark_tag::kDone && lice_[n]->getBoundingBox().containsPoint(inZoom))
                killLouse(n);
    }
    // Placed after the lice and before the rest, so that with the zoom view open a touch can reach
    // the lice but cannot pick another tool.
    if (dimmer_->isVisible()) return;

    pickUpTools();
    // The loop does not stop at a hit: where two leaves overlap, one touch brushes both and counts
    // two steps.
    for (int n = 1; n <= kLeafCount; ++n)
        if (leaves_[n]->getTag() != mark_tag::kDone &&
            leaves_[n]->getBoundingBox().containsPoint(modelTouchPoint_))
            brushLeaf(n);

    if (nextPanelTapped(nextPanel_, touchPoint)) {
        phaseChange();
    } else if (drops_.canTake(touchPoint)) {
        drops_.take();
    } else if (rubSpot_->getBoundingBox().containsPoint(modelTouchPoint_) && rubSpot_->isVisible() &&
               foamLayer_->getOpacity() < 255) {
        startRub();
    }
}

void HairSpa::onToolPicked(int n) {
    tools_[n]->setVisible(true);
    // These tools are dropped on the target, so it appears when they are picked. The showers and
    // the dryer start their own effects instead.
    if (n == kMagnifier || isBottle(n) || n == kScissors) {
        dropTarget_->setVisible(true);
    } else if (isShower(n)) {
        rinse_.pick(touchPoint, levelScale());
    } else if (n == kDryer) {
        dryerParticles_->resetSystem();
        audio()->playEffect("Hair Dryer.mp3", true);
    }
}

void HairSpa::touchMoved() {
    modelTouchPoint_ = model_->convertToNodeSpace(touchPoint);
    moveHeldTool();
    if (drops_.held()) drops_.wipe(touchPoint, tipBox_, table_, *this, model_);
    if (rubActive_) rubMove();
}

void HairSpa::touchEnded() {
    endTouch(drops_);
}

void HairSpa::releaseTool() {
    // The callback runs only after the 0.1 second trip home, when heldTool may name another tool,
    // so the number is captured now.
    const int n = heldTool;
    sendHeldToolHome(0.1f, [this, n] {
        if (isShower(n)) {
            DelaySound(99);
            rinse_.park(levelScale());
        } else if (n == kDryer) {
            dryerParticles_->stopSystem();
        }
    });
    hintHands[1]->setVisible(false);
    DelaySound(99);
    dropTarget_->setVisible(false);
    // Ends the rub sound's throttle delay.
    background_->stopAllActions();
}

void HairSpa::brushLeaf(int n) {
    eng::Sprite* leaf = leaves_[n];
    TapSound();
    // Tagged before the fall starts, because the leaf can still be touched while it moves.
    leaf->setTag(mark_tag::kDone);
    leafHint_->setVisible(false);
    const eng::Vec2 at = leaf->getPosition();
    // The move takes 0.7 seconds and the turn 0.5, so the leaf is hidden at 0.7, when the longer
    // one ends.
    leaf->runAction(eng::Sequence::create({eng::Spawn::create({eng::MoveTo::create(0.7f, {at.x, at.y - 800}),
                                                               eng::RotateBy::create(0.5f, 360)}),
                                           eng::Hide::create()}));
    if (++stepCounter != kLeafCount) return;
    // The lice use the same counter, so it must start again from 0 or the fifth louse would not
    // bring it to kLouseCount.
    stepCounter = 0;
    eng::Sprite* magnifier = tools_[kMagnifier];
    magnifier->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.5f),
         eng::CallFunc::create([magnifier] { magnifier->setOpacity(kPickable); }),
         eng::CallFunc::create([this, magnifier] { DelayParticle(1, magnifier, centreOf(magnifier)); })}));
}

bool HairSpa::dropOnTarget(eng::Sprite* tool) {
    // The tool's box is compared, not the touch point, so an edge of the picture reaching the
    // target is enough.
    if (!tool->getBoundingBox().intersectsRect(dropTarget_->getBoundingBox())) return false;
    // Ends the hold but leaves heldTool as it is; killLouse still needs that number to send the
    // magnifier home.
    isToolHeld = 0;
    tool->setOpacity(kUsed);
    dropTarget_->setVisible(false);
    return true;
}

void HairSpa::magnifierMove() {
    if (!dropOnTarget(tools_[kMagnifier])) return;
    dimmer_->setVisible(true);
    // Touches stay off for the 0.4 seconds the view takes to open, first to a tenth of its size
    // and then to full, and come back in the last step.
    TouchStatus(false);
    zoomView_->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(0.2f, 0.1f * minscale), eng::ScaleTo::create(0.2f, minscale),
         eng::CallFunc::create([this] { zoomHint_->setVisible(true); }),
         eng::CallFunc::create([this] { TouchStatus(true); })}));
}

void HairSpa::killLouse(int n) {
    eng::Sprite* louse = lice_[n];
    louse->setTag(mark_tag::kDone);
    zoomHint_->setVisible(false);
    louse->setOpacity(0);
    ++stepCounter;
    audio()->playEffect("kill_green.mp3");
    // Opacity does not cascade, so the dying louse shows over its spent body.
    auto* dying = eng::Sprite::create("hs_lice_ani1.png");
    dying->setPosition(centreOf(louse));
    louse->addChild(dying);
    dying->runAction(eng::Sequence::create(
        {eng::Animate::create(eng::Animation::createWithNumberedFiles("hs_lice_ani", 1, 4, ".png", 0.2f)),
         eng::Hide::create()}));
    if (stepCounter != kLouseCount) return;
    stepCounter = 0;
    TouchStatus(false);
    // The dying animation lasts 4 x 0.2 = 0.8 seconds, so the 1 second delay lets the last louse
    // finish before the view shrinks. Closing takes 0.5 and the magnifier's way home another 0.5,
    // so touches return after about 2 seconds.
    zoomView_->runAction(eng::Sequence::create(
        {eng::DelayTime::create(1.0f), eng::ScaleTo::create(0.5f, 0.0f), eng::CallFunc::create([this] {
             dimmer_->setVisible(false);
             nextPanel_->setVisible(true);
             // heldTool still names the magnifier here, because touchBegan returns before
             // pickUpTools while the dimmer is visible.
             tools_[heldTool]->runAction(eng::Sequence::create(
                 {eng::MoveTo::create(0.5f, toolHomePosition),
                  eng::CallFunc::create([this] { DelayParticle(1, model_, modelCentre()); }),
                  eng::CallFunc::create([this] { TouchStatus(true); })}));
         })}));
}

void HairSpa::phaseChange() {
    beginPhaseChange(
        nextPanel_, phase_, [this] { drops_.leave(); }, {tools_}, nullptr);

    // Read after beginPhaseChange so that it is the new phase's pair. The phase must be 1 to 3
    // here: entry 0 has 0 as its second tool, and tools_[0] is null.
    const PhaseTools& pair = kPhaseTools[phase_];
    for (int n : {pair.first, pair.second})
        tools_[n]->runAction(eng::ScaleTo::create(0.3f, minscale));
    // Only the first tool is released. In phase 1 the shampoo can be picked at once, while the
    // shower grows beside it but keeps its table opacity.
    tools_[pair.first]->setOpacity(kPickable);
    // Phase 3 has no entry in kWashes, so the foam is left alone there.
    if (const Wash* wash = currentWash()) {
        // Foam left at 255 by the previous wash would keep touchBegan from starting the next rub.
        foamLayer_->setOpacity(0);
        foamLayer_->setTexture(wash->layerImage);
        foamBlob_->setOpacity(255);
        // The blob is opaque again but has no size, so the new picture does not show until it is
        // scaled up.
        foamBlob_->setScale(0);
        foamBlob_->setTexture(wash->blobImage);
    }
}
