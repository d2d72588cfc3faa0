// The face spa's scene: every sprite made at creation, the eye effects and the eraser's values.
#include "game/levels/spa/FaceSpa.h"

#include <cstring>

#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonNode.h"
#include "game/levels/common/LevelSprites.h"
#include "game/levels/common/TappingHint.h"
#include "game/shell/ui/Helpers.h"

using namespace face_spa;

eng::Scene* FaceSpa::scene() {
    return createLevelScene<FaceSpa>();
}

FaceSpa* FaceSpa::create() {
    return createLevel<FaceSpa>();
}

// Only the base class gets its values here. The sprite pointers stay null until addDecor,
// addEraser and addSprites have run, so nothing that touches a sprite may be called from the
// constructor.
FaceSpa::FaceSpa() : CareLevel({kAnchorK, true, kDelaySounds}) {}

namespace {

// A hidden hit box: only its bounding box is used.
eng::Sprite* addDetector(eng::Node* parent, eng::Vec2 at, float scale) {
    auto* sprite = CreatSprite(parent, "detectSpr_img.png", at, scale, 15);
    // The box stays in the scene at opacity 0. Its tag later records that the target has been
    // dealt with, so one box counts once.
    sprite->setOpacity(0);
    return sprite;
}

} // namespace

// Takes design coordinates. Callers pass points such as x 7150 or 5000, far right of a layout
// centred on x 384, so the node's box no longer meets anything on the face.
void FaceSpa::park(eng::Node* node, float x, float y) {
    node->setPosition(onLayer(x, y));
}

void FaceSpa::addDecor() {
    background_ = eng::Sprite::create("spa_bg.png");
    table_ = eng::Sprite::create("spa_table.png");
    frontBand_ = eng::Sprite::create("block_portraint.png");
    const std::pair<eng::Sprite*, DesignPoint> decor[] = {
        {background_, {384, 512}}, {table_, {384, 149}}, {frontBand_, {384, 50}}};
    for (const auto& [sprite, at] : decor) {
        sprite->setPosition(onLayer(at));
        // Width and height are scaled separately, so the decor stretches with the screen, while
        // the model and the tools keep their proportions through minscale.
        sprite->setScaleX(scaleX);
        sprite->setScaleY(scaleY);
    }
    addChild(background_, 0);
    // Order 11 puts the table and the band in front of the model (0) and the hair (10) but behind
    // the trays and tools (12).
    addChild(table_, 11);
    addChild(frontBand_, 11);
}

void FaceSpa::addEraser() {
    // The soap has this brush to itself; the other appliers share creamBrush_.
    soapBrush_ = eraser_.addBrush(this, kBrushImages[0], minscale);
    creamBrush_ = eraser_.addBrush(this, kBrushImages[1], minscale);
    eraser_.createCanvas(this, visibleSize);
}

