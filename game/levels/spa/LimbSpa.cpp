// The hand and leg spas' scene: every sprite in creation order (which decides the drawing order of
// siblings with the same z order: background, limbs, drops, wax layers, bubbles), in the placements of
// the level's scale rule, and the eraser's snapshot and stamp.
#include "game/levels/spa/LimbSpa.h"

#include <string>

#include "engine/action/Actions.h"
#include "game/levels/common/LevelSprites.h"
#include "game/levels/common/NumberedFile.h"
#include "game/levels/common/TappingHint.h"

using namespace limb_spa;

namespace {

// Markers turn once every 5 s, forever.
void turnForever(eng::Node* marker) {
    marker->runAction(eng::RepeatForever::create(eng::RotateBy::create(5.0f, 360)));
}

} // namespace

// Keeps a reference to the table, not a copy, so the table must outlive the scene; kHand and kLeg
// are constants that last for the whole program.
LimbSpa::LimbSpa(const Level& table) : CareLevel(LevelConfig{kAnchorK, false, kDelaySounds}), table_(table) {}

void LimbSpa::addDecor() {
    // The background also holds the soap and paint sounds' throttles, the table the cotton and towel
    // sounds'.
    background_ = addStretched(this, "mn_bg.png", onLayer(384, 512), scaleX, scaleY, 0);
    // At z 11 the table covers the limbs, which stand at 0, while the tray's items at 12 stay in
    // front of it.
    tableTop_ = addStretched(this, "mn_table.png", onLayer(384, 92), scaleX, scaleY, 11);
}

// Must run before drawTextureRendering, which stamps with brush_.
void LimbSpa::addEraser() {
    brush_ = eraser_.addBrush(this, "cream_applier_brush.png", minscale);
    eraser_.createCanvas(this, visibleSize);
}

// The order matters twice. Parents come before their children: limbs before nails and layers, the
// tray before the shower's water. And siblings at z 0 are drawn as they were added, so the wax
// added after the drops covers them.
void LimbSpa::addSprites() {
    const float ms = minscale;
    toolDetector_ = addHidden(this, "detectSpr_img.png", onLayer(502, 394), 0.5f * ms, 17);
    soapDetector_ = addHidden(this, "mn_soap.png", onLayer(502, 394), 0.5f * ms, 17);
    cottonDetector_ = addHidden(this, "detectSpr_img.png", onLayer(502, 394), ms, 17);
    addLimbs();
    addNails();
    addLimbLayers();
    dropsAndTowel_.createDrops(this, table_.drops, levelScale(), 100, 0);
    addWaxAndStrips();
    rubHand_ = addStretched(this, "mn_Hand_Move.png", onLayer(1470, 635), scaleX, scaleY, 11);
    rubHand_->setVisible(false);
    dropsAndTowel_.createTowel(this, levelScale());
    addTray();
    for (int q = 1; q <= 2; ++q)
        pourPoints_[q] = modelAnchored(kPourPoints[q]);
    addDropTargets();

    // A child of the shower tool, so its scale of 1 is relative: it follows the tool's position
    // and size.
    showerWater_ = CreatSprite(tools_[kShower], "shower_3.png", centreOf(tools_[kShower]), 1.0f, 0);
    rinse_ = ShowerRinse::addTo(this, levelScale());
    nextPanel_ = addHidden(this, "panel_next.png", onLayer(715, 85), ms, 18);

    // Fills just the slots this level uses. The hand has 160 bubbles, so slots 161 to 180 stay
    // null there. Bubbles start invisible and at scale 0.
    for (int i = 1; i <= table_.bubbleCount; ++i) {
        bubbles_[i] = eng::Sprite::create("soap_bubble.png");
        bubbles_[i]->setScale(0);
        addChild(bubbles_[i], 0);
        bubbles_[i]->setVisible(false);
    }
    SetBubblePos();
    eraser_.createCheckpoints(this, kCheckpointCount, ms);
    // Needs the checkpoints made by the call before it, just as SetBubblePos needs the bubbles.
    SetDummyPos();

    for (int i = 1; i <= table_.bubbleCount; ++i)
        rinsed_.push_back(bubbles_[i]);
    // Null dirty fingers are left out, so the list has no empty entries: 160 + 10 + 2 = 172 nodes
    // for the hand, 180 + 0 + 2 = 182 for the leg.
    for (int i = 1; i <= kNailCount; ++i)
        if (dirtyFingers_[i]) rinsed_.push_back(dirtyFingers_[i]);
    rinsed_.push_back(dirt_[1]);
    rinsed_.push_back(dirt_[2]);
}

