/*
 * Keeps the fade colour and turns the base class's progress into a coverage value.
 */
#include "engine/core/TransitionFade.h"

#include "engine/scene/Scene.h"

namespace eng {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return createObject<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, const Color3B& color) {
    color_ = color;
    return initWithDuration(duration, scene);
}

float TransitionFade::getCoverage() const {
    float p = getProgress();
    // Progress 0.25 gives 0.5, 0.5 gives 1, and 0.75 gives 0.5 again.
    return p < 0.5f ? p * 2 : (1 - p) * 2;
}

} // namespace eng
