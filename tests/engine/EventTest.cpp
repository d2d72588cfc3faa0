/*
 * Sends touches and keys through the input router and checks which listeners the event dispatcher
 * calls, and in what order. A test hangs listeners on nodes of a running scene, and their handlers
 * append short strings or ids to a list that is compared as a whole, so a missing, extra or
 * misplaced call fails alike. The router calls the handlers before it returns, so a test can
 * compare right after sending input, without stepping a frame. The scene and the dispatcher belong
 * to the one director, which is reset around each test and again between the cases of a looped
 * test.
 */
#include "tests/engine/EngineFixture.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

class EventTest : public EngineTest {
public:
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

protected:
    // The reset comes first because runScene gives its scene to the director that the reset
    // clears. runScene also steps one frame, so the scene is already entered when a test adds
    // nodes to it.
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }

    // The parent holds the node, so the caller gets a plain pointer that it need not release.
    // Nodes with equal z keep the order in which they were added, which several expected logs
    // depend on.
    Node* addNode(Node* parent, int z = 0) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }

    // A one-by-one listener on `node` that claims every touch and notes its phases.
    EventListenerTouchOneByOne* claimer(Node* node, const std::string& name, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // Returning true claims the touch, and only then do its later phases come to this
        // listener. The name is captured by value because the parameter is gone by the time a
        // touch arrives.
        l->onTouchBegan = [this, name](Touch*, Event*) {
            log.push_back(name + ":began");
            return true;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
        // With a null node the listener is left unregistered, so that the caller can register it
        // itself under a fixed priority.
        if (node) dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    // Notes the batch size with began only, so one finger logs "layer:began1" but plain
    // "layer:ended".
    EventListenerTouchAllAtOnce* watcher(Node* node, const std::string& name) {
        auto* l = EventListenerTouchAllAtOnce::create();
        l->onTouchesBegan = [this, name](const std::vector<Touch*>& t, Event*) {
            log.push_back(name + ":began" + std::to_string(t.size()));
        };
        l->onTouchesEnded = [this, name](const std::vector<Touch*>&, Event*) {
            log.push_back(name + ":ended");
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    // Both calls use id 1, since the end is matched to its touch by id. No finger is left down, so
    // a test can tap twice in a row.
    void tap(float x = 10, float y = 10) {
        input().touchBegan(1, x, y);
        input().touchEnded(1, x, y);
    }

    // Points into the director's running scene. A test that resets the director must assign it
    // again before adding nodes.
    Scene* scene = nullptr;
    std::vector<std::string> log;
};

} // namespace

// The host counts y from the top and the engine from the bottom, so y becomes height minus y: 1024
// - 24 = 1000, and 1024 - 1024 = 0 for the move. x stays as it is, and getLocationInView still
// gives the host's own numbers.
TEST_F(EventTest, TouchLocationsTurnFromViewToEngineCoordinates) {
    director()->setVisibleSize({768, 1024});
    Vec2 began, moved, inView;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        began = t->getLocation();
        inView = t->getLocationInView();
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) { moved = t->getLocation(); };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    input().touchBegan(4, 100, 24);
    input().touchMoved(4, 110, 1024);
    EXPECT_EQ(began, Vec2(100, 1000));
    EXPECT_EQ(inView, Vec2(100, 24));
    EXPECT_EQ(moved, Vec2(110, 0));
}

// Drawing goes back, overlay, behindParent, front, frontChild: lower z first, then order of
// arrival, with a child of negative z before its parent. Touches go through that list backwards.
// The listeners are registered in yet another order, so the order of registration can't produce
// the expected log.
TEST_F(EventTest, SceneGraphPriorityPutsTheTopmostDrawnNodeFirst) {
    Node* back = addNode(scene, 0);
    Node* front = addNode(scene, 5);
    Node* behindParent = addNode(front, -1);
    Node* frontChild = addNode(front, 0);
    Node* overlay = addNode(scene, 0); // later arrival than back, same z
    claimer(back, "back", false);
    claimer(frontChild, "frontChild", false);
    claimer(behindParent, "behindParent", false);
    claimer(front, "front", false);
    claimer(overlay, "overlay", false);
    input().touchBegan(1, 5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"frontChild:began", "front:began", "behindParent:began",
                                             "overlay:began", "back:began"}));
}

// By tree order low would come first, as its local z of 10 beats 0. The global order of 1 on high
// is compared before that and turns the result round.
TEST_F(EventTest, GlobalZOrderOutranksTreeOrder) {
    Node* low = addNode(scene, 10);
    Node* high = addNode(scene, 0);
    high->setGlobalZOrder(1);
    claimer(low, "low", false);
    claimer(high, "high", false);
    input().touchBegan(1, 5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"high:began", "low:began"}));
}

