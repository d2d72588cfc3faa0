// The hair spa's steps on the hair itself: pouring and rubbing in shampoo or conditioner, rinsing it
// out, the scissors' path and the dryer, which ends the level.
#include "engine/action/Actions.h"
#include "engine/action/Animation.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/scene/ParticleSystem.h"
#include "game/levels/common/OpacityRamp.h"
#include "game/levels/common/SoundThrottle.h"
#include "game/levels/spa/HairSpa.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"
#include "game/shell/ui/Helpers.h"

using namespace hair_spa;

// Searches kWashes for the row whose phase equals phase_. A phase without a row gives null, so
// callers must test the result, as rubMove does.
const Wash* HairSpa::currentWash() const {
    for (const Wash& wash : kWashes)
        if (wash.phase == phase_) return &wash;
    return nullptr;
}

// Does nothing until the bottle meets the drop target. The bottle then tilts for 0.2 s, holds for
// 0.3 s, straightens for 0.2 s and moves home for 0.5 s, so the rub spot appears 1.2 s after the
// drop.
void HairSpa::pourMove() {
    eng::Sprite* bottle = tools_[heldTool];
    if (!dropOnTarget(bottle)) return;
    audio()->playEffect("bottle_shake.mp3");
    bottle->setPosition(modelAnchored(456, 530));
    bottle->runAction(
        eng::Sequence::create({eng::RotateTo::create(0.2f, -60), eng::DelayTime::create(0.3f),
                               eng::RotateTo::create(0.2f, 0), eng::MoveTo::create(0.5f, toolHomePosition),
                               eng::CallFunc::create([this] { rubSpot_->setVisible(true); })}));
    // Runs beside the bottle's sequence, not in it: the blob starts to grow at 0.2 s, when the
    // tilt is complete, and is full size at 0.4 s, while the bottle is still tilted.
    foamBlob_->runAction(
        eng::Sequence::create({eng::DelayTime::create(0.2f), eng::ScaleTo::create(0.2f, 1.0f)}));
}

void HairSpa::startRub() {
    rubActive_ = true;
    rubHand_->setVisible(true);
    rubHand_->setPosition(touchPoint);
    rubSpot_->setVisible(false);
}

// Turns hand movement into foam: a step that rampOpacity lets through adds 5 to the foam layer and
// takes 5 from the poured blob. A layer that starts at 0 needs 255 / 5 = 51 steps.
void HairSpa::rubMove() {
    rubHand_->setPosition(touchPoint);
    // The hidden drop target stands for the hair's box.
    if (!rubHand_->getBoundingBox().intersectsRect(dropTarget_->getBoundingBox())) return;
    if (rubSpot_->isVisible()) rubSpot_->setVisible(false);
    playThrottled(background_, "PAINT.mp3", 2.42f);
    const Wash* wash = currentWash();
    if (!wash || !rampOpacity(foamBlob_, foamLayer_, +5)) return;
    stepOpacity(foamBlob_, -5);
    if (wash->fadesDirt) stepOpacity(hairDirt_, -5);
    if (foamLayer_->getOpacity() != 255) return;

    after(0.5f, [this] { DelayParticle(1, model_, modelCentre()); });
    // Ends the rub as soon as the foam is full, without waiting for stopRub.
    rubActive_ = false;
    rubHand_->setVisible(false);
    park(rubHand_, 100, 5846);
    // Opacity doubles as a tool's state: kPickable opens the rinse with the shower that belongs to
    // this wash.
    tools_[wash->shower]->setOpacity(kPickable);
    showerOverlays_[wash->shower == kFirstShower ? 1 : 2]->setVisible(false);
}

void HairSpa::stopRub() {
    endRub(background_, rubHand_);
    rubActive_ = false;
    // The rub can be taken up again where it stopped.
    if (foamLayer_->getOpacity() != 255) rubSpot_->setVisible(true);
}

void HairSpa::rinseMove() {
    if (!rinse_.follow(touchPoint, levelScale(), rinseTarget_, foamLayer_, drops_, nextPanel_)) return;
    nextPanel_->setVisible(true);
    TouchStatus(false);
    // heldTool keeps its number when isToolHeld is cleared, so finish can still be given the right
    // tool.
    isToolHeld = 0;
    rinse_.finish(*this, tools_[heldTool], toolHomePosition, true, model_, drops_, levelScale());
}

