// The henna paste view's step frame: the tool entry that brings each step's tools in, the hint step
// that arms the tool, and the touches that take, carry and let go of it.
#include <map>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/platform/audio/AudioEngine.h"
#include "game/levels/mehndi_makeup/Mahendi1.h"
#include "game/shell/ui/Helpers.h"

using namespace mahendi1;

// Builds one action sequence per node from the step's rows, so the moves of one node follow each
// other while different nodes run side by side. In step 3 the pot slides out from 0 to 0.7 s,
// while the paste bowl and the tea cup each wait 0.7 s and arrive at 1.4 s.
void Mahendi1::ToolEntry() {
    startToolStep();
    if (toolStep > kStepCount) return;
    const ToolStep& step = kSteps[toolStep];
    // The stirring spoon waits hidden in the paste bowl; the other tools are already shown.
    tools_[toolStep]->setVisible(true);

    std::map<eng::Node*, std::vector<eng::FiniteTimeAction*>> runs;
    // The map sorts by pointer, so the order of first appearance is kept apart to start the nodes
    // in table order.
    std::vector<eng::Node*> order;
    for (int n = 0; n < step.moveCount; ++n) {
        const EntryMove& move = step.moves[n];
        eng::Node* node = parts_[move.node];
        auto& steps = runs[node];
        if (steps.empty()) order.push_back(node);
        if (move.wait > 0) steps.push_back(eng::DelayTime::create(move.wait));
        // Worked out now, before any move runs, so OwnY takes the node's present height.
        const eng::Vec2 to = entryTarget(move, node);
        if (move.seconds > 0)
            steps.push_back(eng::MoveTo::create(move.seconds, to));
        else
            steps.push_back(eng::Place::create(to));
    }
    // Needs a step with at least one move, or the index would be -1. The last row should also be
    // among the last to arrive, because its end arms the tool.
    runs[parts_[step.moves[step.moveCount - 1].node]].push_back(
        eng::CallFunc::create([this] { HandIndication(); }));
    for (eng::Node* node : order)
        node->runAction(eng::Sequence::create(runs[node]));
}

eng::Vec2 Mahendi1::entryTarget(const EntryMove& move, eng::Node* node) const {
    switch (move.target) {
    case Target::OwnY:
        return {move.to.x * scaleX, node->getPosition().y};
    case Target::InPasteBowl:
        return {move.to.x, move.to.y};
    case Target::Anchored:
        break;
    }
    return modelAnchored(move.to);
}

// Arms the current step's tool, and that alone, so tools still waiting for their step do not
// answer a touch. It runs after an entry, after a tool was let go early and after the first
// spoonful.
void Mahendi1::HandIndication() {
    LevelTemplate::HandIndication();
    if (toolStep < 1 || toolStep > kStepCount) return;
    ArrowMove(hintHand(), modelAnchored(kSteps[toolStep].hint), 210, 2);
    tools_[toolStep]->setTag(kPickableTag);
}

void Mahendi1::ToolTapCommon() {
    LevelTemplate::ToolTapCommon(toolStep);
    ArrowMove(hintHand(), modelAnchored(kSteps[toolStep].target), 210, 2);
}

void Mahendi1::ChangeBeganTexture() {
    if (toolStep < 1 || toolStep > kStepCount) return;
    if (const char* picture = kSteps[toolStep].heldPicture) tools_[toolStep]->setTexture(picture);
}

void Mahendi1::ChangeEndTexture() {
    if (toolStep < 1 || toolStep > kStepCount) return;
    if (const char* picture = kSteps[toolStep].restPicture) tools_[toolStep]->setTexture(picture);
}

bool Mahendi1::takes(Part part, eng::Vec2 point) const {
    const eng::Node* node = parts_[part];
    return node->getTag() == kPickableTag && node->getBoundingBox().containsPoint(point);
}

// Must run before a drag changes the position, because an early release and the deliveries send
// the tool back to this home.
void Mahendi1::takeTool(Part part) {
    ToolTapCommon();
    toolHomePosition = parts_[part]->getPosition();
}

void Mahendi1::touchBegan() {
    // The first tool that answers is taken; the order decides between overlapping boxes.
    if (takes(kLeafBowl, touchPoint)) {
        takeTool(kLeafBowl);
        ChangeBeganTexture();
    } else if (takes(kPestle, touchPoint)) {
        takeTool(kPestle);
    } else if (takes(kPestleInPot, parts_[kPot]->convertToNodeSpace(touchPoint)) &&
               parts_[kTapHint]->isVisible()) {
        // The pestle keeps its pickable tag during the jump, so the hint, hidden by tapPestle
        // until the landing, is what refuses a second tap in the air.
        tapPestle();
    } else if (takes(kTeaCup, touchPoint)) {
        takeTool(kTeaCup);
        ChangeBeganTexture();
    } else if (takes(kOilBottle, touchPoint)) {
        takeTool(kOilBottle);
        ChangeBeganTexture();
    } else if (takes(kStirringSpoon, parts_[kPasteBowl]->convertToNodeSpace(touchPoint))) {
        // This home is in the paste bowl's picture space, the same space stir uses to place the
        // spoon.
        toolHomePosition = parts_[kStirringSpoon]->getPosition();
        hintHand()->setVisible(false);
        TapSound();
        ChangeBeganTexture();
        isToolHeld = 1;
        heldTool = toolStep;
    } else if (takes(kScoopSpoon, touchPoint)) {
        takeTool(kScoopSpoon);
        takeSpoonful();
    }
}

void Mahendi1::touchMoved() {
    if (isToolHeld != 1 || toolStep < 1 || toolStep > kStepCount) return;
    if (toolStep == 5) {
        stir();
        return;
    }
    eng::Sprite* tool = tools_[toolStep];
    tool->setPosition(touchPoint);
    if (!tool->getBoundingBox().intersectsRect(parts_[kDropZone]->getBoundingBox())) return;
    // Cleared before the delivery, so a further move cannot drag the tool or deliver it twice, and
    // touchEnded does not send it home against the delivery's own moves.
    isToolHeld = 0;
    hintHand()->setVisible(false);
    deliver();
}

// A tool let go before its delivery glides home in 0.7 s, and only on arrival gets its rest
// picture and the hint again.
void Mahendi1::touchEnded() {
    if (isToolHeld != 1 || toolStep < 1 || toolStep > kStepCount) return;
    isToolHeld = 0;
    TouchStatus(false);
    hintHand()->setVisible(false);
    tools_[toolStep]->runAction(
        eng::Sequence::create({eng::MoveTo::create(0.7f, toolHomePosition), eng::CallFunc::create([this] {
                                   ChangeEndTexture();
                                   HandIndication();
                               })}));
}
