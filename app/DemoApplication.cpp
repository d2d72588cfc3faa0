/*
 * Builds one scene from the engine's stock nodes and hands it to the director when launch
 * finishes. Three listeners' worth of lambdas on two listeners drive it: touches steer the gold
 * square, and the back key's release ends the director. The square carries an endless untagged
 * turn and, after a tap, a move tagged 1, so the move can be stopped without stopping the turn.
 * Going to the background and returning stop and restart the director's animation.
 */
#include "app/DemoApplication.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/KeyboardListener.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchListeners.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace {

// From fonts-dejavu-core in the package list; the game brings its own font with its assets.
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

eng::Scene* makeDemoScene() {
    auto* director = eng::Director::getInstance();
    const eng::Size size = director->getVisibleSize();
    auto* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(eng::Color4B(250, 228, 236, 255), size.width, size.height), -1);

    if (auto* title = eng::Label::createWithTTF("Veil", kFont, size.width / 8)) {
        title->setTextColor(eng::Color4B(150, 40, 90, 255));
        title->setPosition(size.width / 2, size.height * 0.85f);
        scene->addChild(title);
    }
    if (auto* hint = eng::Label::createWithTTF("tap anywhere, drag the square", kFont, size.width / 24)) {
        hint->setTextColor(eng::Color4B(90, 60, 80, 255));
        hint->setPosition(size.width / 2, size.height * 0.12f);
        scene->addChild(hint);
    }

    // A gold square that turns for ever, moves to a tap and follows a finger that holds it.
    const float side = size.width / 5;
    auto* square = eng::LayerColor::create(eng::Color4B(212, 175, 55, 255), side, side);
    square->setName("square");
    // Position then means the square's middle, so a move to a tap puts its centre under the finger
    // and the turn is about that centre.
    square->setIgnoreAnchorPointForPosition(false);
    square->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    square->setPosition(size.width / 2, size.height / 2);
    square->runAction(eng::RepeatForever::create(eng::RotateBy::create(4, 360)));
    scene->addChild(square);

    auto* touches = eng::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [square](eng::Touch*, eng::Event*) {
        // A glide still running from an earlier tap would fight the drag over the position; the
        // untagged turn goes on.
        square->stopActionByTag(1);
        // Claims every touch, hit or miss, because a tap on empty ground must still reach
        // onTouchEnded.
        return true;
    };
    touches->onTouchMoved = [square](eng::Touch* touch, eng::Event*) {
        // Tests where the finger was before this move, since a fast finger may already be outside
        // the square that has yet to follow it.
        if (square->getBoundingBox().containsPoint(touch->getPreviousLocation()))
            square->setPosition(square->getPosition() + touch->getDelta());
    };
    touches->onTouchEnded = [square](eng::Touch* touch, eng::Event*) {
        // Tells a tap from a drag: from (100, 100) to (106, 108) is exactly 10 and still a tap,
        // while anything farther leaves the square where it is.
        if (touch->getStartLocation().distance(touch->getLocation()) > 10) return;
        eng::Action* move = eng::MoveTo::create(0.3f, touch->getLocation());
        move->setTag(1);
        square->runAction(move);
    };
    // The lambdas keep the square as a bare pointer; it is a child of the scene that this listener
    // is tied to.
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, scene);

    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [](eng::KeyCode key, eng::Event*) {
        if (key == eng::KeyCode::KEY_BACK) eng::Director::getInstance()->end();
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    return scene;
}

} // namespace

bool DemoApplication::applicationDidFinishLaunching() {
    auto* director = eng::Director::getInstance();
    director->setAnimationInterval(1.0f / 60);
    director->runWithScene(makeDemoScene());
    return true;
}

void DemoApplication::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
}

void DemoApplication::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
}

void startDemoApplication() {
    static std::unique_ptr<DemoApplication> app;
    // Assignment alone would construct the second object while the first was still alive.
    app.reset(); // the old object goes before the new one is made
    app = std::make_unique<DemoApplication>();
}
