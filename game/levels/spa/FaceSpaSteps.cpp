// Phases 2 and 3 of the face spa: acne spots, nose strip, steamer, eye pads and tweezer.
#include "engine/action/Actions.h"
#include "engine/action/Animation.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/scene/ParticleSystem.h"
#include "game/levels/common/MarkTags.h"
#include "game/levels/spa/FaceSpa.h"
#include "game/shell/ui/Helpers.h"

using namespace face_spa;

namespace {

// Compares the boxes as each node's parent sees them, so both nodes must share a parent space; the
// tools and detectors are all children of the layer.
bool meets(eng::Node* a, eng::Node* b) {
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

// A small one-off burst on a target, in the target's own space.
void burstOn(eng::Node* target, const char* file) {
    // The burst becomes a child of the target. The callers make the target transparent instead of
    // hiding it, as hiding a node would hide its children too.
    auto* burst = eng::ParticleSystem::create(file);
    burst->setPosition(centreOf(target));
    burst->setScale(0.5f);
    target->addChild(burst);
}

} // namespace

// Needs all three jobs: 7 spots by the remover, 7 by the bottle and the nose strip peeled. Laying
// the strip on is not enough, because only peel hides noseDirt_.
bool FaceSpa::phaseTwoDone() const {
    return stepCounter == 7 && secondCounter_ == 7 && !noseDirt_->isVisible();
}

// The steamer counts on past 200 when it is used again, so it is done at 200 or more.
bool FaceSpa::phaseThreeDone() const {
    return moveCounter_ >= kMovesToFinish && stepCounter == 10 && !eyeDust_->isVisible();
}

void FaceSpa::acneMove(const TipStep& step, int row) {
    eng::Sprite* tool = tools_[step.tool];
    tipDetector_->setPosition(touchPoint + offset(step.tipOffset));
    eng::Sprite* const* detectors = row == 1 ? acneDetectors1_ : acneDetectors2_;
    eng::Sprite* const* spots = row == 1 ? acneSpots1_ : acneSpots2_;
    // A reference, so the increment below goes straight to the member that phaseTwoDone reads.
    int& counter = row == 1 ? stepCounter : secondCounter_;
    for (int k = 1; k <= kSpotCount; ++k) {
        // The tag makes a detector count once, even though the tip may rest on it for many moves.
        if (detectors[k]->getTag() == mark_tag::kDone || !meets(tipDetector_, detectors[k])) continue;
        ++counter;
        pimpleMarkers_[k]->setVisible(false);
        detectors[k]->setTag(mark_tag::kDone);
        spots[k]->setOpacity(0);
        if (row == 1) {
            eng::AudioEngine::getInstance()->playEffect("pimple remove.mp3");
            burstOn(spots[k], "New_pimple.plist");
        }
        // The ending runs only when the count equals the goal. The goals must therefore agree with
        // the 7s in phaseTwoDone, or the panel would not come from here.
        if (counter != step.goal) continue;
        TouchStatus(false);
        if (row == 1) tool->setRotation(0);
        isToolHeld = 0;
        returnWithPraise(tool, 0);
        if (phaseTwoDone()) showNextPanel();
    }
}

// On a hit the strip tool is swapped for appliedStrip_, a child of the model, and the hand hint
// invites the peel. The marker goes away whether or not the strip lands.
void FaceSpa::noseDrop() {
    eng::Sprite* strip = tools_[kNoseStrip];
    if (meets(strip, noseDropBox_)) {
        isToolHeld = 0;
        strip->setVisible(false);
        park(strip, 5000, 1822);
        appliedStrip_->setVisible(true);
        hintHandAnim_->setVisible(true);
        noseMarker_->setVisible(false);
        return;
    }
    noseMarker_->setVisible(false);
    sendHeldToolHome();
}

void FaceSpa::peel() {
    eng::AudioEngine::getInstance()->playEffect("wax remove.mp3");
    hintHandAnim_->setVisible(false);
    noseDirt_->setVisible(false);
    // Four frames of 0.1 s, then the strip turns transparent and bursts. Touch returns 0.5 s
    // later, and only then is the phase checked.
    appliedStrip_->runAction(eng::Sequence::create(
        {eng::Animate::create(eng::Animation::create(
             {"nose_ani1.png", "nose_ani2.png", "nose_ani3.png", "nose_ani4.png"}, 0.1f)),
         eng::FadeTo::create(0.0f, 0),
         eng::CallFunc::create([this] { DelayParticle(1, appliedStrip_, centreOf(appliedStrip_)); }),
         eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { TouchStatus(true); }),
         eng::CallFunc::create([this] {
             if (phaseTwoDone()) showNextPanel();
         })}));
}

