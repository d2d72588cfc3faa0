// The hand and leg spas' waxing, oiling and end: the wax applier erases the snapshot over the wax, a
// strip laid on each limb is tapped off, the oil bottle pours on both limbs and the rub hand soaks the
// oil in, limb after limb, until the control panel's Next is shown.
#include "engine/action/Actions.h"
#include "engine/action/Animation.h"
#include "engine/base/Log.h"
#include "engine/platform/audio/AudioEngine.h"
#include "game/levels/common/MarkTags.h"
#include "game/levels/common/OpacityRamp.h"
#include "game/levels/common/SoundThrottle.h"
#include "game/levels/spa/LimbSpa.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"
#include "game/shell/ui/Helpers.h"

using namespace limb_spa;

void LimbSpa::waxMove() {
    brush_->setPosition(touchPoint + offset(kWaxBrush));
    drawTextureRendering();
    const eng::Rect box = brush_->getBoundingBox();
    if (eraser_.meetsAnyCheckpoint(box)) playThrottled(background_, "PAINT.mp3", 2.42f);
    eraser_.markCheckpoints(box, [this](int k) {
        ++stepCounter;
        ++waxCount_[k <= kCheckpointsPerLimb ? 1 : 2];
        eng::log("Count is %d", stepCounter);
        // A limb's count moves on to 36 once its sparkle is given.
        if (waxCount_[1] == kCheckpointsPerLimb) {
            waxCount_[1] = kCheckpointsPerLimb + 1;
            sparkleOn(limbs_[1]);
        } else if (waxCount_[2] == kCheckpointsPerLimb) {
            waxCount_[2] = kCheckpointsPerLimb + 1;
            sparkleLater(0.5f, limbs_[2]);
        }
        if (stepCounter >= kCheckpointCount && !waxDone_) waxComplete();
    });
}

void LimbSpa::waxComplete() {
    waxDone_ = true;
    // All of both wax layers shows.
    endPaintStep(eraser_, brush_)->runAction(eng::MoveTo::create(0.5f, toolHomePosition));
    wax_[1]->runAction(eng::Sequence::create({eng::DelayTime::create(0.7f), eng::CallFunc::create([this] {
                                                  tools_[kWaxStrip]->setOpacity(kPickable);
                                                  props_[kStripBox]->setOpacity(kPickable);
                                                  praiseGate_ = 0;
                                                  stepCounter = 0;
                                              }),
                                              eng::CallFunc::create([this] { TouchStatus(true); })}));
}

void LimbSpa::stripMove() {
    toolDetector_->setPosition(touchPoint);
    const eng::Rect box = toolDetector_->getBoundingBox();
    for (int q = 1; q <= 2; ++q) {
        if (!box.intersectsRect(dropTargets_[q]->getBoundingBox()) || strips_[q]->isVisible() ||
            dropTargets_[q]->getTag() == mark_tag::kDone)
            continue;
        // Laid on limb q: the strip is not sent home again when the finger lifts.
        strips_[q]->setVisible(true);
        eng::Sprite* strip = tools_[kWaxStrip];
        strip->setVisible(false);
        strip->setPosition(toolHomePosition);
        strip->setOpacity(kUsed);
        dropTargets_[q]->setVisible(false);
        dropTargets_[q]->setTag(mark_tag::kDone);
        isToolHeld = 0;
        stripHints_[q]->setVisible(true);
        wax_[q]->setVisible(false);
        hair_[q]->setVisible(false);
    }
}

void LimbSpa::stripTap(int q) {
    if (!hitAreas_[q]->getBoundingBox().containsPoint(touchPoint) || !strips_[q]->isVisible() ||
        !stripHints_[q]->isVisible())
        return;
    stripHints_[q]->setVisible(false);
    auto* audio = eng::AudioEngine::getInstance();
    TapSound();
    ++stepCounter;
    audio->playEffect("wax tape remove.mp3");
    eng::Sprite* strip = strips_[q];
    strip->runAction(eng::Sequence::create(
        {eng::Animate::create(
             eng::Animation::create({"mn_strip_2.png", "mn_strip_3.png", "mn_strip_4.png"}, 0.2f)),
         eng::Hide::create(), eng::CallFunc::create([this, q] { sparkleOn(limbs_[q]); }),
         eng::CallFunc::create([this] {
             // The first strip off: the strip can be taken again for the other limb.
             if (stepCounter < 2)
                 tools_[kWaxStrip]->setOpacity(kPickable);
             else
                 nextPanel_->setVisible(true);
         })}));
}

