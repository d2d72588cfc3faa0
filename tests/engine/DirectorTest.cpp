/*
 * Drives the director frame by frame and checks when scenes enter, leave and are cleaned up, with
 * and without transitions. Scenes write their life cycle into a journal owned by the fixture, and
 * a test reads and empties it between steps to see what each frame caused. Scene changes are
 * requests that take effect in a later step(), so the order of request, step and check matters
 * throughout. Other tests cover what keeps working during a transition, a pause or a stopped
 * animation: input, sound effects, drawing and posted tasks.
 */
#include "tests/engine/EngineFixture.h"

#include <ostream>

#include "engine/action/Actions.h"
#include "engine/base/TaskQueue.h"
#include "engine/core/GLView.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TransitionFade.h"
#include "engine/core/TransitionPageTurn.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/platform/audio/RecordingAudio.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

// A scene that notes its life cycle and every frame it is updated in.
class JournalScene : public Scene {
public:
    // The journal is borrowed, so it must outlive the scene. It is set before the scene can be
    // entered, because note() uses the pointer unchecked. The scheduled update is what makes the
    // updates counter follow the frames.
    static JournalScene* create(std::vector<std::string>* journal, std::string name) {
        auto* s = new JournalScene;
        s->init();
        s->journal_ = journal;
        s->setName(name);
        s->scheduleUpdate();
        return autoreleased(s);
    }
    // Entering hooks note after the base class has done its work, leaving hooks and cleanup()
    // before it. A line therefore marks the end of an entry but the beginning of an exit.
    void onEnter() override {
        Scene::onEnter();
        note("enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        note("enterDone");
    }
    void onExitTransitionDidStart() override {
        note("exitStart");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Scene::cleanup();
    }
    void update(float) override { ++updates; }
    int updates = 0;

private:
    // Gives lines such as "a:enter", which the tests compare as whole lists, so order and
    // duplicates count too.
    void note(const char* what) { journal_->push_back(getName() + ":" + what); }
    std::vector<std::string>* journal_ = nullptr;
};

class DirectorTest : public EngineTest {
protected:
    JournalScene* make(const std::string& name) { return JournalScene::create(&journal, name); }
    // Hands over the lines and leaves the journal empty, so each check sees just what happened
    // since the previous take().
    std::vector<std::string> take() { return std::exchange(journal, {}); }
    std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

} // namespace

TEST_F(DirectorTest, NoSceneRunsBeforeTheFirstFrame) {
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    JournalScene* a = make("a");
    director()->runWithScene(a);
    // runWithScene() only records the request; the scene enters inside the next frame.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_TRUE(take().empty());
    step();
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_EQ(take(), (Lines{"a:enter", "a:enterDone"}));
}

TEST_F(DirectorTest, ReplaceExitsTheOldSceneBeforeTheNewEnters) {
    JournalScene* a = make("a");
    director()->runWithScene(a);
    step();
    take();
    // The old scene is gone completely, cleanup included, before the new one enters, so the two
    // never overlap without a transition.
    director()->replaceScene(make("b"));
    step();
    EXPECT_EQ(take(), (Lines{"a:exitStart", "a:exit", "a:cleanup", "b:enter", "b:enterDone"}));
}

TEST_F(DirectorTest, LastReplaceOfAFrameWins) {
    director()->runWithScene(make("a"));
    step();
    take();
    director()->replaceScene(make("b"));
    JournalScene* c = make("c");
    director()->replaceScene(c);
    // b never runs: it is cleaned up at once, so nothing its build started keeps it alive.
    EXPECT_EQ(take(), (Lines{"b:cleanup"}));
    step();
    EXPECT_EQ(take(), (Lines{"a:exitStart", "a:exit", "a:cleanup", "c:enter", "c:enterDone"}));
    EXPECT_EQ(director()->getRunningScene(), c);
}

// A scene replaced before it ran lets go of its nodes, even those its build set moving for good; a
// scene still asked for, or still on stage, keeps its actions.
TEST_F(DirectorTest, AReplacedRequestLetsGoOfWhatItsBuildStarted) {
    // Each case makes two requests in a row before any frame runs. What matters is whether the
    // second still leads to the built scene, directly or inside a transition.
    struct Case {
        const char* name;
        std::function<Scene*(Scene*)> first, second; // the requests, given the scene built for the first
        bool built;                                  // whether the built scene must keep its action
    } cases[] = {
        {"scene then scene", [](Scene* s) { return s; }, [&](Scene*) { return make("other"); }, false},
        {"fade then scene", [](Scene* s) { return TransitionFade::create(1, s); },
         [&](Scene*) { return make("other"); }, false},
        {"scene then a fade to it", [](Scene* s) { return s; },
         [](Scene* s) { return TransitionFade::create(1, s); }, true},
        {"two fades to it", [](Scene* s) { return TransitionFade::create(1, s); },
         [](Scene* s) { return TransitionFade::create(1, s); }, true},
        {"the same scene twice", [](Scene* s) { return s; }, [](Scene* s) { return s; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene* built = make("built");
        // Holding a reference keeps the node valid after its scene has let go of it, so its
        // actions can still be counted.
        RefPtr<Node> spinner(Node::create());
        built->addChild(spinner.get());
        // This action never finishes by itself, so a count of zero can only mean that it was
        // removed.
        spinner->runAction(RepeatForever::create(RotateBy::create(1, 90)));
        director()->replaceScene(c.first(built));
        director()->replaceScene(c.second(built));
        // Two frames are 0.5 s, so a 1 s fade is still running here and the built scene is its
        // incoming one.
        step(2);
        EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActionsInTarget(spinner.get()),
                  c.built ? 1u : 0u);
        // Brings a fresh scene on stage and gives any fade enough frames to end, so the next case
        // does not start in the middle of one.
        director()->replaceScene(make("next"));
        step(6);
    }
}

struct TransitionCase {
    const char* name;
    std::function<TransitionScene*(Scene*)> make;
    // The duration divided by the frame time: 1.5 s gives 6 frames, 0.5 s gives 2. The frame that
    // starts the transition is not counted.
    int frames; // at 0.25 s
};

// GoogleTest finds this by its name and argument types and uses it to print the parameter in
// readable form.
void PrintTo(const TransitionCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the parameter interface alone, since DirectorTest already brings in the test base class
// and a second one would make it ambiguous.
class TransitionLifeCycle : public DirectorTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionLifeCycle, IncomingEntersAtTheStartOutgoingExitsAtTheEnd) {
    JournalScene* a = make("a");
    director()->runWithScene(a);
    step();
    take();
    JournalScene* b = make("b"); // created before the transition starts
    TransitionScene* t = GetParam().make(b);
    director()->replaceScene(t);
    // This frame only starts the transition: the old scene is told it is leaving, the new one
    // enters, and neither is finished yet.
    step();
    EXPECT_EQ(take(), (Lines{"a:exitStart", "b:enter"}));
    EXPECT_EQ(director()->getRunningScene(), t);
    EXPECT_TRUE(director()->isInTransition());
    EXPECT_EQ(t->getOutScene(), a);
    EXPECT_EQ(t->getInScene(), b);
    int aBefore = a->updates;
    // Runs the frames strictly inside the transition. With 2 frames that is one pass, at progress
    // 0.5; the step after the loop completes it.
    for (int i = 1; i < GetParam().frames; ++i) {
        step();
        ASSERT_TRUE(take().empty()) << "frame " << i;
        EXPECT_GT(t->getProgress(), 0.0f);
        EXPECT_LT(t->getProgress(), 1.0f);
    }
    EXPECT_GT(a->updates, aBefore); // the outgoing scene keeps running
    EXPECT_GT(b->updates, 0);       // and so does the incoming one
    step();
    // The outgoing scene exits and is cleaned up before the incoming one hears that the transition
    // is over.
    EXPECT_EQ(take(), (Lines{"a:exit", "a:cleanup", "b:enterDone"}));
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_FALSE(director()->isInTransition());
}

// The generator turns the case name into part of the test name, so the names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TransitionLifeCycle,
    ::testing::Values(
        TransitionCase{"fade", [](Scene* s) { return TransitionFade::create(1.5f, s); }, 6},
        TransitionCase{"shortFade", [](Scene* s) { return TransitionFade::create(0.5f, s); }, 2},
        TransitionCase{"pageTurn", [](Scene* s) { return TransitionPageTurn::create(0.5f, s, true); }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectorTest, FirstSceneMayFadeInFromNothing) {
    JournalScene* a = make("a");
    auto* t = TransitionFade::create(0.5f, a);
    director()->runWithScene(t);
    step();
    EXPECT_EQ(take(), (Lines{"a:enter"}));
    // With nothing on stage before, there is no outgoing scene, and the transition must run with a
    // null one.
    EXPECT_EQ(t->getOutScene(), nullptr);
    step(2);
    EXPECT_EQ(take(), (Lines{"a:enterDone"}));
    EXPECT_EQ(director()->getRunningScene(), a);
}

TEST_F(DirectorTest, TransitionsExposeWhatTheRendererNeeds) {
    Scene* s = Scene::create();
    auto* fade = TransitionFade::create(1.0f, s, Color3B{255, 0, 0});
    EXPECT_EQ(fade->getDuration(), 1.0f);
    EXPECT_EQ(fade->getColor(), (Color3B{255, 0, 0}));
    auto* turn = TransitionPageTurn::create(0.5f, Scene::create(), true);
    EXPECT_TRUE(turn->isBackwards());
    EXPECT_FALSE(TransitionPageTurn::create(0.5f, Scene::create(), false)->isBackwards());
    director()->runWithScene(fade);
    step(3); // start, then 0.25 and 0.5 s
    // Halfway through, the colour covers everything, and that is where the fade switches to
    // showing the incoming scene.
    EXPECT_FLOAT_EQ(fade->getProgress(), 0.5f);
    EXPECT_FLOAT_EQ(fade->getCoverage(), 1.0f);
    EXPECT_TRUE(fade->isShowingInScene());
}

TEST_F(DirectorTest, ReplaceDuringATransitionIsSafeAndTheLastRequestWins) {
    director()->runWithScene(make("a"));
    step();
    take();
    director()->replaceScene(TransitionFade::create(1.5f, make("b")));
    // One frame to start the fade and one of 0.25 s, so it is far from its 1.5 s end when the next
    // requests arrive.
    step(2);
    take();
    JournalScene* d = make("d");
    director()->replaceScene(TransitionFade::create(1.5f, make("c")));
    director()->replaceScene(d);
    step();
    // Three things happen in order. The request for c is dropped as soon as d is asked for. The
    // next frame cuts the running fade short, so a leaves and b counts as fully entered. Then b is
    // replaced by d like any running scene.
    EXPECT_EQ(take(), (Lines{"c:cleanup", "a:exit", "a:cleanup", "b:enterDone", "b:exitStart", "b:exit",
                             "b:cleanup", "d:enter", "d:enterDone"}));
    EXPECT_EQ(director()->getRunningScene(), d);
    EXPECT_FALSE(director()->isInTransition());
}

TEST_F(DirectorTest, NoInputWhileATransitionRuns) {
    JournalScene* a = make("a");
    director()->runWithScene(a);
    step();
    Lines heard;
    // Hangs a touch and a key listener on the scene. The name is captured by value because the
    // callbacks outlive this call, while the shared list is captured by reference.
    auto listen = [&](Scene* s, const std::string& name) {
        auto* touch = EventListenerTouchAllAtOnce::create();
        touch->onTouchesBegan = [&heard, name](const std::vector<Touch*>&, Event*) {
            heard.push_back(name + ":began");
        };
        touch->onTouchesEnded = [&heard, name](const std::vector<Touch*>&, Event*) {
            heard.push_back(name + ":ended");
        };
        touch->onTouchesCancelled = [&heard, name](const std::vector<Touch*>&, Event*) {
            heard.push_back(name + ":cancelled");
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, s);
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [&heard, name](KeyCode, Event*) { heard.push_back(name + ":key"); };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, s);
    };
    listen(a, "a");
    JournalScene* b = make("b");
    listen(b, "b");
    input().touchBegan(1, 5, 5); // down before the transition
    director()->replaceScene(TransitionFade::create(0.5f, b));
    step();
    // The finger was still down when the transition began, so a gets a cancel and is not left
    // waiting for an end. The incoming scene hears nothing of that touch.
    EXPECT_EQ(heard, (Lines{"a:began", "a:cancelled"}));
    heard.clear();
    // Three kinds of input during the transition: the end of a touch already cancelled, a new
    // touch and a key. None may reach either scene.
    input().touchEnded(1, 5, 5);
    input().touchBegan(2, 5, 5);
    input().keyReleased(KeyCode::KEY_BACK);
    // Two frames of 0.25 s finish the 0.5 s fade, so input after this point belongs to b.
    step(2);
    EXPECT_TRUE(heard.empty());
    input().touchEnded(2, 5, 5); // began during the transition: stays silent
    input().touchBegan(3, 5, 5);
    input().keyReleased(KeyCode::KEY_BACK);
    EXPECT_EQ(heard, (Lines{"b:began", "b:key"}));
}

// A scene that has started to leave keeps running its actions, timers and listeners, but the effects
// they ask for do not start: from the replace on, through the transition, while the incoming scene's
// own effects play.
TEST_F(DirectorTest, AnEffectAskedForByALeavingSceneDoesNotStart) {
    AudioEngine::setFactory([] { return std::make_unique<RecordingAudio>(); });
    // Returns a callback that keeps only the pointer, which is fine for string literals, as they
    // live as long as the program.
    auto play = [](const char* file) { return [file] { AudioEngine::getInstance()->playEffect(file); }; };
    // The 0.1 s delay is shorter than a frame, so the effect is asked for within the next frames,
    // from inside an action of the node.
    auto later = [&](Node* node, const char* file) {
        node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create(play(file))}));
    };
    Scene* a = make("a");
    Scene* b = make("b");
    auto* onA = Node::create();
    auto* onB = Node::create();
    // Kept: b waits through frames before it is asked for, the nodes are asked about once gone.
    const RefPtr<Node> keep[] = {RefPtr<Node>(b), RefPtr<Node>(onA), RefPtr<Node>(onB)};
    a->addChild(onA);
    b->addChild(onB);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](KeyCode, Event*) { play("a_key")(); };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, onA);
    director()->runWithScene(a);
    step();
    later(onA, "a_before");
    step(2);
    // The control case: a scene on stage with no replacement requested is not leaving, and its
    // effect plays.
    EXPECT_FALSE(director()->isLeaving(onA));

    later(onA, "a_pending"); // due in the frame that still runs before the scene change
    // At 0.25 s a frame, 0.6 s goes past the frame that changes the scene and falls inside the 1 s
    // transition.
    onA->scheduleOnce([&](float) { play("a_timer")(); }, 0.6f, "timer");
    later(onB, "b_entering");
    director()->replaceScene(TransitionFade::create(1.0f, b));
    EXPECT_TRUE(director()->isLeaving(onA)) << "from the replace on";
    EXPECT_FALSE(director()->isLeaving(onB));
    input().keyReleased(KeyCode::KEY_BACK);
    step();
    ASSERT_TRUE(director()->isInTransition());
    EXPECT_TRUE(director()->isLeaving(onA));
    EXPECT_FALSE(director()->isLeaving(onB));
    step(3); // the timer is due while the transition runs
    EXPECT_TRUE(director()->isLeaving(onA));
    // The 1 s fade needs four frames after its start. Three have run, so these two take it past
    // the end.
    step(2);
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_FALSE(director()->isLeaving(onA)) << "gone";
    EXPECT_FALSE(director()->isLeaving(onB));
    // Asked for by the test itself and not by a node's action, timer or listener, so nothing holds
    // it back.
    AudioEngine::getInstance()->playEffect("outside");

    Lines started;
    // The cast to a reference throws if the shared instance is not the recorder. The expected list
    // lacks a_pending, a_key and a_timer, the three effects the leaving scene asked for after the
    // replace.
    for (const auto& call : dynamic_cast<RecordingAudio&>(*AudioEngine::getInstance()).calls())
        if (call.op == "playEffect") started.push_back(call.file);
    EXPECT_EQ(started, (Lines{"a_before", "b_entering", "outside"}));
    AudioEngine::end();
    AudioEngine::setFactory(nullptr);
}

