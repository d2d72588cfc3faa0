/*
 * Puts a closed pop-up's shared state back and then detaches its layer, at once or, without a
 * parent yet, from a zero-delay callback.
 */
#include "game/popups/PopUpClose.h"

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "game/shell/state/Globals.h"
#include "game/shell/ui/PopUpPoll.h"

// The selector is a reference because each pop-up passes its own global: RingAlert gives
// AlertIndex, RingAlertExtra gives AlertIndexEx.
void reportPopUpClosed(int& selector) {
    selector = 0;
    RingIndex = kPopUpClosed;
    eng::Director::getInstance()->resume();
}

void closePopUp(eng::Node* popUp, int& selector) {
    reportPopUpClosed(selector);
    if (popUp->getParent()) {
        popUp->removeFromParent();
        return;
    }
    // A node's schedules wait until it enters the scene.
    popUp->scheduleOnce([popUp](float) { popUp->removeFromParent(); }, 0, "closePopUp");
}
