// The face spa's three painting steps (soap, cream, face mask) on the eraser and their rinses.
#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "game/levels/common/MarkTags.h"
#include "game/levels/common/SoundThrottle.h"
#include "game/levels/spa/FaceSpa.h"
#include "game/shell/ui/Helpers.h"

using namespace face_spa;

namespace {

const PaintStep* paintStepOf(int tool) {
    for (const PaintStep& step : kPaintSteps)
        if (step.tool == tool) return &step;
    return nullptr;
}

} // namespace

void FaceSpa::paintMove() {
    const PaintStep* step = paintStepOf(heldTool);
    eng::Sprite* brush = step->brush == 0 ? soapBrush_ : creamBrush_;
    brush->setPosition(touchPoint + offset(step->brushOffset));
    drawTextureRendering();

    // The brush not in use rests at its parking place, so only the held tool's brush can meet anything.
    const eng::Rect box = brush->getBoundingBox();
    if (eraser_.meetsAnyCheckpoint(box)) playThrottled(background_, "PAINT.mp3", 2.42f);
    eraser_.markCheckpoints(box, [this, step](int) {
        if (++stepCounter == kCheckpointCount) paintComplete(*step);
    });
}

void FaceSpa::paintComplete(const PaintStep& step) {
    DoCloseEye();
    eng::Sprite* tool = endPaintStep(eraser_, soapBrush_);
    paintDone_ = true;

    if (step.hiddenOverlay) overlay(step.hiddenOverlay)->setVisible(false);

    // The mask's shower waits for the clock as well: if the slices have not started it yet, the clock's
    // end unlocks the shower instead.
    if (step.shower != kThirdShower || clock_->getTag() == mark_tag::kDone)
        makeShowerPickable(step.shower, true);
    else
        TouchStatus(true);

    tool->runAction(
        eng::Sequence::create({eng::MoveTo::create(0.5f, toolHomePosition),
                               eng::CallFunc::create([this] { DelayParticle(1, model_, centreOf(model_)); }),
                               eng::DelayTime::create(0.5f)}));
}

void FaceSpa::makeShowerPickable(int shower, bool touchOnAfter) {
    eng::Sprite* tool = tools_[shower];
    eng::Sprite* cover = showerCovers_[shower == kFirstShower ? 1 : (shower == kSecondShower ? 2 : 3)];
    std::vector<eng::FiniteTimeAction*> steps{
        eng::DelayTime::create(2.0f),
        eng::CallFunc::create([this, tool] { DelayParticle(2, tool, centreOf(tool)); }),
        eng::CallFunc::create([tool, cover] {
            tool->setOpacity(kPickable);
            cover->setVisible(false);
        })};
    if (touchOnAfter) steps.push_back(eng::CallFunc::create([this] { TouchStatus(true); }));
    tool->runAction(eng::Sequence::create(steps));
}

void FaceSpa::rinseMove() {
    if (shower_.follow(touchPoint, levelScale(), faceBox_, maskLayer_, dropsAndTowel_, nextPanel_))
        rinseComplete();
}

void FaceSpa::rinseComplete() {
    DoCloseEye();
    showNextPanel();
    TouchStatus(false);
    eraser_.clearTransparent();
    isToolHeld = 0;
    // The shower keeps opacity 255: nothing completes a second time.
    shower_.finish(*this, tools_[heldTool], toolHomePosition, false, model_, dropsAndTowel_, levelScale());
}
