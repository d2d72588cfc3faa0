#include "game/levels/common/OpacityRamp.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

bool rampReady(eng::Node* holder) {
    return holder->getNumberOfRunningActions() == 0;
}

void stepOpacity(eng::Node* target, int delta) {
    int value = int(target->getOpacity()) + delta;
    value = value < 0 ? 0 : (value > 255 ? 255 : value);
    target->setOpacity(uint8_t(value));
}

bool rampOpacity(eng::Node* holder, eng::Node* target, int delta) {
    const int end = delta < 0 ? 0 : 255;
    if (!rampReady(holder) || int(target->getOpacity()) == end) return false;
    stepOpacity(target, delta);
    holder->runAction(eng::DelayTime::create(0.1f));
    return true;
}
