// The hand and leg spas' washing and nail care: the soap uncovers the bubbles, the shower rinses them
// with the dirt, the towel may wipe the drops, the cotton cleans the nails and the cutter cuts them.
#include "engine/action/Actions.h"
#include "engine/action/Animation.h"
#include "engine/platform/audio/AudioEngine.h"
#include "game/levels/common/MarkTags.h"
#include "game/levels/common/OpacityRamp.h"
#include "game/levels/common/SoundThrottle.h"
#include "game/levels/spa/LimbSpa.h"

using namespace limb_spa;

// Moves the detector to the finger and pops up every hidden bubble its box meets. A bubble already
// visible is skipped, so passing over it again does not raise stepCounter; when the count reaches
// table_.bubbleCount the soap goes home and the shower becomes pickable.
void LimbSpa::soapMove() {
    soapDetector_->setPosition(touchPoint);
    const eng::Rect box = soapDetector_->getBoundingBox();
    // The hidden wax layers stand for the limbs' outlines.
    if (box.intersectsRect(wax_[1]->getBoundingBox()) || box.intersectsRect(wax_[2]->getBoundingBox()))
        playThrottled(background_, "soap_rub.mp3", 1.78f);
    const float ms = minscale;
    for (int i = 1; i <= table_.bubbleCount; ++i) {
        eng::Sprite* bubble = bubbles_[i];
        // A hidden bubble has scale 0: its box is the point where it stands.
        if (bubble->isVisible() || !box.intersectsRect(bubble->getBoundingBox())) continue;
        bubble->setVisible(true);
        bubble->runAction(
            eng::Sequence::create({eng::ScaleTo::create(0.1f, 1.1f * ms),
                                   eng::ScaleTo::create(0.1f, 0.9f * ms), eng::ScaleTo::create(0.1f, ms)}));
        ++stepCounter;
    }
    if (stepCounter < table_.bubbleCount || soapDone_) return;

    soapDone_ = true;
    eng::Sprite* soap = tools_[kSoap];
    soap->setOpacity(kUsed);
    // The hold ends before the flight home starts, so the soap stops following the finger and
    // lifting the finger does not send it home a second time.
    isToolHeld = 0;
    TouchStatus(false);
    praiseGate_ = 0;
    // Touch stays off for the 0.5 s flight and the 0.5 s delay after it. The shower becomes
    // pickable between the two, so it is ready before touch returns.
    soap->runAction(eng::Sequence::create(
        {eng::MoveTo::create(0.5f, toolHomePosition), eng::CallFunc::create([this] { sparkleOn(limbs_[1]); }),
         eng::CallFunc::create([this] {
             praiseGate_ = 0;
             tools_[kShower]->setOpacity(kPickable);
             showerWater_->setVisible(false);
         }),
         eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { TouchStatus(true); })}));
    // The delay equals the soap's flight time, so the second limb sparkles together with the
    // first.
    sparkleLater(0.5f, limbs_[2]);
}

// Leaves the rinsing itself to rinse_.follow and goes on only when that reports the end. The limbs
// that are to sparkle are handed to rinse_.finish in the RinseEnd instead of being lit here.
void LimbSpa::rinseMove() {
    // Wax layer 1 paces the rinse.
    if (!rinse_.follow(touchPoint, levelScale(), {hitAreas_[1], hitAreas_[2]}, wax_[1], rinsed_,
                       dropsAndTowel_, nextPanel_))
        return;
    nextPanel_->setVisible(true);
    TouchStatus(false);
    isToolHeld = 0;
    RinseEnd end;
    end.usedUp = true;
    end.sparkled = {limbs_[1], limbs_[2]};
    rinse_.finish(*this, tools_[kShower], toolHomePosition, dropsAndTowel_, levelScale(), end);
    // The first of the two sparkles speaks and raises the gate.
    praiseGate_ = 0;
}

