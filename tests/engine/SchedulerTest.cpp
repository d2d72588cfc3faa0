/*
 * Checks in which frame scheduled callbacks fire: per-frame updates, keyed intervals, one-shots,
 * pausing, time scale and posted tasks. The fixture puts a running scene in place before each
 * test, and step advances by frames of 0.25 seconds unless given another length. Timers belong to
 * a node and advance only once it is in the running scene, so most tests add the node, schedule,
 * step and compare what was recorded.
 */
#include "tests/engine/EngineFixture.h"

#include "engine/base/TaskQueue.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

class Ticker : public Node {
public:
    static Ticker* create() { return autoreleased(new Ticker); }
    void update(float dt) override { seen.push_back(dt); }
    // One entry per update call, holding its dt, so a test can check both how often and with what
    // step it ran.
    std::vector<float> seen;
};

class SchedulerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    Scene* scene = nullptr;
};

} // namespace

TEST_F(SchedulerTest, PerFrameUpdateStartsAtTheNextFrameAndStopsOnUnschedule) {
    Ticker* t = Ticker::create();
    scene->addChild(t);
    t->scheduleUpdate();
    EXPECT_TRUE(t->seen.empty());
    step(3);
    EXPECT_EQ(t->seen, (std::vector<float>{0.25f, 0.25f, 0.25f}));
    t->unscheduleUpdate();
    step();
    EXPECT_EQ(t->seen.size(), 3u);
}

TEST_F(SchedulerTest, IntervalsOneShotsAndKeyedUnschedule) {
    Node* n = Node::create();
    scene->addChild(n);
    std::vector<std::string> fired;
    int frame = 0;
    // The frame counter is captured by reference, so each label carries the frame in which the
    // callback fired.
    n->schedule([&](float) { fired.push_back("every0.5@" + std::to_string(frame)); }, 0.5f, "half");
    n->scheduleOnce([&](float) { fired.push_back("once1@" + std::to_string(frame)); }, 1.0f, "once");
    // Interval 0.25, two repeats after the first call, and a delay of 0.5: it fires in frames 2, 3
    // and 4, three times in all.
    n->schedule([&](float) { fired.push_back("thrice@" + std::to_string(frame)); }, 0.25f, 2, 0.5f, "thrice");
    for (frame = 1; frame <= 6; ++frame)
        step();
    // Callbacks due in the same frame run in the order they were scheduled, as frame 4 shows with
    // all three.
    EXPECT_EQ(fired, (std::vector<std::string>{"every0.5@2", "thrice@2", "thrice@3", "every0.5@4", "once1@4",
                                               "thrice@4", "every0.5@6"}));
    EXPECT_FALSE(n->isScheduled("once"));
    EXPECT_TRUE(n->isScheduled("half"));
    n->unschedule("half");
    fired.clear();
    step(4);
    EXPECT_TRUE(fired.empty());
}

TEST_F(SchedulerTest, PauseResumeAndUnscheduleAllPerTarget) {
    Ticker* a = Ticker::create();
    Ticker* b = Ticker::create();
    scene->addChild(a);
    scene->addChild(b);
    a->scheduleUpdate();
    b->scheduleUpdate();
    int keyed = 0;
    // Without an interval a keyed callback runs every frame. It counts 1 before the pause and 2
    // after the resume, then unscheduleAllCallbacks drops it together with the per-frame update.
    a->schedule([&](float) { ++keyed; }, "k");
    step();
    a->pause();
    step(2);
    EXPECT_EQ(a->seen.size(), 1u);
    EXPECT_EQ(b->seen.size(), 3u);
    EXPECT_EQ(keyed, 1);
    a->resume();
    step();
    EXPECT_EQ(a->seen.size(), 2u);
    a->unscheduleAllCallbacks();
    step();
    EXPECT_EQ(a->seen.size(), 2u);
    EXPECT_EQ(keyed, 2);
}

TEST_F(SchedulerTest, TimeScaleSlowsCallbacksAndActions) {
    Ticker* t = Ticker::create();
    scene->addChild(t);
    t->scheduleUpdate();
    director()->getScheduler()->setTimeScale(0.5f);
    step();
    ASSERT_EQ(t->seen.size(), 1u);
    EXPECT_EQ(t->seen[0], 0.125f);
    // The director's total time is scaled too: 0.25 was on the clock before the scale changed, and
    // this frame adds 0.25 * 0.5 = 0.125.
    EXPECT_DOUBLE_EQ(director()->getTotalTime(), 0.25 + 0.125);
}

TEST_F(SchedulerTest, CallbackMayUnscheduleItselfAndRemoveItsNode) {
    Node* n = Node::create();
    scene->addChild(n);
    int calls = 0;
    // The callback drops both its own timer and the scene's hold on the node while the scheduler
    // is still running it, so the scheduler must cope with an entry that vanishes during its pass.
    n->schedule(
        [&, n](float) {
            ++calls;
            n->unschedule("self");
            n->removeFromParent();
        },
        "self");
    step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SchedulerTest, NodeOutsideARunningSceneWaitsUntilItEnters) {
    Ticker* t = Ticker::create();
    // Two frames pass before the node has a parent, and without this reference the end of the
    // first would destroy it.
    t->retain();
    t->scheduleUpdate();
    step(2);
    EXPECT_TRUE(t->seen.empty());
    scene->addChild(t);
    t->release();
    step();
    // A single entry shows that the frames spent outside the scene are not made up for.
    EXPECT_EQ(t->seen.size(), 1u);
}

TEST_F(SchedulerTest, MainThreadTasksRunAtTheStartOfTheNextFrame) {
    std::vector<std::string> order;
    Node* n = Node::create();
    scene->addChild(n);
    n->schedule([&](float) { order.push_back("schedule"); }, "s");
    director()->getTaskQueue()->post([&] { order.push_back("task"); });
    EXPECT_TRUE(order.empty());
    step();
    // The task was posted last but runs first, because the queue is emptied before the scheduler
    // ticks.
    EXPECT_EQ(order, (std::vector<std::string>{"task", "schedule"}));
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesItsTimer) {
    Node* n = Node::create();
    scene->addChild(n);
    std::vector<std::string> fired;
    n->schedule([&](float) { fired.push_back("old"); }, 0.25f, "k");
    n->schedule([&](float) { fired.push_back("new"); }, 0.5f, "k");
    step(4);
    // The second call replaces both callback and interval: four steps make 1 second, which at 0.5
    // gives two firings of "new".
    EXPECT_EQ(fired, (std::vector<std::string>{"new", "new"}));
}

TEST_F(SchedulerTest, IntervalsKeepTheirPaceAtUnevenSteps) {
    Node* n = Node::create();
    scene->addChild(n);
    int fired = 0;
    n->schedule([&](float) { ++fired; }, 0.1f, "tick");
    for (int i = 0; i < 60; ++i)
        step(1, 1.0f / 60); // one second
    // Six frames make 0.1 seconds, but rounding may push a firing one frame later, hence the
    // range. A timer that dropped the time left over at each firing could stretch to seven frames
    // and fire only 8 times in 60.
    EXPECT_GE(fired, 9);
    EXPECT_LE(fired, 10);
    for (int i = 0; i < 600; ++i)
        step(1, 1.0f / 60); // ten more
    EXPECT_GE(fired, 108);
    EXPECT_LE(fired, 110);
}
