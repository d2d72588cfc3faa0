/*
 * Routes a touch to the held tool, the towel or a running rub, and closes paint steps, rubs and
 * phases. isToolHeld is the switch: while it is 1, moves and releases go to the tool, through its
 * entry in handlers_ if it has one.
 */
#include "game/levels/common/CareLevel.h"

#include "engine/platform/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "game/levels/common/DropsAndTowel.h"
#include "game/levels/common/Eraser.h"
#include "game/levels/common/NextPanel.h"
#include "game/levels/common/ToolStates.h"

#include <algorithm>

void CareLevel::setToolHandlers(std::initializer_list<ToolHandlers> handlers) {
    // Replaces the whole list, so pointers from handlersOf don't outlive this call.
    handlers_.assign(handlers);
}

const CareLevel::ToolHandlers* CareLevel::handlersOf(int tool) const {
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [tool](const ToolHandlers& h) { return h.tool == tool; });
    return it == handlers_.end() ? nullptr : &*it;
}

bool CareLevel::moveHeldTool() {
    if (isToolHeld != 1) return false;
    // Moved before the handler runs, so the handler sees the new position; a tool without one
    // still follows the finger.
    heldSprite()->setPosition(touchPoint);
    if (const ToolHandlers* h = handlersOf(heldTool); h && h->move) h->move();
    return true;
}

bool CareLevel::releaseHeldTool() {
    if (isToolHeld != 1) return false;
    // A release handler runs instead of releaseTool, so it must put the tool down itself where
    // that is wanted.
    if (const ToolHandlers* h = handlersOf(heldTool); h && h->release)
        h->release();
    else
        releaseTool();
    return true;
}

void CareLevel::beginPhaseChange(eng::Sprite* nextPanel, int& phase, const std::function<void()>& towelLeaves,
                                 std::initializer_list<std::span<eng::Sprite* const>> shrunk,
                                 Eraser* eraser) {
    pressNextPanel(nextPanel, minscale);
    ++phase;
    // The phase is already raised when this callback runs.
    towelLeaves();
    // Slot 0 of a level's numbered sprites is never used.
    for (std::span<eng::Sprite* const> row : shrunk)
        for (std::size_t n = 1; n < row.size(); ++n)
            row[n]->setScale(0);
    if (eraser) eraser->reopenCheckpoints();
    stepCounter = 0;
}

eng::Sprite* CareLevel::endPaintStep(Eraser& eraser, eng::Sprite* brush) {
    TouchStatus(false);
    eraser.clearTransparent();
    // With this at 0, the coming finger lift no longer counts as a tool release.
    isToolHeld = 0;
    Eraser::park(brush);
    DelaySound(99);
    eng::Sprite* tool = heldSprite();
    tool->setOpacity(tool_state::kUsed);
    return tool;
}

void CareLevel::endTouch(DropsAndTowel& towel) {
    if (releaseHeldTool()) return;
    if (towel.held())
        towel.release(*this);
    else if (rubActive_)
        stopRub();
}

void CareLevel::endRub(eng::Node* soundHolder, eng::Sprite* rubHand) {
    DelaySound(99);
    // Stops every action on this node, so it should carry none that must go on.
    soundHolder->stopAllActions();
    rubHand->setVisible(false);
}

eng::AudioEngine* CareLevel::audio() {
    return eng::AudioEngine::getInstance();
}
