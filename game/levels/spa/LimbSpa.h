/*
 * Builds a care scene from a constant table and lets the player work through it by touch. A
 * subclass passes one Level to the constructor; addDecor, addEraser and addSprites then fill the
 * sprite arrays, and the handlers set in addTray lead a tool's moves to its own step method. The
 * steps share the phase number, the per-limb counters and the done flags. The arrays count from 1,
 * so slot 0 stays empty, and their pointers are null until the sprites have been made.
 */
#pragma once
// The hand and leg spas (levels 3 and 4), one level on two limbs: washing (soap, shower, towel), nail
// care (cotton, nail cutter), waxing (wax applier, strips) and oiling (oil bottle, rubbing). The two
// levels differ only in the table they are built from.
#include <vector>

#include "game/levels/common/CareLevel.h"
#include "game/levels/common/DropsAndTowel.h"
#include "game/levels/common/Eraser.h"
#include "game/levels/common/ShowerRinse.h"
#include "game/levels/spa/LimbSpaTables.h"

namespace eng {
// A forward declaration is enough here, as showerParticles only passes the pointer on.
class ParticleSystem;
}

class LimbSpa : public CareLevel {
public:
    void addSprites() override;
    // Reads the positions from the table each time and adds nothing, so it can be repeated once
    // the bubbles exist.
    void SetBubblePos();
    void SetDummyPos();
    // Gives the eraser the background, limbs and wax to copy; drawTextureRendering then applies
    // the brush to the eraser's canvas.
    void GeneratingRenderTexture();
    void drawTextureRendering();
    void ChangeBeganTexture() override;
    void ChangeEndTexture() override;

    // Read-only views for tests and the scene dump.
    const limb_spa::Level& table() const { return table_; }
    int phaseCounter() const { return phase_; }
    int stepCount() const { return stepCounter; }
    int praiseGate() const { return praiseGate_; }
    // The views with an argument do not check its range: q is 1 or 2, i starts at 1 and runs to
    // the count of its own array.
    int waxCount(int q) const { return waxCount_[q]; }
    int oiledLimbs() const { return oiledLimbs_; }
    int rubbedLimb() const { return rubbedLimb_; }
    bool rubActive() const { return rubActive_; }
    int wipeCounter() const { return dropsAndTowel_.wipeCount(); }
    bool towelHeld() const { return dropsAndTowel_.held(); }
    eng::Sprite* background() const { return background_; }
    eng::Sprite* tableTop() const { return tableTop_; }
    eng::Sprite* tool(int n) const { return tools_[n]; }
    eng::Sprite* prop(int n) const { return props_[n]; }
    eng::Sprite* limb(int q) const { return limbs_[q]; }
    eng::Sprite* cutOverlay(int q) const { return cutOverlays_[q]; }
    eng::Sprite* nail(int i) const { return nails_[i]; }
    eng::Sprite* nailTip(int i) const { return tips_[i]; }
    eng::Sprite* dirtyNail(int i) const { return dirtyNails_[i]; }
    // Null for each nail of the leg, whose table has no dirty finger pictures.
    eng::Sprite* dirtyFinger(int i) const { return dirtyFingers_[i]; }
    eng::Sprite* nailMarker(int i) const { return nailMarkers_[i]; }
    eng::Sprite* nailHit(int i) const { return nailHits_[i]; }
    eng::Sprite* hairLayer(int q) const { return hair_[q]; }
    eng::Sprite* dirtLayer(int q) const { return dirt_[q]; }
    eng::Sprite* smallDirtLayer(int q) const { return smallDirt_[q]; }
    eng::Sprite* oilLayer(int q) const { return oil_[q]; }
    // The wax layer, which becomes the oil sheen in the last phase.
    eng::Sprite* waxLayer(int q) const { return wax_[q]; }
    eng::Sprite* hitArea(int q) const { return hitAreas_[q]; }
    eng::Sprite* appliedStrip(int q) const { return strips_[q]; }
    eng::Sprite* stripHint(int q) const { return stripHints_[q]; }
    eng::Sprite* oilSpot(int q) const { return oilSpots_[q]; }
    eng::Sprite* dropTarget(int q) const { return dropTargets_[q]; }
    eng::Vec2 pourPoint(int q) const { return pourPoints_[q]; }
    // Valid from 1 to bubbleCount(); a higher slot that is still inside the array holds null.
    eng::Sprite* bubble(int i) const { return bubbles_[i]; }
    int bubbleCount() const { return table_.bubbleCount; }
    eng::Sprite* checkpoint(int k) const { return eraser_.checkpoint(k); }
    eng::Sprite* drop(int i) const { return dropsAndTowel_.drop(i); }
    eng::Sprite* towel() const { return dropsAndTowel_.towel(); }
    eng::Sprite* rubHand() const { return rubHand_; }
    eng::Sprite* showerWater() const { return showerWater_; }
    eng::ParticleSystem* showerParticles() const { return rinse_.particles(); }
    eng::Sprite* splashMask() const { return rinse_.sprayBox(); }
    eng::Sprite* toolDetector() const { return toolDetector_; }
    eng::Sprite* soapDetector() const { return soapDetector_; }
    eng::Sprite* cottonDetector() const { return cottonDetector_; }
    eng::Sprite* nextPanel() const { return nextPanel_; }
    eng::Sprite* brush() const { return brush_; }
    const Eraser& eraser() const { return eraser_; }

protected:
    // Protected, so a level is made through a subclass that picks the table, as HandSpa does with
    // kHand and LegSpa with kLeg.
    explicit LimbSpa(const limb_spa::Level& table);

