/*
 * Steps a node's opacity, paced by a delay action on a holder node.
 */
#include "game/levels/common/OpacityRamp.h"

#include "engine/scene/Node.h"
#include "game/levels/common/SoundThrottle.h"

bool rampReady(eng::Node* holder) {
    return holder->getNumberOfRunningActions() == 0;
}

void stepOpacity(eng::Node* target, int delta) {
    int value = int(target->getOpacity()) + delta;
    // An opacity of 3 with delta -5 gives -2, held at 0.
    value = value < 0 ? 0 : (value > 255 ? 255 : value);
    target->setOpacity(uint8_t(value));
}

bool rampOpacity(eng::Node* holder, eng::Node* target, int delta) {
    const int end = delta < 0 ? 0 : 255;
    // The end is tested first, so a finished ramp starts no delay.
    if (int(target->getOpacity()) == end || !paceOn(holder, 0.1f)) return false;
    stepOpacity(target, delta);
    return true;
}