void FaceSpa::steamMove() {
    eng::Sprite* steamer = tools_[kSteamer];
    // The steam follows the finger everywhere, but only moves with the steamer over the face are
    // counted; holding it still adds nothing.
    steamParticles_->setPosition(touchPoint);
    if (!meets(steamer, faceBox_)) return;
    // Exactly one move equals the goal, so using the steamer again raises the counter without
    // repeating the ending.
    if (++moveCounter_ != kMovesToFinish) return;
    DoCloseEye();
    TouchStatus(false);
    isToolHeld = 0;
    DelaySound(99);
    park(steamParticles_, 7150, 200);
    returnWithPraise(steamer, 0);
    if (phaseThreeDone()) showNextPanel();
}

void FaceSpa::padDrop() {
    eng::Sprite* pad = tools_[heldTool];
    // Unlike the slices, each pad fits only the eye of its own side.
    const int side = heldTool == kLeftPouch ? 1 : 2;
    if (meets(pad, eyeTargets_[side])) {
        isToolHeld = 0;
        pad->setVisible(false);
        park(pad, 5000, 1822);
        (side == 1 ? placedPadLeft_ : placedPadRight_)->setVisible(true);
        (side == 1 ? padMarkerLeft_ : padMarkerRight_)->setVisible(false);
        // The placed pads' visibility is the record of what has been laid. Fading changes only
        // their opacity, so they still read as visible afterwards.
        if (placedPadLeft_->isVisible() && placedPadRight_->isVisible()) EyeDrtAction();
        return;
    }
    padMarkerLeft_->setVisible(false);
    padMarkerRight_->setVisible(false);
    sendHeldToolHome();
}

void FaceSpa::tweezerMove() {
    eng::Sprite* tweezer = tools_[kTweezer.tool];
    tipDetector_->setPosition(touchPoint + offset(kTweezer.tipOffset));
    for (int k = 1; k <= kBrowCount; ++k) {
        eng::Sprite* detector = browDetectors_[k];
        // Starting the pluck below makes this test fail for the rest of the loop, so one move
        // takes one hair even if the tip meets two. The two frames of 0.2 s block the next hair
        // for 0.4 s.
        if (detector->getTag() == mark_tag::kDone || tweezer->getNumberOfRunningActions() != 0 ||
            !meets(tipDetector_, detector))
            continue;
        ++stepCounter;
        detector->setTag(mark_tag::kDone);
        browHairs_[k]->setOpacity(0);
        // While the pluck runs, no further hair can be plucked.
        tweezer->runAction(
            eng::Animate::create(eng::Animation::create({"tweezer_1.png", "tweezer_2.png"}, 0.2f)));
        eng::AudioEngine::getInstance()->playEffect("eyebrow.mp3");
        burstOn(browHairs_[k], "hair_eyebrow.plist");
        // The goal has to match the 10 in phaseThreeDone, as this step checks the phase only once,
        // on its last hair.
        if (stepCounter != kTweezer.goal) continue;
        DoCloseEye();
        TouchStatus(false);
        isToolHeld = 0;
        tweezer->setRotation(0);
        returnWithPraise(tweezer, 0.5f);
        if (phaseThreeDone()) showNextPanel();
    }
}
