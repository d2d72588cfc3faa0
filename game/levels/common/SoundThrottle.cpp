/*
 * Times calls by a node's running actions, so any unrelated action on the holder refuses the call
 * too, and a refused call starts no new delay.
 */
#include "game/levels/common/SoundThrottle.h"

#include "engine/action/Actions.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/scene/Node.h"

bool paceOn(eng::Node* holder, float seconds) {
    if (holder->getNumberOfRunningActions() != 0) return false;
    holder->runAction(eng::DelayTime::create(seconds));
    return true;
}

bool playThrottled(eng::Node* holder, const char* file, float seconds) {
    if (!paceOn(holder, seconds)) return false;
    eng::AudioEngine::getInstance()->playEffect(file);
    return true;
}
