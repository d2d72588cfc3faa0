/*
 * Creates a scene node and sizes it through makeFullScreen() during init().
 */
#include "engine/scene/Scene.h"

#include "engine/scene/FullScreen.h"

namespace eng {

Scene* Scene::create() {
    return createObject<Scene>();
}

bool Scene::init() {
    makeFullScreen(*this);
    return true;
}

} // namespace eng
