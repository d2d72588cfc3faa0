#pragma once
// Level 5, mehndi view 1: the henna paste in six tool steps. Leaves tipped into the pot, pounded with
// the pestle, tea water and oil poured into the paste bowl, stirred, and two spoonfuls into the cone.
// A tool can be taken while its tag is 10 and is delivered at tag 9.
#include "game/levels/common/LevelTemplate.h"
#include "game/levels/mehndi_makeup/Mahendi1Tables.h"

namespace eng {
class FiniteTimeAction;
class ParticleSystem;
}

class Mahendi1 : public LevelTemplate {
public:
    static eng::Scene* scene();
    static Mahendi1* create();

    Mahendi1();

    void addSprites() override;
    void ToolEntry() override;
    void HandIndication() override;
    void ChangeBeganTexture() override;
    void ChangeEndTexture() override;
    // The template's pick plus the hint hand over the step's target.
    void ToolTapCommon();

    // Read-only views for tests.
    int toolStepNumber() const { return toolStep; }
    int stepCount() const { return stepCounter; }
    eng::Vec2 homePosition() const { return toolHomePosition; }
    eng::Sprite* sprite(mahendi1::Part part) const;
    eng::ParticleSystem* particles(mahendi1::Part part) const;
    // The tool of a step, 1..6.
    eng::Sprite* tool(int step) const { return tools_[step]; }
    eng::Sprite* hintHand() const { return hintHands[1]; }

protected:
    void addDecor() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;

private:
    void addParts(int first, int last);
    eng::Vec2 entryTarget(const mahendi1::EntryMove& move, eng::Node* node) const;
    // Taking a tool by its box at the touch point (in its parent's picture for the children).
    bool takes(mahendi1::Part part, eng::Vec2 point) const;
    void takeTool(mahendi1::Part part);

    // The steps' deliveries and work.
    void deliver();
    void tipLeaves();
    void placePestle();
    void tapPestle();
    void pestleLanded();
    void pourTea();
    void dropOil();
    void stir();
    void stirred();
    void takeSpoonful();
    void fillCone();
    void spoonfulEnd();
    // Home (with the rest picture after the pours into the bowl), a sparkle on the bowl or pot, then off
    // screen to the right and the next step.
    eng::FiniteTimeAction* homeAndAway(eng::Node* sparkleOn, bool restPicture);

    eng::Node* parts_[mahendi1::kPartCount] = {};
    eng::Sprite* tools_[mahendi1::kStepCount + 1] = {};
};
