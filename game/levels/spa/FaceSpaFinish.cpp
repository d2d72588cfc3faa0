// Phases 4 and 5 of the face spa: the orange slices and the clock, the slices' wash and the spray
// that ends the level.
#include "engine/action/Actions.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonNode.h"
#include "game/levels/common/MarkTags.h"
#include "game/levels/spa/FaceSpa.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"

using namespace face_spa;

// Either slice fits either eye: the first free target it touches takes it. A target already tagged
// is passed over, so a second slice dropped on a covered eye goes home.
void FaceSpa::sliceDrop() {
    eng::Sprite* slice = tools_[heldTool];
    int taken = 0;
    for (int t = 1; t <= 2 && !taken; ++t) {
        eng::Sprite* target = eyeTargets_[t];
        if (target->getTag() == mark_tag::kDone ||
            !slice->getBoundingBox().intersectsRect(target->getBoundingBox()))
            continue;
        isToolHeld = 0;
        slice->setPosition(eyeSlots_[t]);
        slice->setOpacity(kUsed);
        target->setTag(mark_tag::kDone);
        ++secondCounter_;
        taken = t;
    }
    if (taken) {
        if (eyeTargets_[1]->getTag() == mark_tag::kDone && eyeTargets_[2]->getTag() == mark_tag::kDone) {
            TouchStatus(false);
            // Tagged before the clock moves, so a mask finished later finds the tag and unlocks
            // the shower itself.
            clock_->setTag(mark_tag::kDone);
            // The clock slides in for 0.7 s and runs for 4 s, so clockEnd comes after 4.7 s and
            // gives touch back. It stays 2 s more and is off the screen again after 7.4 s.
            clock_->runAction(eng::Sequence::create(
                {eng::MoveTo::create(0.7f, onLayer(649, 713)),
                 eng::CallFunc::create([this] { clockStart(); }), eng::DelayTime::create(4.0f),
                 eng::CallFunc::create([this] { clockEnd(); }), eng::DelayTime::create(2.0f),
                 eng::MoveTo::create(0.7f, onLayer(1449, 713))}));
        }
        return;
    }
    // Once a slice lies, the eyes stay closed.
    if (secondCounter_ < 1) DoCloseEye();
    const float trayScale = 0.5f * minscale;
    // The callback reads heldTool when it runs, so heldTool must still name this slice by then.
    sendHeldToolHome(0, [this, trayScale] { tools_[heldTool]->setScale(trayScale); });
}

void FaceSpa::clockStart() {
    clock_->setAnimation(0, "clock_1", false);
    // The sound is started as a loop and does not end by itself.
    eng::AudioEngine::getInstance()->playEffect("clock_run.mp3", true);
}

void FaceSpa::clockEnd() {
    clock_->setAnimation(0, "clock_2", false);
    DelaySound(99);
    eng::AudioEngine::getInstance()->playEffect("clock_time_out.mp3");
    TouchStatus(true);
    // A mask finished after the clock's end unlocks the shower itself.
    if (paintDone_) makeShowerPickable(kThirdShower, false);
}

// Sends off slices that lie on an eye (kUsed) and are touched by the water. The running-action
// test keeps a slice that is already falling from being started again on each move.
void FaceSpa::sliceWash() {
    // 13 and 14 are the slices' places in tools_ and must follow the tool numbering.
    for (int n = 13; n <= 14; ++n) {
        eng::Sprite* slice = tools_[n];
        if (slice->getOpacity() != kUsed || slice->getNumberOfRunningActions() != 0 ||
            !waterSpot_->getBoundingBox().intersectsRect(slice->getBoundingBox()))
            continue;
        // Straight down and off the screen; -500 is a screen value, not scaled.
        slice->runAction(eng::MoveTo::create(0.7f, {slice->getPosition().x, -500}));
    }
}

void FaceSpa::sprayMove() {
    eng::Sprite* spray = tools_[kSpray];
    sprayParticles_->setPosition(touchPoint + eng::Vec2{0, 55 * minscale});
    if (!spray->getBoundingBox().intersectsRect(faceBox_->getBoundingBox())) return;
    // Only the move that reaches the goal exactly goes on, so the ending runs once however long
    // the player sprays.
    if (++moveCounter_ != kMovesToFinish) return;
    DoCloseEye();
    // The settings panel may be absent, hence the test.
    if (Setting) Setting->ViewDone();
    TouchStatus(false);
    isToolHeld = 0;
    DelaySound(99);
    park(sprayParticles_, 7150, 200);
    returnWithPraise(spray, 0.5f);
}
