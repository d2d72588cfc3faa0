/*
 * Runs a level in which the player drags tools over a model's face. The creation hooks build the
 * sprites and register handlers for moving a tool or letting it go. Those handlers compare
 * bounding boxes, mark what is done on the nodes themselves (tag, opacity or visibility) and
 * advance a few counters. When a step completes the work of its phase, showNextPanel is called.
 * The counters are shared between phases and compared with exact goals, so each phase has to begin
 * with them at zero.
 */
#pragma once
// Level 1, the face spa: sixteen tools over six phases, from the soap to the spray.
#include "game/levels/common/CareLevel.h"
#include "game/levels/common/DropsAndTowel.h"
#include "game/levels/common/Eraser.h"
#include "game/levels/common/ShowerRinse.h"
#include "game/levels/spa/FaceSpaTables.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonNode.h"

class FaceSpa : public CareLevel {
public:
    static eng::Scene* scene();
    static FaceSpa* create();

    FaceSpa();

    void addSprites() override;
    // Both texture hooks are deliberately empty overrides, so calling them changes nothing in this
    // level.
    void ChangeBeganTexture() override {}
    void ChangeEndTexture() override {}

    // Eye effects.
    void DoCloseEye();
    void CloseEyeStop();
    void EyeDrtAction();

    // Eraser members with the face spa's values.
    void GeneratingRenderTexture();
    void drawTextureRendering();
    void SetDummyPos();

    // Read-only views for tests.
    int phaseCounter() const { return phase_; }
    int secondCounter() const { return secondCounter_; }
    int moveCounter() const { return moveCounter_; }
    int wipeCounter() const { return dropsAndTowel_.wipeCount(); }
    int stepCount() const { return stepCounter; }
    bool paintDone() const { return paintDone_; }
    bool towelHeld() const { return dropsAndTowel_.held(); }
    eng::Sprite* tool(int n) const { return tools_[n]; }
    eng::Sprite* tray(int n) const { return trays_[n]; }
    eng::Sprite* maskLayer() const { return maskLayer_; }
    eng::Sprite* nextPanel() const { return nextPanel_; }
    eng::Sprite* towel() const { return dropsAndTowel_.towel(); }
    eng::Sprite* faceBox() const { return faceBox_; }
    eng::Sprite* model() const { return model_; }
    eng::Sprite* drop(int n) const { return dropsAndTowel_.drop(n); }
    eng::Sprite* closeEye() const { return closeEye_; }
    // Returns the dirt layer made from the given image, or nullptr when the name matches none of
    // the four.
    eng::Sprite* overlay(const char* image) const;
    // n is 1 or 2; entry 0 is never filled and stays null.
    eng::Sprite* eyeTarget(int n) const { return eyeTargets_[n]; }
    eng::Sprite* appliedStrip() const { return appliedStrip_; }
    eng::Sprite* noseDropBox() const { return noseDropBox_; }
    eng::Sprite* browDetector(int n) const { return browDetectors_[n]; }
    // Row 1 belongs to the remover and row 2 to the bottle. A row other than 1 reads the second
    // set, and n counts from 1.
    eng::Sprite* acneDetector(int row, int n) const {
        return row == 1 ? acneDetectors1_[n] : acneDetectors2_[n];
    }
    eng::Sprite* acneSpot(int row, int n) const { return row == 1 ? acneSpots1_[n] : acneSpots2_[n]; }
    eng::Sprite* browHair(int n) const { return browHairs_[n]; }
    eng::Sprite* pimpleMarker(int n) const { return pimpleMarkers_[n]; }
    // Side 1 is left and any other value is right, the same numbering padDrop uses.
    eng::Sprite* placedPad(int side) const { return side == 1 ? placedPadLeft_ : placedPadRight_; }
    eng::Sprite* padMarker(int side) const { return side == 1 ? padMarkerLeft_ : padMarkerRight_; }
    eng::Sprite* noseMarker() const { return noseMarker_; }
    eng::SkeletonNode* clock() const { return clock_; }
    const Eraser& eraser() const { return eraser_; }

protected:
    void addDecor() override;
    void addEraser() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void onPickingTool(int n) override;
    void onToolPicked(int n) override;

private:
    // Creation.
    void addModelChildren();
    void addTraysAndTools();
    void addEffects();

    // Touch frame.
    void releaseTool() override;
    void phaseChange();
    void bringInPhase(int phase);
    void renewSnapshot(const char* maskImage);
    void showNextPanel();

    // Painting and rinsing.
    void paintMove();
    void paintComplete(const face_spa::PaintStep& step);
    // With touchOnAfter the unlocking sequence also turns touch back on at its end. clockEnd
    // passes false because it has already done so.
    void makeShowerPickable(int shower, bool touchOnAfter);
    void rinseMove();
    void rinseComplete();