TEST_F(DirectorTest, PauseStopsActionsAndSchedulesButNotInputOrDrawing) {
    JournalScene* a = make("a");
    director()->runWithScene(a);
    step();
    Node* n = Node::create();
    a->addChild(n);
    n->runAction(MoveBy::create(1, {100, 0}));
    int draws = 0;
    // Set after the first step, so the count starts with the two frames before the pause.
    director()->setDrawHook([&](Scene* s) {
        EXPECT_EQ(s, a);
        ++draws;
    });
    int touches = 0;
    auto* l = EventListenerTouchAllAtOnce::create();
    l->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) { ++touches; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, a);
    step(2);
    int updates = a->updates;
    Vec2 at = n->getPosition();
    director()->pause();
    step(3);
    input().touchBegan(1, 0, 0);
    EXPECT_EQ(a->updates, updates);
    EXPECT_EQ(n->getPosition(), at);
    // Two frames before the pause and three during it: drawing goes on while updates and actions
    // stand still.
    EXPECT_EQ(draws, 5);
    EXPECT_EQ(touches, 1);
    director()->resume();
    director()->resume(); // harmless when not paused
    step();
    // Exactly one more update: the frames spent paused are not made up for afterwards.
    EXPECT_EQ(a->updates, updates + 1);
}