// The order matters. addDecor must have made background_ for the snapshot, model_ must exist
// before its children, and the trays, tools and effects come after the snapshot so that they
// cannot be part of it.
void FaceSpa::addSprites() {
    const float ms = minscale;
    tipDetector_ = addHidden(this, "detectSpr_img.png", onLayer(502, 394), 0.3f * ms, 17);

    clock_ = eng::SkeletonNode::createWithJsonFile("clock_animation.json", "clock_animation.atlas", 1.0f);
    clock_->setScale(0.45f * ms);
    clock_->setPosition(onLayer(1449, 713));
    addChild(clock_, 15);

    model_ = CreatSprite(this, "spa_model.png", onLayer(396, 504), ms, 0);
    hair_ = CreatSprite(this, "hair.png", modelAnchored(396, 504), ms, 10);
    addModelChildren();

    for (int n = 1; n <= kBrowCount; ++n) {
        // The hair is a child of the model and uses the model's coordinates, while its detector
        // lies on the layer. Both describe the same brow point, so onModel and detector must be
        // changed together.
        browHairs_[n] =
            CreatSprite(model_, kBrows[n].image, {kBrows[n].onModel.x, kBrows[n].onModel.y}, 1.0f, 0);
        browDetectors_[n] = addDetector(this, modelAnchored(kBrows[n].detector), 0.5f * ms);
    }
    for (int n = 1; n <= kSpotCount; ++n) {
        const eng::Vec2 onModel{kSpots[n].onModel.x, kSpots[n].onModel.y};
        acneSpots2_[n] = CreatSprite(model_, "acne_2.png", onModel, 1.0f, 0);
        acneSpots1_[n] = CreatSprite(model_, "acne_1.png", onModel, 1.0f, 0);
        // Two detectors share one point, one for each acne tool. acneMove tags them separately, so
        // a spot treated with the remover still counts for the bottle.
        acneDetectors1_[n] = addDetector(this, modelAnchored(kSpots[n].detector), 0.2f * ms);
        acneDetectors2_[n] = addDetector(this, modelAnchored(kSpots[n].detector), 0.2f * ms);
        pimpleMarkers_[n] = addHidden(model_, "pimple_indication.png", onModel, 1.0f, 0);
    }

    placedPadLeft_ = addHidden(model_, "pouch_left.png", {372, 548}, 1.0f, 0);
    placedPadRight_ = addHidden(model_, "pouch_right.png", {372, 548}, 1.0f, 0);
    padMarkerLeft_ = addHidden(model_, "pouch_left2.png", {372, 548}, 1.0f, 0);
    padMarkerRight_ = addHidden(model_, "pouch_right2.png", {372, 548}, 1.0f, 0);
    for (int e = 1; e <= 2; ++e) {
        // A pad or slice is tested against the target's box, but a slice that hits is moved to the
        // slot, so it lies straight wherever the finger let it go.
        eyeTargets_[e] = addDetector(this, modelAnchored(kEyeTargets[e]), 0.8f * ms);
        eyeSlots_[e] = modelAnchored(kEyeSlots[e]);
    }

    // The drops fall whether shown or not; a rinse shows them.
    dropsAndTowel_.createDrops(this, kDropHomes, levelScale(), 60, 10);

    maskLayer_ = addHidden(this, "mask_0.png", onLayer(396, 504), ms, 0);
    // A hit area for the steamer and the spray. It can stay hidden because a bounding box does not
    // depend on visibility.
    faceBox_ = addHidden(this, "mask_dummy.png", onLayer(397, 573), ms, 15);
    closeEye_ = addHidden(this, "close_eye.png", modelAnchored(396, 504), ms, 10);
    DoCloseEye();
    dropsAndTowel_.createTowel(this, levelScale());

    // The snapshot holds the dirty face; painting the soap uncovers the soap look under it.
    GeneratingRenderTexture();
    // Shown only after the snapshot; earlier, the mask would cover the dirty face that the
    // snapshot has to hold.
    maskLayer_->setVisible(true);

    addTraysAndTools();
    addEffects();

    nextPanel_ = addHidden(this, "panel_next.png", onLayer(715, 200), ms, 18);
    eraser_.createCheckpoints(this, kCheckpointCount, ms);
    // Places the checkpoints created just above, so the two calls cannot be swapped.
    SetDummyPos();
    noseDropBox_ = addHidden(this, "detectDiff.png", modelAnchored(393, 496), 0.9f * ms, 50);
}

// Everything here is placed in the model's own space. The visibility of noseDirt_ and eyeDust_ is
// also progress: peel and EyeDrtAction hide them, and phaseTwoDone and phaseThreeDone read it.
void FaceSpa::addModelChildren() {
    const eng::Vec2 centre = centreOf(model_);
    faceTan_ = CreatSprite(model_, "face_tan.png", centre, 1.0f, 0);
    faceDirt_ = CreatSprite(model_, "face_dirt.png", centre, 1.0f, 0);
    eyeDust_ = CreatSprite(model_, "eye_dust.png", centre, 1.0f, 0);
    noseDirt_ = CreatSprite(model_, "nose_dirt.png", centre, 1.0f, 0);
    noseMarker_ = addHidden(model_, "nose_indication.png", {376, 525}, 1.0f, 0);
    appliedStrip_ = addHidden(model_, "nose_ani1.png", {376, 525}, 1.0f, 0);
    hintHandAnim_ = addHidden(model_, "Indication_Hand_Anim_1.png", {384, 510}, 0.4f, 0);
    runTappingHint(hintHandAnim_);
}

void FaceSpa::addTraysAndTools() {
    const float ms = minscale;
    for (int n = 1; n <= kTrayCount; ++n) {
        trays_[n] = CreatSprite(this, kTrays[n].image, onLayer(kTrays[n].tray), ms, 12);
        // Scale 0 keeps a tray out of sight; only tray 1 gets its real size back below, with the
        // soap applier and the first shower.
        trays_[n]->setScale(0);
    }
    trays_[1]->setScale(ms);
    for (int n = 1; n <= kToolCount; ++n) {
        tools_[n] = CreatSprite(this, kTools[n].image, onLayer(kTools[n].tray), ms, 12);
        tools_[n]->setScale(0);
        // Opacity is also a tool's state: makeShowerPickable sets kPickable and sliceDrop sets
        // kUsed. The cast narrows the table value, which must lie between 0 and 255.
        tools_[n]->setOpacity(uint8_t(kTools[n].opacity));
    }
    tools_[kSoapApplier]->setScale(ms);
    tools_[kFirstShower]->setScale(ms);
    setTools(tools_, kToolCount);
    auto paint = [this] { paintMove(); };
    auto rinse = [this] { rinseMove(); };
    auto acneSpots = [this] { acneMove(kAcneRemover, 1); };
    auto acneBottle = [this] { acneMove(kAcneBottle, 2); };
    auto pad = [this] { padDrop(); };
    auto slice = [this] { sliceDrop(); };
    // The drop tools (nose strip, pouches, slices) only follow the finger until they are let go.
    setToolHandlers({
        {kSoapApplier, paint, {}},
        {kFirstCreamApplier, paint, {}},
        {kSecondCreamApplier, paint, {}},
        {kFirstShower, rinse, {}},
        {kSecondShower, rinse, {}},
        {kThirdShower,
         [this] {
             // rinseMove can finish the rinse, so heldTool is checked after it and not before.
             rinseMove();
             if (heldTool == kThirdShower) sliceWash();
         },
         {}},
        {kAcneRemoverTool, acneSpots, {}},
        {kAcneBottleTool, acneBottle, {}},
        {kSteamer, [this] { steamMove(); }, {}},
        {kTweezerTool, [this] { tweezerMove(); }, {}},
        {kSpray, [this] { sprayMove(); }, {}},
        {kNoseStrip, {}, [this] { noseDrop(); }},
        {kLeftPouch, {}, pad},
        {kRightPouch, {}, pad},
        {kLeftSlice, {}, slice},
        {kRightSlice, {}, slice},
    });

    for (int c = 1; c <= 3; ++c) {
        // kShowers counts from 0 and showerCovers_ from 1. makeShowerPickable picks the cover by
        // the same order, so the first shower's cover must stay at 1 and the second's at 2.
        eng::Sprite* shower = tools_[kShowers[c - 1]];
        showerCovers_[c] = CreatSprite(shower, "shower_3.png", centreOf(shower), 1.0f, 0);
    }
}