// Fades the dirt of each nail under the cotton by one step per call, so a nail needs several moves
// and one move can work on several nails. stepCounter counts clean nails, and the last one sends
// the cotton home and opens the cutter.
void LimbSpa::cottonMove() {
    cottonDetector_->setPosition(touchPoint);
    const eng::Rect box = cottonDetector_->getBoundingBox();
    for (int i = 1; i <= kNailCount; ++i) {
        eng::Sprite* dirty = dirtyNails_[i];
        if (dirty->getOpacity() == 0 || !box.intersectsRect(nailHits_[i]->getBoundingBox())) continue;
        // The throttle runs on tableTop_, whose actions releaseTool does not stop, unlike those of
        // background_ that pace the soap sound.
        playThrottled(tableTop_, "scrubber.mp3", 1.59f);
        if (!cottonUsed_) {
            cottonUsed_ = true;
            tools_[kCotton]->setTexture("man_cotton_2.png");
        }
        if (nailMarkers_[i]->isVisible()) nailMarkers_[i]->setVisible(false);
        stepOpacity(dirty, -5);
        // The kDone tag lets a nail count once, and it also keeps onToolPicked from showing that
        // nail's marker when the cotton is picked again.
        if (dirty->getOpacity() != 0 || dirty->getTag() == mark_tag::kDone) continue;
        dirty->setTag(mark_tag::kDone);
        if (++stepCounter >= kNailCount && !cottonDone_) {
            cottonDone_ = true;
            isToolHeld = 0;
            TouchStatus(false);
            // The cutter counts its nails in the same stepCounter, so it has to start from zero.
            stepCounter = 0;
            DelaySound(99);
            eng::Sprite* cotton = tools_[kCotton];
            cotton->runAction(eng::Sequence::create({eng::MoveTo::create(0.5f, toolHomePosition),
                                                     eng::CallFunc::create([this, cotton] {
                                                         cotton->setLocalZOrder(12);
                                                         cotton->setOpacity(kUsed);
                                                         tools_[kCutter]->setOpacity(kPickable);
                                                     }),
                                                     eng::CallFunc::create([this] { TouchStatus(true); })}));
        }
        // Reached once for each nail as it comes clean, the last one included.
        sparkleOn(dirty);
    }
}

// Cuts a nail when the box at the cutter's tip meets its hit area. The tip offset is added because
// the finger holds the cutter away from its blades.
void LimbSpa::cutterMove() {
    toolDetector_->setPosition(touchPoint + offset(kCutterTip));
    const eng::Rect box = toolDetector_->getBoundingBox();
    eng::Sprite* cutter = tools_[kCutter];
    for (int i = 1; i <= kNailCount; ++i) {
        // One cut at a time: while the cutter snaps no other nail is cut.
        if (tips_[i]->getTag() == mark_tag::kDone || cutter->getNumberOfRunningActions() != 0 ||
            !box.intersectsRect(nailHits_[i]->getBoundingBox()))
            continue;
        // Two frames of 0.2 s keep an action running on the cutter for 0.4 s, which also stops the
        // rest of this loop from cutting a second nail in the same move.
        cutter->runAction(eng::Animate::create(
            eng::Animation::create({"mn_nail_cutter_3.png", "mn_nail_cutter_2.png"}, 0.2f)));
        eng::AudioEngine::getInstance()->playEffect("eyebrow.mp3");
        eng::Sprite* tip = tips_[i];
        // Tagged at the moment of the cut, not after the 1 s fall, so a tip still falling cannot
        // be cut or counted again.
        tip->setTag(mark_tag::kDone);
        tip->runAction(eng::Sequence::create(
            {eng::Spawn::create(
                 {eng::RotateTo::create(1.0f, 60), eng::MoveTo::create(1.0f, {tip->getPosition().x, -1000})}),
             eng::Hide::create()}));
        if (++stepCounter < kNailCount || cutterDone_) continue;
        cutterDone_ = true;
        isToolHeld = 0;
        TouchStatus(false);
        // Waxing counts its checkpoints in this counter too, so the ten or so cuts must not carry
        // over.
        stepCounter = 0;
        // Held tool 4: the first sparkle speaks and raises the gate, the second is silent.
        sparkleOn(limbs_[1]);
        sparkleOn(limbs_[2]);
        cutter->runAction(eng::Sequence::create({eng::MoveTo::create(0.5f, toolHomePosition),
                                                 eng::CallFunc::create([this, cutter] {
                                                     // The end texture is set and Next shown only once
                                                     // the cutter is home; touch returns right after.
                                                     cutter->setLocalZOrder(12);
                                                     ChangeEndTexture();
                                                     nextPanel_->setVisible(true);
                                                 }),
                                                 eng::CallFunc::create([this] { TouchStatus(true); })}));
    }
}
