// The face spa's touch frame: what picking and releasing each tool does, the other taps (peel, towel,
// Next panel) and the phase change.
#include "engine/action/Actions.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/ParticleSystem.h"
#include "game/levels/common/NextPanel.h"
#include "game/levels/spa/FaceSpa.h"
#include "game/shell/ui/Helpers.h"

using namespace face_spa;

namespace {

eng::AudioEngine* audio() {
    return eng::AudioEngine::getInstance();
}

} // namespace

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
    if (n != 5 && n != 6 && n != 7 && n != 9 && n != 10) CloseEyeStop();
}

void FaceSpa::onToolPicked(int n) {
    switch (n) {
    case 2:
    case 4:
    case 15:
        shower_.pick(touchPoint, levelScale());
        break;
    case 5:
    case 7: {
        if (n == 5) tools_[n]->setRotation(30);
        eng::Sprite* const* spots = n == 5 ? acneSpots1_ : acneSpots2_;
        for (int k = 1; k <= kSpotCount; ++k)
            if (spots[k]->getOpacity() > 0) pimpleMarkers_[k]->setVisible(true);
        break;
    }
    case 6:
        noseMarker_->setVisible(true);
        break;
    case 8:
        steamParticles_->setPosition(touchPoint);
        audio()->playEffect("steam machine.mp3", true);
        break;
    case 9:
    case 10:
        if (!placedPadLeft_->isVisible()) padMarkerLeft_->setVisible(true);
        if (!placedPadRight_->isVisible()) padMarkerRight_->setVisible(true);
        break;
    case 11:
        tools_[n]->setRotation(30);
        break;
    case 13:
    case 14:
        tools_[n]->setScale(minscale);
        break;
    case 16:
        sprayParticles_->setPosition(touchPoint);
        audio()->playEffect("blush.mp3", true);
        break;
    default:
        break;
    }
}

void FaceSpa::touchMoved() {
    if (isToolHeld == 1) {
        tools_[heldTool]->setPosition(touchPoint);
        switch (heldTool) {
        case 1:
        case 3:
        case 12:
            paintMove();
            break;
        case 2:
        case 4:
        case 15:
            rinseMove();
            if (heldTool == 15) sliceWash();
            break;
        case 5:
            acneMove(kAcneRemover, 1);
            break;
        case 7:
            acneMove(kAcneBottle, 2);
            break;
        case 8:
            steamMove();
            break;
        case 11:
            tweezerMove();
            break;
        case 16:
            sprayMove();
            break;
        default:
            break; // the drop tools only follow the finger
        }
    } else if (dropsAndTowel_.held()) {
        dropsAndTowel_.wipe(touchPoint, tipDetector_, table_, *this, model_);
    }
}

void FaceSpa::touchEnded() {
    if (isToolHeld == 1) {
        switch (heldTool) {
        case 6:
            noseDrop();
            break;
        case 9:
        case 10:
            padDrop();
            break;
        case 13:
        case 14:
            sliceDrop();
            break;
        default:
            releaseTool();
            break;
        }
    }
    if (dropsAndTowel_.held()) dropsAndTowel_.release(*this);
}

void FaceSpa::releaseTool() {
    const int n = heldTool;
    DelaySound(99);
    if (n != 5 && n != 7) DoCloseEye();
    sendHeldToolHome();
    switch (n) {
    case 2:
    case 4:
    case 15:
        shower_.park(levelScale());
        break;
    case 5:
    case 7:
        for (int k = 1; k <= kSpotCount; ++k)
            pimpleMarkers_[k]->setVisible(false);
        break;
    case 8:
        park(steamParticles_, 7150, 200);
        break;
    case 16:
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
    pressNextPanel(nextPanel_, minscale);
    ++phase_;

    // The wipe count restarts, the towel goes off to the right and the drops hide.
    dropsAndTowel_.leave();
    for (int n = 1; n <= kTrayCount; ++n)
        trays_[n]->setScale(0);
    for (int n = 1; n <= kToolCount; ++n)
        tools_[n]->setScale(0);
    eraser_.reopenCheckpoints();
    paintDone_ = false;
    moveCounter_ = 0;
    stepCounter = 0;
    secondCounter_ = 0;

    bringInPhase(phase_);
}

void FaceSpa::bringInPhase(int phase) {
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
    maskLayer_->setVisible(false);
    maskLayer_->setOpacity(255);
    GeneratingRenderTexture();
    maskLayer_->setVisible(true);
}

void FaceSpa::returnWithPraise(eng::Sprite* tool, float waitBeforePraise) {
    std::vector<eng::FiniteTimeAction*> steps{eng::MoveTo::create(0.5f, toolHomePosition),
                                              eng::CallFunc::create([this] { ChangeEndTexture(); })};
    if (waitBeforePraise > 0) steps.push_back(eng::DelayTime::create(waitBeforePraise));
    steps.push_back(eng::CallFunc::create([this] { DelayParticle(1, model_, centreOf(model_)); }));
    steps.push_back(eng::DelayTime::create(0.5f));
    steps.push_back(eng::CallFunc::create([this] { TouchStatus(true); }));
    tool->runAction(eng::Sequence::create(steps));
}