void FaceSpa::addEffects() {
    // The particles and the spray box are fetched from shower_, so addTo has to come first.
    shower_ = ShowerRinse::addTo(this, levelScale());
    showerParticles_ = shower_.particles();
    waterSpot_ = shower_.sprayBox();

    steamParticles_ = eng::ParticleSystem::create("stemer.plist");
    // Waits far off to the right until steamMove brings it to the finger; the spray's particles
    // below wait in the same way for sprayMove.
    steamParticles_->setPosition(onLayer(7150, 200));
    steamParticles_->setScaleX(0.5f * scaleX);
    steamParticles_->setScaleY(0.5f * scaleY);
    addChild(steamParticles_, 15);

    sprayParticles_ = eng::ParticleSystem::create("zizad_android.plist");
    sprayParticles_->setPosition(onLayer(7150, 200));
    sprayParticles_->setScaleX(0.7f * scaleX);
    sprayParticles_->setScaleY(0.7f * scaleY);
    addChild(sprayParticles_, 15);
}

// Finds a dirt layer by comparing the text of its image name. Other names give nullptr, and
// paintComplete uses the result directly, so each hiddenOverlay in the paint steps needs an entry
// here.
eng::Sprite* FaceSpa::overlay(const char* image) const {
    const std::pair<const char*, eng::Sprite*> overlays[] = {{"face_tan.png", faceTan_},
                                                             {"face_dirt.png", faceDirt_},
                                                             {"eye_dust.png", eyeDust_},
                                                             {"nose_dirt.png", noseDirt_}};
    for (const auto& [name, sprite] : overlays)
        if (std::strcmp(name, image) == 0) return sprite;
    return nullptr;
}

// Blinks in a loop of 2.5 s: 2 s open, then 0.5 s closed. The old actions are stopped first, so
// repeated calls restart the blink instead of stacking loops.
void FaceSpa::DoCloseEye() {
    closeEye_->stopAllActions();
    closeEye_->setVisible(false);
    closeEye_->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::DelayTime::create(2.0f), eng::Show::create(),
                               eng::DelayTime::create(0.5f), eng::Hide::create()})));
}

// Stopping the blink first matters: its next Hide would open the eyes again.
void FaceSpa::CloseEyeStop() {
    closeEye_->stopAllActions();
    closeEye_->setVisible(true);
}

void FaceSpa::EyeDrtAction() {
    isToolHeld = 0;
    TouchStatus(false);
    // Must be hidden before phaseThreeDone is asked below, since that check needs the dust gone.
    eyeDust_->setVisible(false);
    // The left pad alone carries the follow-up. Both fades last 3.5 s, so touch returns once, when
    // both pads have faded.
    placedPadLeft_->runAction(
        eng::Sequence::create({eng::FadeTo::create(3.5f, 0),
                               eng::CallFunc::create([this] { DelayParticle(1, model_, centreOf(model_)); }),
                               eng::CallFunc::create([this] { TouchStatus(true); })}));
    placedPadRight_->runAction(eng::FadeTo::create(3.5f, 0));
    if (phaseThreeDone()) showNextPanel();
}

void FaceSpa::GeneratingRenderTexture() {
    eraser_.snapshot({background_, model_, maskLayer_});
}

// paintMove places the brush chosen by the step's brush number, while this picks by the held tool.
// The two agree only as long as the soap applier's step has brush 0 and the other steps do not.
void FaceSpa::drawTextureRendering() {
    eraser_.stamp(heldTool == kSoapApplier ? soapBrush_ : creamBrush_);
}

void FaceSpa::SetDummyPos() {
    eraser_.placeCheckpoints(kCheckpoints, levelScale());
}
