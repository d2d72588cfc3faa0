#pragma once
// Pop-ups as the player sees them: the one opened last shows on top, and a tap that lands on a shown
// pop-up's picture (the poster, a dialog's picture, the more-games panel) is answered by that pop-up
// alone, never by what the picture covers. Touches elsewhere reach the pop-up and the screen alike.
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/TouchHit.h"

// The pop-up's picture while it shows, else null; null for a node that is no pop-up.
const eng::Node* shownPictureOf(const eng::Node* popUp);

// Adds the pop-up to its opener at its own z order, or just above the opener's pop-ups that show when
// that order would put it beneath one of them.
void addPopUp(eng::Node* opener, eng::Node* popUp, int z, int tag);

// A swallowing listener at the picture's place in the scene claims each touch that begins on the
// picture while it shows, before anything beneath it, and hands it to the pop-up's own handlers while
// the pop-up listens. Buttons on the picture come first and keep their taps.
template <class PopUp> void takeTapsOnPicture(PopUp* popUp, eng::Node* picture) {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [popUp, picture](eng::Touch* touch, eng::Event* event) {
        if (!eng::touchHits(picture, touch->getLocation())) return false;
        if (popUp->isTouchEnabled()) popUp->onTouchesBegan({touch}, event);
        return true;
    };
    listener->onTouchMoved = [popUp](eng::Touch* touch, eng::Event* event) {
        if (popUp->isTouchEnabled()) popUp->onTouchesMoved({touch}, event);
    };
    listener->onTouchEnded = [popUp](eng::Touch* touch, eng::Event* event) {
        if (popUp->isTouchEnabled()) popUp->onTouchesEnded({touch}, event);
    };
    picture->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, picture);
}