void LimbSpa::oilMove() {
    toolDetector_->setPosition(touchPoint);
    const eng::Rect box = toolDetector_->getBoundingBox();
    for (int t = 1; t <= 2; ++t)
        if (dropTargets_[t]->getTag() != mark_tag::kDone &&
            box.intersectsRect(dropTargets_[t]->getBoundingBox()))
            pour(t);
}

void LimbSpa::pour(int first) {
    // The bottle no longer follows the finger and is not sent home when it lifts; touch stays on.
    isToolHeld = 0;
    eng::Sprite* bottle = tools_[kOilBottle];
    bottle->setOpacity(kUsed);
    for (eng::Sprite* target : {dropTargets_[1], dropTargets_[2]}) {
        target->setVisible(false);
        target->setTag(mark_tag::kDone);
    }
    auto pourOn = [this, bottle](int q) {
        return eng::CallFunc::create([this, bottle, q] {
            eng::AudioEngine::getInstance()->playEffect("bottle_shake.mp3");
            bottle->runAction(
                eng::Animate::create(eng::Animation::create({"mn_oil_2.png", "mn_oil_1.png"}, 0.3f)));
            wax_[q]->runAction(eng::ScaleTo::create(0.2f, minscale));
        });
    };
    const int other = 3 - first;
    bottle->runAction(eng::Sequence::create(
        {eng::Spawn::create(
             {eng::MoveTo::create(0.5f, pourPoints_[first]), eng::RotateTo::create(0.3f, -30)}),
         pourOn(first), eng::DelayTime::create(0.5f), eng::RotateTo::create(0.1f, 0),
         eng::MoveTo::create(0.5f, pourPoints_[other]), eng::RotateTo::create(0.2f, -30), pourOn(other),
         eng::DelayTime::create(0.5f), eng::RotateTo::create(0.2f, 0),
         eng::MoveTo::create(0.5f, toolHomePosition), eng::CallFunc::create([this] {
             oilSpots_[1]->setVisible(true);
             oilSpots_[2]->setVisible(true);
         })}));
}

void LimbSpa::oilSpotTap(int q) {
    if (!hitAreas_[q]->getBoundingBox().containsPoint(touchPoint) || !oilSpots_[q]->isVisible() ||
        oil_[q]->getOpacity() == 255 || oiledLimbs_ >= 2)
        return;
    rubActive_ = true;
    rubHand_->setVisible(true);
    rubHand_->setPosition(touchPoint);
    oilSpots_[q]->setVisible(false);
    rubbedLimb_ = q;
}

void LimbSpa::rubMove() {
    rubHand_->setPosition(touchPoint);
    for (int o = 1; o <= 2 && rubActive_; ++o) {
        if (!hitAreas_[o]->getBoundingBox().intersectsRect(rubHand_->getBoundingBox())) continue;
        if (oilSpots_[o]->isVisible()) oilSpots_[o]->setVisible(false);
        playThrottled(background_, "PAINT.mp3", 2.42f);
        // The rub always soaks in the rubbed limb's oil, whichever area the hand is over; the sheen's
        // delay paces it.
        const int r = rubbedLimb_;
        if (rampOpacity(wax_[r], oil_[r], 5)) {
            stepOpacity(wax_[r], -5);
            stepOpacity(smallDirt_[r], -5);
        }
        if (oil_[r]->getOpacity() != 255) continue;
        sparkleLater(0.5f, limbs_[r]);
        ++oiledLimbs_;
        // Rubbing goes on on the other limb without a new tap.
        rubbedLimb_ = r == 1 ? 2 : 1;
        if (oiledLimbs_ < 2 || levelDone_) continue;
        levelDone_ = true;
        rubActive_ = false;
        rubHand_->setVisible(false);
        rubHand_->setPosition(onLayer(100, 5846));
        for (eng::Sprite* oil : {oil_[1], oil_[2]})
            oil->runAction(
                eng::Sequence::create({eng::DelayTime::create(1.0f), eng::FadeTo::create(1.0f, 0)}));
        after(2.0f, [this] {
            if (oiledLimbs_ == 2 && Setting) Setting->ViewDone();
        });
    }
}

void LimbSpa::stopRub() {
    endRub(background_, rubHand_);
    rubActive_ = false;
    for (int q = 1; q <= 2; ++q)
        if (oil_[q]->getOpacity() != 255) oilSpots_[q]->setVisible(true);
}
