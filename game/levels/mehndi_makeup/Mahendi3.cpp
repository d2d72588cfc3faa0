// The henna application view's scene: every sprite in creation order (which decides the drawing order
// of siblings with the same z order), and the eraser's values.
#include "game/levels/mehndi_makeup/Mahendi3.h"

#include <string>

#include "game/levels/common/LevelSprites.h"
#include "game/levels/mehndi_makeup/MehndiSounds.h"
#include "game/shell/state/Globals.h"

using namespace mahendi3;

Mahendi3::Mahendi3() : CareLevel(LevelConfig{kAnchorK, false, mehndi::kDelaySounds, true}) {}

eng::Scene* Mahendi3::scene() {
    return createLevelScene<Mahendi3>();
}

Mahendi3* Mahendi3::create() {
    return createLevel<Mahendi3>();
}

void Mahendi3::addDecor() {
    SubView = 3;
    // The background also holds the paint sound's throttle, the table the towel sound's.
    background_ = addStretched(this, "ma3_bg.png", onLayer(384, 512), scaleX, scaleY, 0);
    table_ = addStretched(this, "mn_table.png", onLayer(384, 92), scaleX, scaleY, 11);
}

void Mahendi3::addSprites() {
    const float ms = minscale;
    addHidden(this, "detect_hotizontal.png", modelAnchored(295, 515), ms, 16);
    // Here the towel's probe: its box is what wipes a drop.
    towelProbe_ = addHidden(this, "detectSpr_img.png", onLayer(502, 394), ms, 17);
    addDesignLayers();

    eraser_.createCheckpoints(this, kCheckpointCount, ms);
    SetDummyPos();
    addStandsAndTools();

    rinse_ = ShowerRinse::addTo(this, levelScale());
    // The drops fall whether shown or not; the shower shows them.
    drops_.createDrops(this, kDropHomes, levelScale(), kDropFall, 0);
    nextPanel_ = addHidden(this, "panel_next.png", onLayer(715, 85), ms, 18);
    addHidden(this, "detectDiff.png", modelAnchored(292, 375), 0.9f * ms, 90);

    brush_ = eraser_.addBrush(this, "cream_applier_brush.png", kConeBrushScale * ms);
    brush_->setRotation(-90);
    // Added after the shower's particles at the same z order, so it is drawn over them.
    eraser_.createCanvas(this, visibleSize);
}

void Mahendi3::addDesignLayers() {
    const float ms = minscale;
    const eng::Vec2 at = onLayer(389, 622);
    hand_ = CreatSprite(this, "ma3_hand.png", at, ms, 0);
    CreatSprite(hand_, "ma3_hand_ex.png", {322, 1084}, 1.0f, 0);
    // The design chosen in the view before, as it is when this view is made.
    const std::string design = std::to_string(MahendiNo) + ".png";
    wetDesign_ = addHidden(this, "ma3_green_" + design, at, ms, 0);
    firstRed_ = addHidden(this, "ma3_red_" + design, at, ms, 0);
    firstRed_->setOpacity(100);
    secondRed_ = addHidden(this, "ma3_red_" + design, at, ms, 0);
}

void Mahendi3::addStandsAndTools() {
    const float ms = minscale;
    // Stands first, so that a tool at the same place is drawn over its stand.
    for (int n = 1; n <= kStandCount; ++n) {
        stands_[n] = CreatSprite(this, kStands[n].image, onLayer(kStands[n].at), ms, 12);
        stands_[n]->setScale(0);
    }
    stands_[kTowelStand]->setOpacity(150);
    stands_[kTowelStand]->setScale(ms);

    for (int n = 1; n <= kToolCount; ++n) {
        tools_[n] = CreatSprite(this, kTools[n].image, onLayer(kTools[n].at), ms, 12);
        tools_[n]->setScale(0);
    }
    tools_[kShower]->setScale(ms);
    tools_[kTowel]->setScale(ms);
    tools_[kTowel]->setOpacity(kUsed);
    tools_[kTowel]->setVisible(false);
    tools_[kCone]->setVisible(false);
    setTools(tools_, kToolCount);
    // The cone, the lemon and the cotton paint; the shower rinses and the towel dries.
    auto paint = [this] { paintMove(); };
    setToolHandlers({
        {kShower, [this] { showerMove(); }, {}},
        {kTowel, [this] { towelMove(); }, {}},
        {kCone, paint, {}},
        {kLemon, paint, {}},
        {kCotton, paint, {}},
    });

    eng::Sprite* cotton = tools_[kCotton];
    cottonStain_ = CreatSprite(cotton, "ma3_cotton_2.png", centreOf(cotton), 1.0f, 0);
    cottonStain_->setOpacity(0);
}

void Mahendi3::GeneratingRenderTexture() {
    if (stage_ > 2)
        eraser_.snapshot({background_, hand_, wetDesign_, firstRed_, secondRed_});
    else if (stage_ > 1)
        eraser_.snapshot({background_, hand_, wetDesign_, firstRed_});
    else
        eraser_.snapshot({background_, hand_, wetDesign_});
}

void Mahendi3::drawTextureRendering() {
    eraser_.stamp(brush_);
}

void Mahendi3::SetDummyPos() {
    eraser_.placeCheckpoints(kCheckpoints, levelScale());
}