    // Acne, nose strip, steamer, eye pads, tweezer.
    void acneMove(const face_spa::TipStep& step, int row);
    void noseDrop();
    void peel();
    void steamMove();
    void padDrop();
    void tweezerMove();
    // The tools of a phase can be used in any order, so each finishing step asks this, and the one
    // that finishes last brings the panel.
    bool phaseTwoDone() const;
    bool phaseThreeDone() const;

    // Orange slices, clock, spray.
    void sliceDrop();
    void clockStart();
    void clockEnd();
    void sliceWash();
    void sprayMove();

    // Used by the steps that end with a tool going back from the face; the second argument is a
    // wait in seconds.
    void returnWithPraise(eng::Sprite* tool, float waitBeforePraise);
    void park(eng::Node* node, float x, float y);

    // Scene.
    eng::Sprite* background_ = nullptr;
    eng::Sprite* table_ = nullptr;
    eng::Sprite* frontBand_ = nullptr;
    eng::Sprite* model_ = nullptr;
    eng::Sprite* hair_ = nullptr;
    eng::Sprite* closeEye_ = nullptr;
    eng::Sprite* maskLayer_ = nullptr;
    eng::Sprite* faceBox_ = nullptr;
    // The nose strip counts as placed when its box meets this one.
    eng::Sprite* noseDropBox_ = nullptr;
    // One box shared by the acne tools and the tweezer. Each moves it to its own tip offset from
    // the finger before testing, so its position means nothing between moves.
    eng::Sprite* tipDetector_ = nullptr;
    eng::Sprite* waterSpot_ = nullptr;
    eng::Sprite* nextPanel_ = nullptr;
    eng::Sprite* faceTan_ = nullptr;
    eng::Sprite* faceDirt_ = nullptr;
    eng::Sprite* eyeDust_ = nullptr;
    eng::Sprite* noseDirt_ = nullptr;
    eng::Sprite* noseMarker_ = nullptr;
    eng::Sprite* appliedStrip_ = nullptr;
    eng::Sprite* hintHandAnim_ = nullptr;
    // The arrays sized count + 1 are used from index 1, like the table rows they are built from;
    // entry 0 stays null.
    eng::Sprite* browHairs_[face_spa::kBrowCount + 1] = {};
    eng::Sprite* browDetectors_[face_spa::kBrowCount + 1] = {};
    eng::Sprite* acneSpots1_[face_spa::kSpotCount + 1] = {};
    eng::Sprite* acneSpots2_[face_spa::kSpotCount + 1] = {};
    eng::Sprite* acneDetectors1_[face_spa::kSpotCount + 1] = {};
    eng::Sprite* acneDetectors2_[face_spa::kSpotCount + 1] = {};
    eng::Sprite* pimpleMarkers_[face_spa::kSpotCount + 1] = {};
    eng::Sprite* placedPadLeft_ = nullptr;
    eng::Sprite* placedPadRight_ = nullptr;
    eng::Sprite* padMarkerLeft_ = nullptr;
    eng::Sprite* padMarkerRight_ = nullptr;
    eng::Sprite* eyeTargets_[3] = {};
    // Layer positions where the slices come to rest, for eyes 1 and 2.
    eng::Vec2 eyeSlots_[3];
    eng::Sprite* trays_[face_spa::kTrayCount + 1] = {};
    eng::Sprite* tools_[face_spa::kToolCount + 1] = {};
    // Indexed 1 to 3, one cover on each shower; a cover is hidden when its shower becomes
    // pickable.
    eng::Sprite* showerCovers_[4] = {};
    // Its done tag means that both slices lie and the clock has been started; paintComplete reads
    // it to decide who unlocks the third shower.
    eng::SkeletonNode* clock_ = nullptr;
    // Taken from shower_, like waterSpot_, and not created by this class.
    eng::ParticleSystem* showerParticles_ = nullptr;
    eng::ParticleSystem* steamParticles_ = nullptr;
    eng::ParticleSystem* sprayParticles_ = nullptr;
    eng::Sprite* soapBrush_ = nullptr;
    eng::Sprite* creamBrush_ = nullptr;
    Eraser eraser_;
    DropsAndTowel dropsAndTowel_;
    ShowerRinse shower_;

    // Play state.
    eng::Vec2 modelTouchPoint_;
    int phase_ = 0;
    // Counts spots treated with the bottle in phase 2 and slices laid on the eyes in phase 4.
    int secondCounter_ = 0;
    // Counts touch moves over the face, for the steamer in phase 3 and the spray in phase 5.
    int moveCounter_ = 0;
    // Set by each finished painting step. It must be false again when the mask's phase starts, or
    // clockEnd would unlock the third shower before the mask is painted.
    bool paintDone_ = false;
};