TEST_F(DirectorTest, StoppedAnimationRunsOnlyTasks) {
    JournalScene* a = make("a");
    director()->runWithScene(a);
    step();
    director()->stopAnimation();
    int tasks = 0;
    director()->getTaskQueue()->post([&] { ++tasks; });
    step(2);
    // Still zero, because the frame that brought the scene on stage did not update it and the two
    // stopped frames did not either.
    EXPECT_EQ(a->updates, 0);
    // Posted once and run once, although two frames passed.
    EXPECT_EQ(tasks, 1);
    director()->startAnimation();
    step();
    EXPECT_EQ(a->updates, 1);
}

TEST_F(DirectorTest, EndExitsTheRunningScene) {
    director()->runWithScene(make("a"));
    step();
    take();
    director()->end();
    // end() only marks the director as ending; the running scene exits in the next frame.
    EXPECT_TRUE(director()->isEnding());
    step();
    EXPECT_EQ(take(), (Lines{"a:exitStart", "a:exit", "a:cleanup"}));
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}

TEST_F(DirectorTest, PurgeHookIsCalledWhenAsked) {
    int purges = 0;
    director()->purgeUnusedTextures(); // no hook: nothing happens
    director()->setPurgeTexturesHook([&] { ++purges; });
    director()->purgeUnusedTextures();
    // The request made before the hook was set is not kept and delivered later.
    EXPECT_EQ(purges, 1);
}

TEST_F(DirectorTest, TheViewGivesTheVisibleSize) {
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    GLView* view = GLView::createWithFrameSize("Veil", {1080, 1920});
    director()->setOpenGLView(view);
    EXPECT_EQ(director()->getOpenGLView(), view);
    EXPECT_EQ(director()->getVisibleSize(), Size(1080, 1920));
    view->setFrameSize({1920, 1080});
    EXPECT_EQ(director()->getVisibleSize(), Size(1920, 1080));
    // Touches flip about the new height.
    director()->runWithScene(Scene::create());
    step();
    Vec2 seen;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        seen = t->getLocation();
        // Returning false declines the touch; the test only needs its location.
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(l, 1);
    input().touchBegan(1, 10, 80);
    // Input counts y from the top and the engine from the bottom: 1080 - 80 = 1000. With the old
    // height of 1920 it would be 1840.
    EXPECT_EQ(seen, Vec2(10, 1000));
}