void LimbSpa::addLimbs() {
    for (int q = 1; q <= 2; ++q) {
        limbs_[q] = CreatSprite(this, table_.limb, modelAnchored(kLimbs[q]), minscale, 0);
        cutOverlays_[q] = CreatSprite(limbs_[q], table_.cutOverlay,
                                      {table_.cutOverlayAt[q].x, table_.cutOverlayAt[q].y}, 1.0f, 0);
    }
    // Turns the limb's own picture; the nails and layers parented to limb 2 are flipped one by one
    // where they are made.
    limbs_[2]->setFlippedX(true);
}

void LimbSpa::addNails() {
    // Each nail's stack, in drawing order: nail, tip, dirty nail, dirty finger, marker. Limb 2 takes
    // pictures 1..5 again, flipped.
    for (int i = 1; i <= kNailCount; ++i) {
        eng::Sprite* limb = limbs_[i <= kNailsPerLimb ? 1 : 2];
        // Nail 7, for example, goes on limb 2 with picture 7 - 5 = 2, but takes its position from
        // slot 7 of the table.
        const int picture = i <= kNailsPerLimb ? i : i - kNailsPerLimb;
        // Coordinates inside the limb's picture, so no level scale is applied: the limb's own
        // scale already covers its children.
        const eng::Vec2 at{table_.nails[i].onLimb.x, table_.nails[i].onLimb.y};
        nails_[i] = CreatSprite(limb, numberedFile(table_.nailPattern, picture), at, 1.0f, 0);
        tips_[i] = CreatSprite(limb, numberedFile(table_.tipPattern, picture), at, 1.0f, 0);
        dirtyNails_[i] = CreatSprite(limb, numberedFile(table_.dirtyNailPattern, picture), at, 1.0f, 0);
        // The leg's table has no such pattern, so its dirtyFingers_ slots stay null and code that
        // uses them must check.
        if (table_.dirtyFingerPattern)
            dirtyFingers_[i] =
                CreatSprite(limb, numberedFile(table_.dirtyFingerPattern, picture), at, 1.0f, 0);
        nailMarkers_[i] = addHidden(limb, "round_indication.png", at, 0.2f, 0);
        turnForever(nailMarkers_[i]);
        // A child of the layer, unlike the nail it stands for, so it takes a model-anchored
        // position and needs minscale itself.
        nailHits_[i] =
            addHidden(this, "detectSpr_img.png", modelAnchored(table_.nails[i].hit), 0.8f * minscale, 15);
        if (i > kNailsPerLimb)
            for (eng::Sprite* layer :
                 {nails_[i], tips_[i], dirtyNails_[i], dirtyFingers_[i], nailMarkers_[i]})
                if (layer) layer->setFlippedX(true);
    }
}

// Called after addNails, so these layers are drawn over the nails on the same limb: hair lowest,
// then dirt, then small dirt.
void LimbSpa::addLimbLayers() {
    for (int q = 1; q <= 2; ++q) {
        const eng::Vec2 centre = centreOf(limbs_[q]);
        hair_[q] = CreatSprite(limbs_[q], table_.hair, centre, 1.0f, 0);
        dirt_[q] = CreatSprite(limbs_[q], table_.dirt, centre, 1.0f, 0);
        smallDirt_[q] = CreatSprite(limbs_[q], table_.smallDirt, centre, 1.0f, 0);
    }
    for (eng::Sprite* layer : {hair_[2], dirt_[2], smallDirt_[2]})
        layer->setFlippedX(true);
}

