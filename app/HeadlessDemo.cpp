/*
 * Drives the director by hand at a fixed step and sends the engine's log to the caller's stream. A
 * ball runs one long sequence whose callbacks log its state, and the last callback ends the frame
 * loop; midway a touch is fed in through the input router. Then a fade brings the second scene.
 * The result is 0 only if the sequence finished and the second scene is running. The director is
 * shared, so it is reset both before and after the run.
 */
#include "HeadlessDemo.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/InputRouter.h"
#include "engine/event/Touch.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace eng;

int runHeadlessDemo(std::FILE* out) {
    Director* director = Director::getInstance();
    director->reset();
    setLogSink([out](const LogLine& line) { std::fprintf(out, "%s\n", line.text.c_str()); });

    Scene* first = Scene::create();
    Layer* layer = Layer::create();
    first->addChild(layer);
    Node* ball = Node::create();
    ball->setContentSize({50, 50});
    ball->setAnchorPoint({0.5f, 0.5f});
    ball->setPosition(100, 100);
    layer->addChild(ball);

    // Set from inside an action through a reference to this local, so the actions must not outlive
    // the function; the reset at the end comes before it returns.
    bool done = false;
    auto report = [ball](const char* what) {
        log("t=%.1f s  %s: ball at (%.0f, %.0f), scale %.2f, opacity %d",
            Director::getInstance()->getTotalTime(), what, ball->getPositionX(), ball->getPositionY(),
            ball->getScale(), ball->getOpacity());
    };
    // The timed parts add up to 1.0 + 0.5 + 0.6 = 2.1 s, about 21 steps, because the scale and the
    // fade share their half second.
    ball->runAction(Sequence::create(CallFunc::create(report, "start"), MoveTo::create(1.0f, {400, 100}),
                                     CallFunc::create(report, "moved"),
                                     Spawn::create(ScaleTo::create(0.5f, 2.0f), FadeTo::create(0.5f, 128)),
                                     CallFunc::create(report, "grown and faded"),
                                     EaseBounceOut::create(JumpBy::create(0.6f, {0, 0}, 80, 1)),
                                     CallFunc::create(report, "jumped"),
                                     CallFunc::create([&done] { done = true; })));

    auto* touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [ball](Touch* t, Event*) {
        bool hit = ball->getBoundingBox().containsPoint(t->getLocation());
        log("touch at (%.0f, %.0f) in the view, (%.0f, %.0f) in the scene: %s", t->getLocationInView().x,
            t->getLocationInView().y, t->getLocation().x, t->getLocation().y,
            hit ? "hits the ball" : "misses");
        // Only a hit claims the touch.
        return hit;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, ball);

    director->runWithScene(first);
    const float step = 0.1f;
    int frames = 0;
    // The cap of 100 steps, 10 s of engine time, ends the loop if the sequence stalls; done then
    // stays false and the exit status is 1.
    while (!done && frames < 100) {
        director->mainLoop(step);
        if (++frames == 15) {
            // The router takes view coordinates, whose y runs down from the top, while the ball's
            // y runs up: in a view 640 high, a ball at y 100 is touched at 540.
            float viewY = director->getVisibleSize().height - ball->getPositionY();
            director->getInputRouter()->touchBegan(1, ball->getPositionX(), viewY);
            director->getInputRouter()->touchEnded(1, ball->getPositionX(), viewY);
        }
    }

    Scene* second = Scene::create();
    director->replaceScene(TransitionFade::create(0.5f, second));
    // One step lets the replacement take effect before isInTransition is first asked.
    director->mainLoop(step);
    log("fading to the second scene");
    while (director->isInTransition())
        director->mainLoop(step);
    log("t=%.1f s  second scene running: %s", director->getTotalTime(),
        director->getRunningScene() == second ? "yes" : "no");

    // Judged before the reset, which clears the running scene.
    bool ok = done && director->getRunningScene() == second;
    director->reset();
    // The sink holds the caller's stream, which may be closed once this returns.
    setLogSink(nullptr);
    return ok ? 0 : 1;
}
