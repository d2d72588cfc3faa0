#pragma once
// What every screen and full-screen layer opens with: its scene and its creation, the touches of a
// gesture handed at once to its own onTouchesBegan / Moved / Ended, a touch's place in the layer's own
// space, and the poll that turns touch back on when a pop-up it opened has closed.
#include "engine/event/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/shell/ui/PopUpPoll.h"
#include "game/shell/ui/TouchForwarding.h"

#include <vector>

template <class Screen> class ScreenLayer : public eng::Layer {
public:
    // A new scene holding one new layer of the screen (an empty scene if the layer could not be made).
    static eng::Scene* scene() {
        auto* scene = eng::Scene::create();
        if (auto* layer = Screen::create()) scene->addChild(layer);
        return scene;
    }
    static Screen* create() { return eng::createObject<Screen>(); }

    // A screen that only notes where the gesture is keeps these; others give their own.
    void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event*) { recordTouch(touches); }
    void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event*) { recordTouch(touches); }
    void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event*) { recordTouch(touches); }

protected:
    void listenToTouches() { touchListener_ = forwardTouchesTo(static_cast<Screen*>(this)); }

    // The screens fill the screen, so the layer's space is also the world's.
    eng::Vec2 inLayer(const eng::Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

    void pollPopUpClosed() {
        if (takePopUpClosed()) static_cast<Screen*>(this)->TouchStatus(true);
    }

    // Where the gesture is, in the layer's space: its first touch, or its last for a layer that follows
    // the last one (the control panel).
    void recordTouch(const std::vector<eng::Touch*>& touches) {
        if (!touches.empty()) lastTouch_ = inLayer(followsLastTouch_ ? touches.back() : touches.front());
    }

    eng::EventListenerTouchAllAtOnce* touchListener_ = nullptr;
    eng::Vec2 lastTouch_;
    bool followsLastTouch_ = false;
};
