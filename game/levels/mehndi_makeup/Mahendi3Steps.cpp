// The henna application view's steps: the shower and the towel that wash the hands, and the cone,
// lemon and cotton that paint the design through the eraser.
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "game/levels/common/OpacityRamp.h"
#include "game/levels/common/SoundThrottle.h"
#include "game/levels/mehndi_makeup/Mahendi3.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"
#include "game/shell/ui/Helpers.h"

using namespace mahendi3;

// Washing runs first: showerMove counts moves over the hands until showerDone frees the towel, and
// towelMove wipes drops until towelDone shows the Next panel. Each painting stage then goes
// through paintMove, which stamps the brush and counts checkpoints, and paintDone, which sends the
// tool home. Both phases share stepCounter, and the end steps turn touch off until the tool is
// back.
void Mahendi3::showerMove() {
    rinse_.place(touchPoint, levelScale());
    if (rinse_.sprays({eraser_.checkpoint(kShowerTarget)})) {
        dropsStarted_ = true;
        drops_.showHiddenDrops();
    }
    // Moves off the hands are not counted. If the spray first reaches the target on counted move
    // 350, the wash ends on that same move. The opacity test keeps showerDone from running again,
    // because it sets the stand to 255.
    if (!rinse_.sprays({hand_})) return;
    // From the 300th move on: the spray may reach the target only after 300 moves over the hands.
    if (++stepCounter >= kShowerMoves && stands_[kTowelStand]->getOpacity() != 255 && dropsStarted_)
        showerDone();
}

void Mahendi3::showerDone() {
    TouchStatus(false);
    eraser_.clearTransparent();
    isToolHeld = 0;
    RinseEnd end;
    end.usedUp = true;
    end.sparkled = {hand_};
    end.towelComesIn = false;
    // Touch returns only through this callback, so no tool can be picked while the shower travels
    // home.
    end.afterReturn = [this] { TouchStatus(true); };
    rinse_.finish(*this, tools_[kShower], toolHomePosition, drops_, levelScale(), end);
    tools_[kTowel]->setOpacity(kPickable);
    stands_[kTowelStand]->setOpacity(255);
}

// The probe follows the finger because its box, not the towel's, is tested against the drops.
void Mahendi3::towelMove() {
    towelProbe_->setPosition(touchPoint);
    if (drops_.wipeDrops(towelProbe_, table_)) towelDone();
}

void Mahendi3::towelDone() {
    isToolHeld = 0;
    TouchStatus(false);
    eng::Sprite* towel = tools_[kTowel];
    towel->setOpacity(kUsed);
    towel->runAction(eng::Sequence::create(
        {eng::MoveTo::create(0.5f, toolHomePosition),
         eng::CallFunc::create([this] { DelayParticle(1, hand_, centreOf(hand_)); }),
         eng::CallFunc::create([this] { TouchStatus(true); }), eng::CallFunc::create([this] {
             nextPanel_->setVisible(true);
             tools_[kTowel]->setVisible(false);
             stands_[kTowelStand]->setVisible(true);
         }),
         eng::CallFunc::create([this] { TouchStatus(true); })}));
}

void Mahendi3::paintMove() {
    // For the cone the brush lies 90 left of and 95 above the finger, so a finger at (300, 500)
    // paints at (210, 595) in design units; lemon and cotton paint at the finger.
    brush_->setPosition(touchPoint + offset(kStages[stage_].brushOffset));
    if (heldTool == kCotton) stepOpacity(cottonStain_, 5);
    drawTextureRendering();

    const eng::Rect box = brush_->getBoundingBox();
    if (eraser_.meetsAnyCheckpoint(box)) playThrottled(background_, "PAINT.mp3", 2.42f);
    eraser_.markCheckpoints(box, [this](int) {
        ++stepCounter;
        eng::log("Count is %d", stepCounter);
        // Tested for equality, so the stage ends once, on count 136; stepCounter has to start each
        // stage at 0.
        if (stepCounter == kCheckpointCount) paintDone();
    });
}

// The callbacks read heldTool after the 0.5 s move, so it must keep its value until they have run.
void Mahendi3::paintDone() {
    // The whole new layer shows.
    eng::Sprite* tool = endPaintStep(eraser_, brush_);
    tool->runAction(eng::Sequence::create(
        {eng::MoveTo::create(0.5f, toolHomePosition), eng::CallFunc::create([this] {
             if (heldTool != kCone) return;
             tools_[kCone]->setVisible(false);
             stands_[kConeStand]->setVisible(true);
         }),
         eng::CallFunc::create([this] { DelayParticle(1, hand_, centreOf(hand_)); }),
         eng::CallFunc::create([this] { TouchStatus(true); }), eng::CallFunc::create([this] {
             if (heldTool == kCone || heldTool == kLemon)
                 nextPanel_->setVisible(true);
             else if (Setting)
                 Setting->ViewDone();
         })}));
}