void HairSpa::scissorsMove() {
    // Touches stay on: nothing else can be picked while the scissors cut.
    if (dropOnTarget(tools_[kScissors])) runScissorPath();
}

// Turns kScissorPath into one sequence. A segment with a hidesPiece number moves to the next cut
// point and then hides that piece; one with 0 sets the cuttings' rotation, then moves to the next
// turn point while turning.
void HairSpa::runScissorPath() {
    eng::Sprite* scissors = tools_[kScissors];
    auto* cuttings = eng::ParticleSystem::create("hairFall2.plist");
    cuttings->setPosition(centreOf(scissors));
    scissors->addChild(cuttings);

    scissors->setPosition(scissorTurnPoints_[1]);
    audio()->playEffect("scissor2.mp3", true);
    // Runs alongside the path, since an endless action inside the sequence would keep the steps
    // after it from starting.
    scissors->runAction(eng::RepeatForever::create(
        eng::Animate::create(eng::Animation::create({"hs_scissor_1.png", "hs_scissor_2.png"}, 0.2f))));

    std::vector<eng::FiniteTimeAction*> path;
    // Two separate cursors: turn point 1 is already used as the starting place, so the path reads
    // on from 2, while cut points start at 1.
    int turn = 2, cut = 1;
    for (const ScissorSegment& s : kScissorPath) {
        if (s.hidesPiece) {
            eng::Sprite* piece = cutPieces_[s.hidesPiece];
            const bool last = s.hidesPiece == kCutPieceCount;
            path.push_back(eng::MoveTo::create(s.seconds, scissorCutPoints_[cut++]));
            // Captures by value, because the loop's variables are gone by the time the action
            // runs.
            path.push_back(eng::CallFunc::create([piece, cuttings, last] {
                piece->setVisible(false);
                if (last) cuttings->stopSystem();
            }));
        } else {
            const float rotation = s.particleRotation;
            path.push_back(eng::CallFunc::create([cuttings, rotation] { cuttings->setRotation(rotation); }));
            path.push_back(eng::Spawn::create({eng::MoveTo::create(s.seconds, scissorTurnPoints_[turn++]),
                                               eng::RotateTo::create(s.turnSeconds, s.turnTo)}));
        }
    }
    path.push_back(eng::CallFunc::create([this, scissors] {
        // Also ends the cutting animation.
        scissors->stopAllActions();
        scissors->setTexture("hs_scissor.png");
        DelaySound(99);
        // Started after stopAllActions, which would otherwise cancel the way home too. The dryer
        // becomes pickable at the end, once the 1 s move is over.
        scissors->runAction(eng::Sequence::create(
            {eng::Spawn::create(
                 {eng::MoveTo::create(1.0f, toolHomePosition), eng::RotateTo::create(0.7f, 0.0f)}),
             eng::CallFunc::create([this] { DelayParticle(1, model_, modelCentre()); }),
             eng::CallFunc::create([this] { TouchStatus(true); }),
             eng::CallFunc::create([this] { tools_[kDryer]->setOpacity(kPickable); })}));
    }));
    scissors->runAction(eng::Sequence::create(path));
}

void HairSpa::dryerMove() {
    tipBox_->setPosition(touchPoint + offset(kDryerTip));
    if (!tipBox_->getBoundingBox().intersectsRect(dryerTarget_->getBoundingBox())) return;
    // The 0.1 s delay run on the target serves as the fade's timer, so steps of 5 don't follow the
    // touch rate. From 255 to 0 that is 51 steps, about 5 s of drying.
    if (rampReady(dryerTarget_)) {
        stepOpacity(roughHair_, -5);
        dryerTarget_->runAction(eng::DelayTime::create(0.1f));
    }
    if (roughHair_->getOpacity() != 0) return;

    isToolHeld = 0;
    tools_[kDryer]->setOpacity(kUsed);
    TouchStatus(false);
    DelaySound(99);
    dryerParticles_->stopSystem();
    tools_[kDryer]->runAction(eng::Sequence::create(
        {eng::MoveTo::create(0.5f, toolHomePosition),
         eng::CallFunc::create([this] { DelayParticle(1, model_, modelCentre()); }),
         eng::CallFunc::create([this] { TouchStatus(true); }), eng::CallFunc::create([] {
             if (Setting) Setting->ViewDone();
         })}));
}
