/*
 * Runs a care level whose progress is kept mostly in its sprites. A touch is offered to the lice
 * while the zoom view is open, and otherwise to the tools, leaves, Next panel, towel and rub spot;
 * a held tool's move handler then does its step, and release sends the tool home. Opacity tells
 * whether a tool can be picked, and tags mark the leaves and lice already dealt with. The phase
 * number selects the tools each Next tap brings in. addSprites has to run before the first touch,
 * because the touch methods use the sprites it creates.
 */
#pragma once
// Level 2, the hair spa: leaves and lice, shampoo and conditioner, scissors and dryer, seven tools in
// four phases, judged by box hits, counts and opacity ramps.
#include "game/levels/common/CareLevel.h"
#include "game/levels/common/DropsAndTowel.h"
#include "game/levels/common/ShowerRinse.h"
#include "game/levels/spa/HairSpaTables.h"

namespace eng {
class ParticleSystem;
}

class HairSpa : public CareLevel {
public:
    static eng::Scene* scene();
    static HairSpa* create();

    HairSpa();

    void addSprites() override;
    void ChangeBeganTexture() override {}
    void ChangeEndTexture() override {}

    // Read-only views for tests and the scene dump.
    int phaseCounter() const { return phase_; }
    // Counts leaves first and lice later, going back to 0 when either group is complete, so its
    // meaning depends on the stage of play.
    int stepCount() const { return stepCounter; }
    int wipeCounter() const { return drops_.wipeCount(); }
    bool towelHeld() const { return drops_.held(); }
    bool rubActive() const { return rubActive_; }
    // Tools are numbered from 1; slot 0 is never filled and gives null.
    eng::Sprite* tool(int n) const { return tools_[n]; }
    eng::Sprite* leaf(int n) const { return leaves_[n]; }
    eng::Sprite* louse(int n) const { return lice_[n]; }
    eng::Sprite* cutPiece(int n) const { return cutPieces_[n]; }
    eng::Sprite* drop(int n) const { return drops_.drop(n); }
    eng::Sprite* towel() const { return drops_.towel(); }
    eng::Sprite* model() const { return model_; }
    eng::Sprite* background() const { return background_; }
    eng::Sprite* roughHair() const { return roughHair_; }
    eng::Sprite* hairDirt() const { return hairDirt_; }
    eng::Sprite* foamLayer() const { return foamLayer_; }
    eng::Sprite* foamBlob() const { return foamBlob_; }
    eng::Sprite* rubSpot() const { return rubSpot_; }
    eng::Sprite* rubHand() const { return rubHand_; }
    eng::Sprite* nextPanel() const { return nextPanel_; }
    eng::Sprite* dimmer() const { return dimmer_; }
    eng::Sprite* zoomView() const { return zoomView_; }
    eng::Sprite* dropTarget() const { return dropTarget_; }
    eng::Sprite* rinseTarget() const { return rinseTarget_; }
    eng::Sprite* dryerTarget() const { return dryerTarget_; }
    eng::Sprite* sprayBox() const { return sprayBox_; }
    eng::Sprite* tipBox() const { return tipBox_; }
    eng::ParticleSystem* dryerParticles() const { return dryerParticles_; }
    eng::ParticleSystem* showerParticles() const { return showerParticles_; }

protected:
    void addDecor() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void onToolPicked(int n) override;

private:
    // Creation.
    void addModelChildren();
    void addTools();
    void addZoomView();

    // Touch frame, leaves, magnifier, lice, Next panel, towel.
    void releaseTool() override;
    // A held tool whose box meets the drop target's is let go there and used up; true when it did.
    bool dropOnTarget(eng::Sprite* tool);
    // Takes 1 to kLeafCount. The caller must pass a leaf not yet tagged as done, since the method
    // counts it without checking.
    void brushLeaf(int n);
    void magnifierMove();
    // The same rule as for leaves: the done tag is tested by touchBegan, not here.
    void killLouse(int n);
    void phaseChange();

    // Washing, cutting, drying.
    const hair_spa::Wash* currentWash() const;
    void pourMove();
    void startRub();
    void rubMove();
    void stopRub() override;
    void rinseMove();
    void scissorsMove();
    void runScissorPath();
    void dryerMove();

    eng::Vec2 modelCentre() const;
    void park(eng::Node* node, float x, float y);

    // Scene.
    eng::Sprite* background_ = nullptr;
    eng::Sprite* table_ = nullptr;
    eng::Sprite* tipBox_ = nullptr;
    eng::Sprite* model_ = nullptr;
    eng::Sprite* dryerTarget_ = nullptr;
    eng::Sprite* roughHair_ = nullptr;
    // One slot more than the count, so the piece number is the index and slot 0 stays null.
    eng::Sprite* cutPieces_[hair_spa::kCutPieceCount + 1] = {};
    eng::Sprite* hairDirt_ = nullptr;
    eng::Sprite* foamLayer_ = nullptr;
    eng::Sprite* foamBlob_ = nullptr;
    eng::Sprite* rubSpot_ = nullptr;
    eng::Sprite* leaves_[hair_spa::kLeafCount + 1] = {};
    eng::Sprite* leafHint_ = nullptr;
    eng::Sprite* tools_[hair_spa::kToolCount + 1] = {};
    eng::ParticleSystem* dryerParticles_ = nullptr;
    eng::Sprite* showerOverlays_[3] = {};
    // Fetched from rinse_ in addSprites, like sprayBox_, and null until then.
    eng::ParticleSystem* showerParticles_ = nullptr;
    eng::Sprite* sprayBox_ = nullptr;
    eng::Sprite* rubHand_ = nullptr;
    eng::Sprite* nextPanel_ = nullptr;
    eng::Sprite* dimmer_ = nullptr;
    eng::Sprite* zoomView_ = nullptr;
    eng::Sprite* lice_[hair_spa::kLouseCount + 1] = {};
    eng::Sprite* zoomHint_ = nullptr;
    eng::Sprite* dropTarget_ = nullptr;
    eng::Sprite* rinseTarget_ = nullptr;
    eng::Vec2 scissorTurnPoints_[4];
    eng::Vec2 scissorCutPoints_[4];
    DropsAndTowel drops_;
    ShowerRinse rinse_;

    // Play state.
    eng::Vec2 modelTouchPoint_;
    // Runs from 0 at creation to kLastPhase and indexes kPhaseTools, so a value above 3 would read
    // past that table.
    int phase_ = 0;
};
