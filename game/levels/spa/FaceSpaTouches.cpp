// The face spa's touch frame: what picking and releasing each tool does, the other taps (peel, towel,
// Next panel) and the phase change.
#include "engine/action/Actions.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/scene/ParticleSystem.h"
#include "game/levels/common/NextPanel.h"
#include "game/levels/spa/FaceSpa.h"
#include "game/shell/ui/Helpers.h"

using namespace face_spa;

// The applied strip's box is in the model's coordinates, so the touch is converted before that
// test, while the towel and the panel take the plain touch point. Tools are tried first and apart
// from the chain below, in which the first match wins, so a single touch never both peels and
// changes the phase.
void FaceSpa::touchBegan() {
    modelTouchPoint_ = model_->convertToNodeSpace(touchPoint);
    pickUpTools();

    if (appliedStrip_->getBoundingBox().containsPoint(modelTouchPoint_) && hintHandAnim_->isVisible()) {
        peel();
    } else if (dropsAndTowel_.canTake(touchPoint)) {
        dropsAndTowel_.take();
    } else if (nextPanelTapped(nextPanel_, touchPoint)) {
        phaseChange();
    }
}

void FaceSpa::onPickingTool(int n) {
    if (n != kAcneRemoverTool && n != kNoseStrip && n != kAcneBottleTool && n != kLeftPouch &&
        n != kRightPouch)
        CloseEyeStop();
}

void FaceSpa::onToolPicked(int n) {
    switch (n) {
    case kFirstShower:
    case kSecondShower:
    case kThirdShower:
        shower_.pick(touchPoint, levelScale());
        break;
    case kAcneRemoverTool:
    case kAcneBottleTool: {
        if (n == kAcneRemoverTool) tools_[n]->setRotation(30);
        // Each of the two tools has its own row of spot pictures but shares the markers. An
        // opacity above 0 means the spot is still to be treated by this tool, so a spot finished
        // in one row can still be marked for the other.
        eng::Sprite* const* spots = n == kAcneRemoverTool ? acneSpots1_ : acneSpots2_;
        for (int k = 1; k <= kSpotCount; ++k)
            if (spots[k]->getOpacity() > 0) pimpleMarkers_[k]->setVisible(true);
        break;
    }
    case kNoseStrip:
        noseMarker_->setVisible(true);
        break;
    case kSteamer:
        steamParticles_->setPosition(touchPoint);
        audio()->playEffect("steam machine.mp3", true);
        break;
    case kLeftPouch:
    case kRightPouch:
        // Either pouch marks both eyes that are still free: with the left pad placed, only the
        // right marker comes on.
        if (!placedPadLeft_->isVisible()) padMarkerLeft_->setVisible(true);
        if (!placedPadRight_->isVisible()) padMarkerRight_->setVisible(true);
        break;
    case kTweezerTool:
        tools_[n]->setRotation(30);
        break;
    case kLeftSlice:
    case kRightSlice:
        // A slice lies on the tray at 0.5 times minscale, so this doubles it to full size in the
        // hand.
        tools_[n]->setScale(minscale);
        break;
    case kSpray:
        sprayParticles_->setPosition(touchPoint);
        audio()->playEffect("blush.mp3", true);
        break;
    default:
        break;
    }
}

void FaceSpa::touchMoved() {
    // The held tool has the first claim on a move; the towel wipes only when moveHeldTool returns
    // false.
    if (!moveHeldTool() && dropsAndTowel_.held())
        dropsAndTowel_.wipe(touchPoint, tipDetector_, table_, *this, model_);
}

void FaceSpa::touchEnded() {
    releaseHeldTool();
    if (dropsAndTowel_.held()) dropsAndTowel_.release(*this);
}

void FaceSpa::releaseTool() {
    // The number is copied first because the switch needs it after the tool has been sent home.
    const int n = heldTool;
    DelaySound(99);
    if (n != kAcneRemoverTool && n != kAcneBottleTool) DoCloseEye();
    sendHeldToolHome();
    switch (n) {
    case kFirstShower:
    case kSecondShower:
    case kThirdShower:
        shower_.park(levelScale());
        break;
    case kAcneRemoverTool:
    case kAcneBottleTool:
        for (int k = 1; k <= kSpotCount; ++k)
            pimpleMarkers_[k]->setVisible(false);
        break;
    case kSteamer:
        // The trays stand at x below 700, so 7150 takes the particles far off to the right instead
        // of ending them here.
        park(steamParticles_, 7150, 200);
        break;
    case kSpray:
        park(sprayParticles_, 7150, 200);
        break;
    default:
        break;
    }
}

void FaceSpa::showNextPanel() {
    nextPanel_->setVisible(true);
}

void FaceSpa::phaseChange() {
    // The wipe count restarts, the towel goes off to the right and the drops hide.
    beginPhaseChange(
        nextPanel_, phase_, [this] { dropsAndTowel_.leave(); }, {trays_, tools_}, &eraser_);
    paintDone_ = false;
    moveCounter_ = 0;
    secondCounter_ = 0;

    // Must come after beginPhaseChange, which is handed phase_: the tables have to be searched
    // with the new phase, and with the counters already cleared.
    bringInPhase(phase_);
}

void FaceSpa::bringInPhase(int phase) {
    // Phases 1 and 4 renew the mask here, for example phase 4 with mask_2.png. Phase 0 also has a
    // painting step but is left out by the test.
    for (const PaintStep& step : kPaintSteps)
        if (step.phase == phase && phase > 0) renewSnapshot(step.maskImage);
    if (phase == 5) nextPanel_->setVisible(false);
    for (int n = 1; n <= kTrayCount; ++n)
        if (kTrays[n].phase == phase)
            trays_[n]->runAction(eng::ScaleTo::create(0.3f, kTrays[n].scale * minscale));
    for (int n = 1; n <= kToolCount; ++n)
        if (kTools[n].phase == phase)
            tools_[n]->runAction(eng::ScaleTo::create(0.3f, kTools[n].scale * minscale));
}

void FaceSpa::renewSnapshot(const char* maskImage) {
    maskLayer_->setTexture(maskImage);
    // The mask stays hidden while the texture is generated and is shown again straight after, so
    // the order of these calls matters.
    maskLayer_->setVisible(false);
    maskLayer_->setOpacity(255);
    GeneratingRenderTexture();
    maskLayer_->setVisible(true);
}

void FaceSpa::returnWithPraise(eng::Sprite* tool, float waitBeforePraise) {
    std::vector<eng::FiniteTimeAction*> steps{eng::MoveTo::create(0.5f, toolHomePosition),
                                              eng::CallFunc::create([this] { ChangeEndTexture(); })};
    // With a wait of 1 second, touches return after 0.5 + 1 + 0.5 = 2 seconds; with 0 no delay is
    // added and they return after 1 second.
    if (waitBeforePraise > 0) steps.push_back(eng::DelayTime::create(waitBeforePraise));
    steps.push_back(eng::CallFunc::create([this] { DelayParticle(1, model_, centreOf(model_)); }));
    steps.push_back(eng::DelayTime::create(0.5f));
    steps.push_back(eng::CallFunc::create([this] { TouchStatus(true); }));
    tool->runAction(eng::Sequence::create(steps));
}
