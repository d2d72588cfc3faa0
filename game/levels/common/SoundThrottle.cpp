#include "game/levels/common/SoundThrottle.h"

#include "engine/action/Actions.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Node.h"

bool playThrottled(eng::Node* holder, const char* file, float seconds) {
    if (holder->getNumberOfRunningActions() != 0) return false;
    holder->runAction(eng::DelayTime::create(seconds));
    eng::AudioEngine::getInstance()->playEffect(file);
    return true;
}
