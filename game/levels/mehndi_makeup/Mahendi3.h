#pragma once
// Level 5, mehndi view 3: the bride's hands are washed with a shower and dried with a towel, then the
// design chosen in view 2 is painted on them in three stages (cone, lemon, cotton), each uncovering
// the design's next look through the eraser. The cotton's end calls the control panel's ViewDone.
#include "game/levels/common/CareLevel.h"
#include "game/levels/common/DropsAndTowel.h"
#include "game/levels/common/Eraser.h"
#include "game/levels/common/ShowerRinse.h"
#include "game/levels/mehndi_makeup/Mahendi3Tables.h"

class Mahendi3 : public CareLevel {
public:
    static eng::Scene* scene();
    static Mahendi3* create();

    Mahendi3();

    void addSprites() override;
    void ChangeBeganTexture() override {}
    void ChangeEndTexture() override {}

    // Eraser members with this view's values.
    void GeneratingRenderTexture();
    void drawTextureRendering();
    void SetDummyPos();

    // Read-only views for tests.
    int stage() const { return stage_; }
    int stepCount() const { return stepCounter; }
    int wipeCounter() const { return drops_.wipeCount(); }
    bool dropsStarted() const { return dropsStarted_; }
    bool towelHeld() const { return isToolHeld == 1 && heldTool == mahendi3::kTowel; }
    eng::Sprite* tool(int n) const { return tools_[n]; }
    eng::Sprite* stand(int n) const { return stands_[n]; }
    eng::Sprite* towel() const { return tools_[mahendi3::kTowel]; }
    eng::Sprite* drop(int n) const { return drops_.drop(n); }
    eng::Sprite* background() const { return background_; }
    eng::Sprite* table() const { return table_; }
    eng::Sprite* hand() const { return hand_; }
    eng::Sprite* wetDesign() const { return wetDesign_; }
    eng::Sprite* firstRed() const { return firstRed_; }
    eng::Sprite* secondRed() const { return secondRed_; }
    eng::Sprite* cottonStain() const { return cottonStain_; }
    eng::Sprite* nextPanel() const { return nextPanel_; }
    eng::Sprite* towelProbe() const { return towelProbe_; }
    eng::Sprite* brush() const { return brush_; }
    const ShowerRinse& shower() const { return rinse_; }
    const Eraser& eraser() const { return eraser_; }

protected:
    void addDecor() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void onToolPicked(int n) override;

private:
    // Creation.
    void addDesignLayers();
    void addStandsAndTools();

    // Washing.
    void showerMove();
    void showerDone();
    void towelMove();
    void towelDone();

    // The Next panel and the painting stages.
    void nextStage();
    void paintMove();
    void paintDone();
    void releaseTool() override;

    // Scene.
    eng::Sprite* background_ = nullptr;
    eng::Sprite* table_ = nullptr;
    eng::Sprite* towelProbe_ = nullptr;
    eng::Sprite* hand_ = nullptr;
    eng::Sprite* wetDesign_ = nullptr;
    eng::Sprite* firstRed_ = nullptr;
    eng::Sprite* secondRed_ = nullptr;
    eng::Sprite* cottonStain_ = nullptr;
    eng::Sprite* nextPanel_ = nullptr;
    eng::Sprite* brush_ = nullptr;
    eng::Sprite* tools_[mahendi3::kToolCount + 1] = {};
    eng::Sprite* stands_[mahendi3::kStandCount + 1] = {};
    Eraser eraser_;
    DropsAndTowel drops_;
    ShowerRinse rinse_;

    // Play state.
    int stage_ = 0;
    bool dropsStarted_ = false;
};
