#pragma once
// Screens and panels take every touch of a gesture at once and hand it to their own
// onTouchesBegan / onTouchesMoved / onTouchesEnded; the listener is returned so they can switch it.
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"

template <class Screen> eng::EventListenerTouchAllAtOnce* forwardTouchesTo(Screen* screen) {
    auto* listener = eng::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [screen](const auto& t, eng::Event* e) { screen->onTouchesBegan(t, e); };
    listener->onTouchesMoved = [screen](const auto& t, eng::Event* e) { screen->onTouchesMoved(t, e); };
    listener->onTouchesEnded = [screen](const auto& t, eng::Event* e) { screen->onTouchesEnded(t, e); };
    screen->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
    return listener;
}
