// The monkey's wedge rule on small scenes: what counts as touch accepted, what counts as animating, and
// the 10 s of game time.
#include "tests/support/InputWatch.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "tests/support/FrontWorld.h"

#include <functional>
#include <gtest/gtest.h>

using veil_test::FrontWorld;

namespace {

// Claims every touch it is offered by returning true, and hands the listener back so that a case
// can switch it off or on later.
eng::EventListenerTouchOneByOne* listenOn(eng::Node* node) {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                               node);
    return listener;
}

// Returns the item, not the menu, because the cases change the item: they switch it off or put it
// beyond the edge. The menu sits at the origin, so `at` reads directly as a place on the layer.
eng::MenuItemImage* menuOn(eng::Layer* layer, eng::Vec2 at) {
    auto* item = eng::MenuItemImage::create("play_btn.png", "play_btn.png", [](eng::Ref*) {});
    item->setPosition(at);
    auto* menu = eng::Menu::create(item);
    menu->setPosition(eng::Vec2(0, 0));
    layer->addChild(menu);
    return item;
}

eng::ui::Button* buttonOn(eng::Layer* layer) {
    auto* button = eng::ui::Button::create("play_btn.png");
    button->setPosition(eng::Vec2(300, 300));
    layer->addChild(button);
    return button;
}

} // namespace

TEST(InputWatch, TellsAWedgedScreenFromABusyOne) {
    // One row is one small scene with the verdict expected at two moments. The first is false in
    // every row, since 9 s is still short of the 10 s the rule needs; the reading at 20 s tells
    // the rows apart.
    struct Case {
        const char* name;
        std::function<void(eng::Layer*)> build;
        bool wedgedAt9; // after 9 s of game time
        bool wedgedAt20;
    };
    const std::vector<Case> cases = {
        {"a listening layer", [](eng::Layer* l) { listenOn(l); }, false, false},
        {"its listener off", [](eng::Layer* l) { listenOn(l)->setEnabled(false); }, false, true},
        {"the dispatcher off",
         [](eng::Layer* l) {
             listenOn(l);
             // This switches off the director's dispatcher, not something owned by the layer, so
             // the loop below turns it on again after each row.
             eng::Director::getInstance()->getEventDispatcher()->setEnabled(false);
         },
         false, true},
        {"its node hidden",
         [](eng::Layer* l) {
             listenOn(l);
             // The listener itself stays enabled here; hiding its node alone has to be enough for
             // touch to count as not accepted.
             l->setVisible(false);
         },
         false, true},
        {"listener off, a picture turning forever",
         [](eng::Layer* l) {
             listenOn(l)->setEnabled(false);
             auto* s = eng::Sprite::create("play_btn.png");
             l->addChild(s);
             // An endless action must not pass for a sequence that will finish, or a decorative
             // spin would hide a wedge for good.
             s->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 90)));
         },
         false, true},
        {"listener off, a pulse repeated for years",
         [](eng::Layer* l) {
             listenOn(l)->setEnabled(false);
             // Finite in form only: 4294967295 rounds of 0.5 s come to about 68 years, so it has
             // to be judged like the endless turn above.
             l->runAction(eng::Repeat::create(eng::ScaleTo::create(0.5f, 1.1f), 4294967295u));
         },
         false, true},
        {"listener back on after a 15 s sequence",
         [](eng::Layer* l) {
             auto* listener = listenOn(l);
             listener->setEnabled(false);
             // The extra reference keeps the listener alive until the callback at 15 s, which
             // gives it back after use.
             listener->retain();
             l->runAction(
                 eng::Sequence::create({eng::DelayTime::create(15), eng::CallFunc::create([listener] {
                                            listener->setEnabled(true);
                                            listener->release();
                                        })}));
         },
         false, false},
        {"listener back on after a 12 s timer",
         [](eng::Layer* l) {
             auto* listener = listenOn(l);
             listener->setEnabled(false);
             // A one-shot timer that fires between the two readings: by 20 s touch has been back
             // for 8 s.
             l->scheduleOnce([listener](float) { listener->setEnabled(true); }, 12, "on");
         },
         false, false},
        {"listener off, a poll every frame",
         [](eng::Layer* l) {
             listenOn(l)->setEnabled(false);
             // An empty callback run each frame brings nothing back, so it must not excuse the
             // dead screen as a pending one-shot timer does.
             l->schedule([](float) {}, "poll");
         },
         false, true},
        {"a menu with an item on screen", [](eng::Layer* l) { menuOn(l, eng::Vec2(300, 300)); }, false,
         false},
        {"a menu whose item is off", [](eng::Layer* l) { menuOn(l, eng::Vec2(300, 300))->setEnabled(false); },
         false, true},
        {"a menu whose item is beyond the edge", [](eng::Layer* l) { menuOn(l, eng::Vec2(1100, 300)); },
         false, true},
        {"a button", [](eng::Layer* l) { buttonOn(l); }, false, false},
        {"a button with touch off", [](eng::Layer* l) { buttonOn(l)->setTouchEnabled(false); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontWorld world;
        auto* scene = eng::Scene::create();
        auto* layer = eng::Layer::create();
        scene->addChild(layer);
        world.start(scene);
        c.build(layer);
        // A new watch for each row, so no time counted in one scene carries over to the next.
        veil_test::WedgeWatch watch;
        // Draws one frame, then tells the watch that 1/60 s has passed, so the test runs on
        // counted game time and not on the wall clock.
        auto run = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                world.frames(1);
                watch.afterFrame(1.0f / 60);
            }
        };
        run(9 * 60);
        EXPECT_EQ(watch.wedged(), c.wedgedAt9);
        // Goes on with the same watch: 540 frames and then 660 make 1200, which is 20 s in all.
        run(11 * 60);
        EXPECT_EQ(watch.wedged(), c.wedgedAt20);
        // Undoes the row that disabled the dispatcher. A failed EXPECT does not leave the loop
        // body, so this still runs after a wrong verdict.
        eng::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    }
}

// The screen is dead from the start, with its listener off and nothing animating, so only the
// stopped animation can hold the verdict back.
TEST(InputWatch, GameTimeInTheBackgroundDoesNotCount) {
    FrontWorld world;
    auto* scene = eng::Scene::create();
    auto* layer = eng::Layer::create();
    scene->addChild(layer);
    world.start(scene);
    listenOn(layer)->setEnabled(false);
    veil_test::WedgeWatch watch;
    eng::Director::getInstance()->stopAnimation();
    for (int i = 0; i < 20 * 60; ++i) {
        world.frames(1);
        watch.afterFrame(1.0f / 60);
    }
    // Twice the 10 s limit has gone by in frames; had they counted, the watch would already report
    // a wedge.
    EXPECT_FALSE(watch.wedged());
    eng::Director::getInstance()->startAnimation();
    // 11 s is past the limit without help from the stopped stretch, which shows that the watch
    // resumes counting once animation is back.
    for (int i = 0; i < 11 * 60; ++i) {
        world.frames(1);
        watch.afterFrame(1.0f / 60);
    }
    EXPECT_TRUE(watch.wedged());
}