// Negative priorities run before the scene graph and positive ones after it, each group from low
// to high. Registration is mixed on purpose: +2, -1, graph, -5, +1 must come out as -5, -1, graph,
// +1, +2.
TEST_F(EventTest, FixedPrioritiesSurroundTheSceneGraph) {
    Node* n = addNode(scene);
    dispatcher()->addEventListenerWithFixedPriority(claimer(nullptr, "fixed+2", false), 2);
    dispatcher()->addEventListenerWithFixedPriority(claimer(nullptr, "fixed-1", false), -1);
    claimer(n, "graph", false);
    dispatcher()->addEventListenerWithFixedPriority(claimer(nullptr, "fixed-5", false), -5);
    dispatcher()->addEventListenerWithFixedPriority(claimer(nullptr, "fixed+1", false), 1);
    input().touchBegan(1, 5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"fixed-5:began", "fixed-1:began", "graph:began", "fixed+1:began",
                                             "fixed+2:began"}));
}

// The button is a child of the layer and is therefore asked first. Swallowing hides the whole
// touch from the layer, its end included, and not just the began.
TEST_F(EventTest, SwallowingClaimerHidesTheTouchFromLaterListeners) {
    struct Case {
        bool swallow;
        std::vector<std::string> expected;
    } cases[] = {
        {true, {"button:began", "button:ended"}},
        {false, {"button:began", "layer:began1", "button:ended", "layer:ended"}},
    };
    for (const Case& c : cases) {
        // Listeners of the previous case would hear this tap too, so each case gets a clean
        // director, a new scene and an empty log.
        director()->reset();
        scene = runScene();
        log.clear();
        Node* layer = addNode(scene);
        Node* button = addNode(layer, 1);
        claimer(button, "button", c.swallow);
        watcher(layer, "layer");
        tap();
        EXPECT_EQ(log, c.expected) << "swallow " << c.swallow;
    }
}

TEST_F(EventTest, AClaimerThatDeclinesLetsTheTouchThrough) {
    Node* layer = addNode(scene);
    Node* button = addNode(layer, 1);
    // Swallowing is on, yet has no effect without a claim. After the false from began the button
    // gets no ended either.
    auto* l = claimer(button, "button", true);
    l->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("button:declined");
        return false;
    };
    watcher(layer, "layer");
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"button:declined", "layer:began1", "layer:ended"}));
}

TEST_F(EventTest, SwitchesKeepEventsAway) {
    struct Case {
        const char* name;
        std::function<void(EventTest&, EventListener*, Node*)> apply;
    };
    const Case cases[] = {
        {"listenerDisabled", [](EventTest&, EventListener* l, Node*) { l->setEnabled(false); }},
        {"dispatcherOff", [](EventTest& t, EventListener*, Node*) { t.dispatcher()->setEnabled(false); }},
        {"nodePaused", [](EventTest&, EventListener*, Node* n) { n->pause(); }},
        {"nodeRemoved", [](EventTest&, EventListener*, Node* n) { n->removeFromParentAndCleanup(false); }},
        {"listenerRemoved",
         [](EventTest& t, EventListener* l, Node*) { t.dispatcher()->removeEventListener(l); }},
    };
    for (const Case& c : cases) {
        director()->reset();
        scene = runScene();
        log.clear();
        Node* n = addNode(scene);
        // Holds the node until the release below, so nodeRemoved tests a node that has left the
        // scene but is still alive, and not the clean-up done by its destruction.
        n->retain();
        EventListener* l = claimer(n, "n", false);
        c.apply(*this, l, n);
        tap();
        input().keyReleased(KeyCode::KEY_BACK);
        EXPECT_TRUE(log.empty()) << c.name;
        n->release();
    }
}

// The button claims the first tap but never hears its end, because its node has left the scene by
// then. The touch goes on to the layer as usual, and the second tap finds the layer alone.
TEST_F(EventTest, HandlerMayRemoveItsOwnNode) {
    Node* layer = addNode(scene);
    Node* button = addNode(layer, 1);
    auto* l = claimer(button, "button", false);
    l->onTouchBegan = [this, button](Touch*, Event*) {
        log.push_back("button:began");
        button->removeFromParent();
        return true;
    };
    watcher(layer, "layer");
    tap();
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"button:began", "layer:began1", "layer:ended", "layer:began1",
                                             "layer:ended"}));
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(EventTest, ListenersAddedOrRemovedInsideAHandler) {
    Node* a = addNode(scene, 2);
    Node* b = addNode(scene, 1);
    EventListener* lb = claimer(b, "b", false);
    auto* la = claimer(a, "a", false);
    la->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("a:began");
        dispatcher()->removeEventListener(lb);
        // The size is 1 only during the first touch. On the second one late has already logged,
        // the size is 2, and no further listener is added.
        if (log.size() == 1) claimer(addNode(scene, 3), "late", false);
        return true;
    };
    input().touchBegan(1, 0, 0);
    EXPECT_EQ(log, std::vector<std::string>{"a:began"}); // b was removed before its turn; late waits
    log.clear();
    // Finger 1 is still down, so this must be another id. A second began for id 1 would first
    // cancel the old touch and put "a:cancelled" in the log.
    input().touchBegan(2, 0, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"late:began", "a:began"}));
}

