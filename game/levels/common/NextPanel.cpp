/*
 * Decides whether a tap hits the Next panel and plays the press that hides it.
 */
#include "game/levels/common/NextPanel.h"

#include "engine/action/Actions.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "game/shell/ui/Helpers.h"

bool nextPanelTapped(const eng::Sprite* panel, eng::Vec2 point) {
    return panel->getBoundingBox().containsPoint(point) && panel->getNumberOfRunningActions() == 0 &&
           panel->isVisible();
}

void pressNextPanel(eng::Sprite* panel, float minscale) {
    panel->setVisible(false);
    TapSound();
    // Ends at minscale exactly, so repeated presses do not shrink the panel.
    panel->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(0.2f, 0.9f * minscale), eng::ScaleTo::create(0.2f, minscale)}));
}