// Wax and oil are built differently. The wax is a hidden child of the layer, placed at the limb's
// point and scaled by minscale; the oil is a child of the limb, visible but at opacity 0.
void LimbSpa::addWaxAndStrips() {
    const float ms = minscale;
    for (int q = 1; q <= 2; ++q) {
        wax_[q] = addHidden(this, table_.wax, modelAnchored(kLimbs[q]), ms, 0);
        oil_[q] = CreatSprite(limbs_[q], table_.oil, centreOf(limbs_[q]), 1.0f, 0);
        oil_[q]->setOpacity(0);
        hitAreas_[q] = addHidden(this, table_.hitArea, modelAnchored(table_.hitAreas[q]), ms, 15);
        strips_[q] = addHidden(this, "mn_strip_1.png", modelAnchored(table_.strips[q]), ms, 12);
        stripHints_[q] = addHidden(strips_[q], "Indication_Hand_Anim_1.png", centreOf(strips_[q]), 0.7f, 0);
        runTappingHint(stripHints_[q]);
        oilSpots_[q] =
            addHidden(this, "round_indication.png", modelAnchored(table_.oilSpots[q]), 0.8f * ms, 11);
        turnForever(oilSpots_[q]);
    }
    for (eng::Sprite* layer : {wax_[2], hitAreas_[2], strips_[2], stripHints_[2], oil_[2]})
        layer->setFlippedX(true);
}

void LimbSpa::addTray() {
    // Every item is made at minscale and set to 0: only what the first phase uses stands at its size.
    for (int n = 1; n <= kPropCount; ++n) {
        const TrayItem& p = kProps[n];
        props_[n] = CreatSprite(this, p.image, onLayer(p.tray), minscale, 12);
        props_[n]->setScale(0);
        props_[n]->setOpacity(uint8_t(p.opacity));
    }
    for (int n = 1; n <= kToolCount; ++n) {
        const TrayItem& t = kTools[n];
        tools_[n] = CreatSprite(this, t.image, onLayer(t.tray), minscale, 12);
        // Scale and opacity are separate: the shower starts at full size with the kUsed opacity,
        // while the cotton starts with kPickable but at scale 0.
        tools_[n]->setScale(t.shownAtStart ? minscale : 0);
        tools_[n]->setOpacity(uint8_t(t.opacity));
    }
    // The strip is invisible as well as at scale 0, so restoring its scale alone does not show it.
    tools_[kWaxStrip]->setVisible(false);
    setTools(tools_, kToolCount);
    // One row for each tool number from 1 to 7. A new tool needs a row here as well as its entry
    // in kTools and a higher kToolCount.
    setToolHandlers({
        {kSoap, [this] { soapMove(); }, {}},
        {kShower, [this] { rinseMove(); }, {}},
        {kCotton, [this] { cottonMove(); }, {}},
        {kCutter, [this] { cutterMove(); }, {}},
        {kWaxApplier, [this] { waxMove(); }, {}},
        {kWaxStrip, [this] { stripMove(); }, {}},
        {kOilBottle, [this] { oilMove(); }, {}},
    });
}

void LimbSpa::addDropTargets() {
    const float ms = minscale;
    for (int q = 1; q <= 2; ++q) {
        dropTargets_[q] =
            addHidden(this, "pimple_indication.png", modelAnchored(table_.dropTargets[q]), ms, 11);
        // Pulses between 0.9 and 1.0 of minscale in a 1 s cycle. ScaleTo sets absolute scales, so
        // ms has to be part of both values. The pulse is started while the target is still hidden.
        dropTargets_[q]->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::ScaleTo::create(0.5f, 0.9f * ms), eng::ScaleTo::create(0.5f, ms)})));
    }
}

void LimbSpa::SetBubblePos() {
    for (int i = 1; i <= table_.bubbleCount; ++i)
        bubbles_[i]->setPosition(modelAnchored(table_.bubbles[i]));
}

void LimbSpa::SetDummyPos() {
    eraser_.placeCheckpoints(table_.checkpoints, levelScale());
}

void LimbSpa::GeneratingRenderTexture() {
    // Listed from back to front, with each wax layer straight after its own limb.
    eraser_.snapshot({background_, limbs_[1], wax_[1], limbs_[2], wax_[2]});
}

void LimbSpa::drawTextureRendering() {
    eraser_.stamp(brush_);
}

// Pairs with ChangeEndTexture: the cutter shows picture 2 from one call to the other. Both test
// heldTool, so it must still be kCutter at the end or the picture is not put back.
void LimbSpa::ChangeBeganTexture() {
    if (heldTool == kCutter) tools_[kCutter]->setTexture("mn_nail_cutter_2.png");
}

void LimbSpa::ChangeEndTexture() {
    if (heldTool == kCutter) tools_[kCutter]->setTexture("mn_nail_cutter_1.png");
}