// Keys have no claim, so both listeners hear both phases. The node of level is added after that of
// panel with the same z and thus lies on top, which is why it answers first.
TEST_F(EventTest, KeyboardListenersAllHearTheBackKey) {
    std::vector<std::string> keys;
    for (const char* name : {"panel", "level"}) {
        auto* l = EventListenerKeyboard::create();
        l->onKeyReleased = [&keys, name](KeyCode k, Event*) {
            if (k == KeyCode::KEY_BACK) keys.push_back(name);
        };
        l->onKeyPressed = [&keys, name](KeyCode, Event*) { keys.push_back(std::string(name) + ":down"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, addNode(scene));
    }
    input().keyPressed(KeyCode::KEY_BACK);
    input().keyReleased(KeyCode::KEY_BACK);
    EXPECT_EQ(keys, (std::vector<std::string>{"level:down", "panel:down", "level", "panel"}));
}

TEST_F(EventTest, NodeDestructionRemovesItsListeners) {
    Node* n = addNode(scene);
    claimer(n, "n", false);
    // Exactly 1 also shows that the running scene brings no listeners of its own into the count.
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
    n->removeFromParent();
    step(); // the node was made this frame, so the autorelease pool still holds it
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

TEST_F(EventTest, MultipleTouchesAreTrackedById) {
    Node* layer = addNode(scene);
    std::vector<int> ended;
    auto* l = EventListenerTouchAllAtOnce::create();
    l->onTouchesEnded = [&](const std::vector<Touch*>& ts, Event*) {
        for (Touch* t : ts)
            ended.push_back(t->getID());
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, layer);
    input().touchesBegan({{1, {0, 0}}, {2, {5, 5}}});
    // The touches began as one batch, but can end one by one and in another order. Were the
    // repeated end below delivered, the list would read 2, 2, 1.
    input().touchEnded(2, 5, 5);
    input().touchEnded(2, 5, 5); // already up: ignored
    input().touchEnded(1, 0, 0);
    EXPECT_EQ(ended, (std::vector<int>{2, 1}));
    EXPECT_EQ(input().activeTouchCount(), 0u);
}

// The old touch is closed with cancelled, not ended, so a listener sees a finish for each began
// and doesn't take the lost touch for a tap.
TEST_F(EventTest, ABeganForAFingerAlreadyDownCancelsTheOldTouch) {
    Node* layer = addNode(scene);
    claimer(layer, "layer", false);
    input().touchBegan(1, 0, 0);
    input().touchBegan(1, 5, 5); // the host never sent the first touch's end
    input().touchEnded(1, 5, 5);
    EXPECT_EQ(log,
              (std::vector<std::string>{"layer:began", "layer:cancelled", "layer:began", "layer:ended"}));
    EXPECT_EQ(input().activeTouchCount(), 0u);
}

TEST_F(EventTest, WithMultiTouchOffASecondFingerStaysSilent) {
    Node* layer = addNode(scene);
    std::vector<int> seen;
    auto* l = EventListenerTouchAllAtOnce::create();
    auto note = [&](const std::vector<Touch*>& ts, Event*) {
        for (Touch* t : ts)
            seen.push_back(t->getID());
    };
    // One handler serves three phases, so each entry of seen is one event. Finger 1 gives 1, 1, 1
    // for began, moved and ended. Finger 2 gives nothing, not even for its end, which comes when
    // finger 1 is already up.
    l->onTouchesBegan = l->onTouchesMoved = l->onTouchesEnded = note;
    dispatcher()->addEventListenerWithSceneGraphPriority(l, layer);
    input().setMultiTouchEnabled(false);
    input().touchBegan(1, 0, 0);
    input().touchBegan(2, 5, 5);
    input().touchMoved(2, 6, 6);
    input().touchMoved(1, 1, 1);
    input().touchEnded(1, 1, 1);
    input().touchEnded(2, 6, 6);
    input().touchBegan(3, 0, 0); // the first finger is up again
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 3}));
}
