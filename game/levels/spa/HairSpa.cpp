// The hair spa's scene: every sprite in creation order (which decides the drawing order of siblings
// with the same z order), in the placements of the level's scale rule.
#include "game/levels/spa/HairSpa.h"

#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "game/levels/common/LevelSprites.h"
#include "game/levels/common/TappingHint.h"
#include "game/shell/state/Globals.h"
#include "game/shell/ui/Helpers.h"

using namespace hair_spa;

HairSpa::HairSpa() : CareLevel(LevelConfig{kAnchorK, false, kDelaySounds, true}) {}

eng::Scene* HairSpa::scene() {
    return createLevelScene<HairSpa>();
}

HairSpa* HairSpa::create() {
    return createLevel<HairSpa>();
}

eng::Vec2 HairSpa::modelCentre() const {
    return centreOf(model_);
}

void HairSpa::park(eng::Node* node, float x, float y) {
    // Takes design units, which onLayer turns into a layer position, so callers must not convert
    // them first.
    node->setPosition(onLayer(x, y));
}

void HairSpa::addDecor() {
    // The background also holds the rub sound's throttle, the table the towel sound's.
    background_ = addStretched(this, "hair_spa_bg.png", onLayer(384, 512), scaleX, scaleY, 0);
    // Z order 11 puts the table over the model at 0 and under the tools at 12.
    table_ = addStretched(this, "hs_table.png", onLayer(384, 102), scaleX, scaleY, 11);
}

void HairSpa::addSprites() {
    SubView = 3; // nothing reads it before a mehndi view writes its own
    const float ms = minscale;
    tipBox_ = addHidden(this, "detectSpr_img.png", onLayer(502, 394), ms, 17);
    model_ = CreatSprite(this, "hs_model.png", onLayer(392, 478), ms, 0);
    // Hidden; also paces the dryer's ramp.
    dryerTarget_ = addHidden(this, "hs_rough_hair_dummy.png", modelAnchored(370, 620), ms, 0);
    // Needs model_ to exist, as the new sprites become its children and are placed from its
    // centre.
    addModelChildren();
    addTools();

    // The rinse helper creates the particles and the spray box, so the two pointers below can be
    // fetched only after addTo.
    rinse_ = ShowerRinse::addTo(this, levelScale());
    showerParticles_ = rinse_.particles();
    sprayBox_ = rinse_.sprayBox();

    drops_.createDrops(this, kDropStarts, levelScale(), kDropFall, 0);
    // Waits hidden at x 1470, well to the right of the background's centre at 384.
    rubHand_ = addStretched(this, "mn_Hand_Move.png", onLayer(1470, 635), scaleX, scaleY, 11);
    rubHand_->setVisible(false);
    drops_.createTowel(this, levelScale());
    nextPanel_ = addHidden(this, "panel_next.png", onLayer(715, 100), ms, 18);
    dimmer_ = addStretched(this, "black_screen.png", onLayer(384, 512), scaleX, scaleY, 20);
    dimmer_->setOpacity(150);
    // Visibility is also a state: while the dimmer shows, touchBegan goes no further than the
    // lice.
    dimmer_->setVisible(false);
    // The zoom view shares z order 20 with the dimmer, so it has to be created after it to lie on
    // top.
    addZoomView();

    dropTarget_ = addHidden(this, "pimple_indication_1.png", modelAnchored(384, 560), ms, 15);
    // The pulse shrinks the target to 0.9 of its size and back once a second. Its bounding box
    // pulses too, so the area dropOnTarget tests is a tenth narrower and lower at the small end.
    dropTarget_->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(0.5f, 0.9f * ms), eng::ScaleTo::create(0.5f, ms)})));
    rinseTarget_ = addHidden(this, "detectDiff.png", modelAnchored(384, 560), ms, 90);

    // The path's points are converted once here into layer positions, the space in which the
    // scissors move as children of the layer.
    for (int k = 1; k <= 3; ++k) {
        scissorTurnPoints_[k] = modelAnchored(kScissorTurnPoints[k]);
        scissorCutPoints_[k] = modelAnchored(kScissorCutPoints[k]);
    }
}