    void addDecor() override;
    void addEraser() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void onToolPicked(int n) override;
    bool sparkleSpeaks() override;

private:
    // Creation, in the order of addSprites.
    void addLimbs();
    // Needs limbs_ filled by addLimbs, since a nail's pictures are children of its limb. The same
    // holds for addLimbLayers and for the oil in addWaxAndStrips.
    void addNails();
    void addLimbLayers();
    void addWaxAndStrips();
    void addTray();
    void addDropTargets();

    // Touch frame and phases.
    void releaseTool() override;
    void phaseChange();
    void sparkleOn(eng::Node* node);
    void sparkleLater(float seconds, eng::Node* node);

    // Washing and nail care.
    void soapMove();
    void rinseMove();
    void cottonMove();
    void cutterMove();

    // Waxing, oiling, the end.
    void waxMove();
    void waxComplete();
    void stripMove();
    void stripTap(int q);
    void oilMove();
    void pour(int first);
    void oilSpotTap(int q);
    // Not among the handlers set in addTray: rubbing uses rubHand_, which is not one of the
    // numbered tools.
    void rubMove();
    void stopRub() override;

    // Being a reference, it is fixed at construction; the scene cannot change to the other limb's
    // table later.
    const limb_spa::Level& table_;

    // Scene.
    eng::Sprite* background_ = nullptr;
    eng::Sprite* tableTop_ = nullptr;
    // Made by eraser_.addBrush but kept here, and handed back to the eraser for each stamp.
    eng::Sprite* brush_ = nullptr;
    Eraser eraser_;
    eng::Sprite* toolDetector_ = nullptr;
    eng::Sprite* soapDetector_ = nullptr;
    eng::Sprite* cottonDetector_ = nullptr;
    // Slot 1 is the left limb, slot 2 the right one. These sprites are the parents of the nails,
    // hair, dirt, oil and cut overlays, so moving or scaling a limb takes those along.
    eng::Sprite* limbs_[3] = {};
    eng::Sprite* cutOverlays_[3] = {};
    // Slots 1 to 5 belong to limb 1 and 6 to 10 to limb 2; the same index names the same nail in
    // the tip, dirt, marker and hit arrays.
    eng::Sprite* nails_[limb_spa::kNailCount + 1] = {};
    eng::Sprite* tips_[limb_spa::kNailCount + 1] = {};
    eng::Sprite* dirtyNails_[limb_spa::kNailCount + 1] = {};
    eng::Sprite* dirtyFingers_[limb_spa::kNailCount + 1] = {};
    eng::Sprite* nailMarkers_[limb_spa::kNailCount + 1] = {};
    eng::Sprite* nailHits_[limb_spa::kNailCount + 1] = {};
    eng::Sprite* hair_[3] = {};
    eng::Sprite* dirt_[3] = {};
    eng::Sprite* smallDirt_[3] = {};
    eng::Sprite* oil_[3] = {};
    // Children of the layer, not of the limbs: moving a limb leaves its wax, hit area and strip
    // where they are.
    eng::Sprite* wax_[3] = {};
    eng::Sprite* hitAreas_[3] = {};
    eng::Sprite* strips_[3] = {};
    eng::Sprite* stripHints_[3] = {};
    eng::Sprite* oilSpots_[3] = {};
    eng::Sprite* dropTargets_[3] = {};
    // Plain positions worked out once in addSprites, with the level's scale already applied.
    eng::Vec2 pourPoints_[3];
    eng::Sprite* props_[limb_spa::kPropCount + 1] = {};
    eng::Sprite* tools_[limb_spa::kToolCount + 1] = {};
    eng::Sprite* showerWater_ = nullptr;
    eng::Sprite* rubHand_ = nullptr;
    eng::Sprite* nextPanel_ = nullptr;
    // Sized for the level with the most bubbles. Loops must stop at table_.bubbleCount, not at the
    // array's end.
    eng::Sprite* bubbles_[limb_spa::kMaxBubbleCount + 1] = {};
    DropsAndTowel dropsAndTowel_;
    // Default-constructed at first; addSprites replaces it with the value from ShowerRinse::addTo,
    // so its particles and spray box have to be asked for after that.
    ShowerRinse rinse_;
    // What the shower fades: the bubbles (bubble 1 first, whose end is the rinse's), the dirty
    // fingers and both dirt layers.
    std::vector<eng::Node*> rinsed_;

    // Play state.
    int phase_ = 0;
    int praiseGate_ = 0;
    bool cottonUsed_ = false;
    // Counted for each limb, with q as the index; slot 0 is not used.
    int waxCount_[3] = {};
    int rubbedLimb_ = 0;
    int oiledLimbs_ = 0;
    // Each step completes once.
    bool soapDone_ = false;
    bool cottonDone_ = false;
    bool cutterDone_ = false;
    bool waxDone_ = false;
    bool levelDone_ = false;
};
