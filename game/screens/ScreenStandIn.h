#pragma once
// A screen or pop-up layer with the usual factories and nothing on it yet: the classes whose own work is
// not built derive from this, so that every navigation entry and opener already reaches its class.
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

template <class Screen> class ScreenStandIn : public eng::Layer {
public:
    static eng::Scene* scene() {
        auto* scene = eng::Scene::create();
        scene->addChild(Screen::create());
        return scene;
    }
    static Screen* create() { return eng::createObject<Screen>(); }
};