void HairSpa::addModelChildren() {
    const eng::Vec2 centre = centreOf(model_);
    // The children of the model share z order 0, so this order is the layering: rough hair at the
    // bottom, then the cut pieces, dirt and foam, with the leaves on top. Positions are local and
    // scale 1 is relative, since the model already carries minscale.
    roughHair_ = CreatSprite(model_, "hs_rough_hair.png", centre, 1.0f, 0);
    for (int k = 1; k <= kCutPieceCount; ++k)
        cutPieces_[k] = CreatSprite(model_, "hs_cut_hair_" + std::to_string(k) + ".png", centre, 1.0f, 0);
    hairDirt_ = CreatSprite(model_, "hs_hair_dirtr.png", centre, 1.0f, 0);
    foamLayer_ = CreatSprite(model_, kWashes[0].layerImage, centre, 1.0f, 0);
    // The foam's opacity is also the rub's progress: 0 is untouched, and at 255 touchBegan no
    // longer starts a rub.
    foamLayer_->setOpacity(0);
    // Also paces the rub's ramp.
    foamBlob_ = CreatSprite(model_, kWashes[0].blobImage, {centre.x, centre.y + 100}, 0.0f, 0);
    rubSpot_ = addHidden(model_, "round_indication.png", {centre.x, centre.y + 100}, 1.0f, 0);
    rubSpot_->runAction(eng::RepeatForever::create(eng::RotateBy::create(5.0f, 360)));
    for (int n = 1; n <= kLeafCount; ++n)
        leaves_[n] = CreatSprite(model_, "hs_leaves_" + std::to_string(n) + ".png",
                                 {kLeaves[n].x, kLeaves[n].y}, 1.0f, 0);
    // As a child of leaf 1 the hint moves with that leaf, yet brushLeaf hides it whichever leaf
    // goes first.
    leafHint_ = CreatSprite(leaves_[1], "Indication_Hand_Anim_1.png", centreOf(leaves_[1]), 0.7f, 0);
    runTappingHint(leafHint_);
}

void HairSpa::addTools() {
    for (int n = 1; n <= kToolCount; ++n) {
        const Tool& t = kTools[n];
        tools_[n] = CreatSprite(this, t.image, onLayer(t.tray), minscale, 12);
        // Replaces the plain minscale given at creation. Only the magnifier has a table scale of
        // 1; the other six tools start at 0 and stay unseen until phaseChange grows their pair.
        tools_[n]->setScale(t.scale * minscale);
        // Opacity doubles as the tool's state, so the table's value decides whether the tool can
        // be picked at the start.
        tools_[n]->setOpacity(uint8_t(t.opacity));
    }
    setTools(tools_, kToolCount);
    // The two bottles share one handler and the two showers another, so neither handler is told by
    // its entry which wash is under way.
    auto pour = [this] { pourMove(); };
    auto rinse = [this] { rinseMove(); };
    setToolHandlers({
        {kMagnifier, [this] { magnifierMove(); }, {}},
        {kShampoo, pour, {}},
        {kConditioner, pour, {}},
        {kFirstShower, rinse, {}},
        {kSecondShower, rinse, {}},
        {kScissors, [this] { scissorsMove(); }, {}},
        {kDryer, [this] { dryerMove(); }, {}},
    });

    dryerParticles_ = eng::ParticleSystem::create("dryer.plist");
    // Local to the dryer, so the stream travels with the tool and scales with it.
    dryerParticles_->setPosition({16, 92});
    tools_[kDryer]->addChild(dryerParticles_, 0);
    // The emitter is kept still until onToolPicked resets it.
    dryerParticles_->stopSystem();

    showerOverlays_[1] =
        CreatSprite(tools_[kFirstShower], "shower_3.png", centreOf(tools_[kFirstShower]), 1, 0);
    showerOverlays_[2] =
        CreatSprite(tools_[kSecondShower], "shower_3.png", centreOf(tools_[kSecondShower]), 1, 0);
}

void HairSpa::addZoomView() {
    // Scale 0 means closed, and touchBegan tests the lice only above 0. magnifierMove opens the
    // view and killLouse closes it after the last louse.
    zoomView_ = CreatSprite(this, "hs_zoom_view.png", onLayer(384, 512), 0.0f, 20);
    for (int n = 1; n <= kLouseCount; ++n) {
        const Louse& l = kLice[n];
        lice_[n] = CreatSprite(zoomView_, "hs_tolo.png", {l.at.x, l.at.y}, 1.0f, 0);
        lice_[n]->setRotation(l.rotation);
        lice_[n]->setFlippedX(l.flippedX);
    }
    // Z order 2 keeps the hint above the lice and the rim, which are at 0.
    zoomHint_ = addHidden(zoomView_, "Indication_Hand_Anim_1.png", {200, 368}, 0.7f, 2);
    runTappingHint(zoomHint_);
    // The rim is drawn over the lice.
    CreatSprite(zoomView_, "hs_zoom_view_1.png", centreOf(zoomView_), 1.0f, 0);
}
