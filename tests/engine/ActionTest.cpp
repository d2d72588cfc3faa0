/*
 * Drives actions on a node through a running scene and checks, frame by frame, when they step,
 * when they finish and what they leave on the node. Each test attaches actions with runAction,
 * advances time with step, then reads the node's properties or its count of running actions. A
 * plain step is a 0.25 s frame, and an action's first step is its time 0, so an action of d
 * seconds needs d / 0.25 + 1 frames. Two tables, one for durations and one for effects, put many
 * kinds of action through one shared test body each.
 */
#include "tests/engine/EngineFixture.h"

#include <ostream>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

class ActionTest : public EngineTest {
protected:
    // The base set-up has to come first, since runScene needs what it prepares. The node starts at
    // position (0, 0) and scale 1, which the expected values below rely on.
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        node = Node::create();
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

} // namespace

TEST_F(ActionTest, ActionRunDuringCreationFirstStepsAtTheNextActionUpdate) {
    std::vector<std::string> seen;
    Scene* fresh = Scene::create();
    Node* tool = Node::create();
    fresh->addChild(tool);
    // Both actions count as running while their node is still outside the running scene, yet
    // neither has stepped. The frame that brings the scene in does not step them either, so the
    // entry call comes one frame later.
    tool->runAction(Sequence::create(CallFunc::create([&] { seen.push_back("entry"); })));
    tool->runAction(MoveTo::create(0.5f, {100, 0}));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(tool->getNumberOfRunningActions(), 2u);
    director()->replaceScene(fresh);
    step(); // the scene enters at the end of this frame
    EXPECT_TRUE(seen.empty());
    step();
    EXPECT_EQ(seen, std::vector<std::string>{"entry"});
    EXPECT_EQ(tool->getPosition(), Vec2(0, 0)); // the move's first step is its time 0
}

// A caller can finish setting up after runAction returns, because even an instant action waits for
// the next frame. That same frame also takes it off the running count.
TEST_F(ActionTest, RunActionNeverStepsInsideTheCall) {
    int calls = 0;
    node->runAction(CallFunc::create([&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// One row of the duration table. framesToFinish counts the time 0 frame: 1 s gives 1 / 0.25 + 1 =
// 5, and an instant action gives 1.
struct TimingCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    int framesToFinish; // at 0.25 s per frame; the first frame is time 0
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.name;
}

class ActionTiming : public ActionTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTiming, FinishesAfterItsDurationAtFixedSteps) {
    node->runAction(GetParam().make());
    // The action must still be running after each frame but the last, so finishing early fails as
    // well as finishing late. With framesToFinish 1 the loop body never runs, and the single step
    // below must end the action.
    for (int i = 1; i < GetParam().framesToFinish; ++i) {
        step();
        ASSERT_EQ(node->getNumberOfRunningActions(), 1u) << "finished early at frame " << i;
    }
    step();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Composite durations follow from their parts: the sequence adds 0.5 + 0.5 = 1 s for 5 frames, the
// spawn takes its longest part, 1.5 s, for 7, and three repeats of 0.5 s also make 7. The rows
// build sequences both with and without a closing nullptr, so both forms have to work. Case names
// become part of the test names and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionTiming,
    ::testing::Values(
        TimingCase{"instant", [] { return Show::create(); }, 1},
        TimingCase{"zeroDelay", [] { return DelayTime::create(0); }, 1},
        TimingCase{"zeroMove",
                   [] {
                       return MoveTo::create(0, {5, 5});
                   },
                   1},
        TimingCase{"oneSecondMove",
                   [] {
                       return MoveBy::create(1, {5, 5});
                   },
                   5},
        TimingCase{"sequenceOfZeros",
                   [] { return Sequence::create(DelayTime::create(0), CallFunc::create([] {}), nullptr); },
                   1},
        TimingCase{"sequenceSums",
                   [] { return Sequence::create(DelayTime::create(0.5f), DelayTime::create(0.5f)); }, 5},
        TimingCase{"spawnLastsAsItsLongest",
                   [] { return Spawn::create(DelayTime::create(0.25f), DelayTime::create(1.5f)); }, 7},
        TimingCase{"repeatThrice", [] { return Repeat::create(DelayTime::create(0.5f), 3); }, 7},
        TimingCase{"eased",
                   [] {
                       return EaseBackInOut::create(MoveBy::create(0.5f, {1, 1}));
                   },
                   3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, MoveSequenceAtFixedSteps) {
    std::vector<Vec2> seen;
    node->runAction(Sequence::create(MoveBy::create(1, {100, 0}),
                                     CallFunc::create([&] { seen.push_back(node->getPosition()); }),
                                     DelayTime::create(0), MoveTo::create(0.5f, {100, 50})));
    // The second move takes its time 0 in frame 5, the frame in which the first one ends. It is
    // therefore half-way, at y 25, in frame 6 and done in frame 7: 1.5 s in all, with no frame
    // lost between the parts.
    const Vec2 expected[] = {{0, 0}, {25, 0}, {50, 0}, {75, 0}, {100, 0}, {100, 25}, {100, 50}};
    for (const Vec2& e : expected) {
        step();
        EXPECT_TRUE(node->getPosition().equals(e)) << node->getPosition().x << "," << node->getPosition().y;
    }
    // The call ran in the frame the move ended, and the zero delay let the sequence go on at once.
    ASSERT_EQ(seen.size(), 1u);
    // The callback already sees the move's end value, so a finished step is applied to the node
    // before the next one in the sequence runs.
    EXPECT_EQ(seen[0], Vec2(100, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, EndValuesAreExact) {
    node->setPosition(3.3f, 7.7f);
    node->setOpacity(10);
    // The move and the jump both write the position. The jump lasts 0.9 s against 0.3 s, so its
    // end point is the one that remains.
    node->runAction(Spawn::create(MoveTo::create(0.3f, {123.456f, -78.9f}), FadeTo::create(0.7f, 255),
                                  ScaleTo::create(0.3f, 0.9f, 1.7f), RotateTo::create(0.3f, 210),
                                  TintTo::create(0.5f, 1, 2, 3), JumpTo::create(0.9f, {5, 6}, 80, 2)));
    // Twenty frames reach 19/60 s, just past the 0.3 s actions, and sixty more reach 79/60 s, past
    // the longest. The 1/60 s steps do not land exactly on the durations, so the exact comparisons
    // below fail if an end value is off by a rounding error.
    step(20, 1.0f / 60);
    step(60, 1.0f / 60);
    EXPECT_EQ(node->getPosition(), Vec2(5, 6));
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getScaleX(), 0.9f);
    EXPECT_EQ(node->getScaleY(), 1.7f);
    // The angle reads as the 210 that was asked for, not the equivalent -150 that a shorter turn
    // from 0 would reach.
    EXPECT_EQ(node->getRotation(), 210.0f);
    EXPECT_EQ(node->getColor(), (Color3B{1, 2, 3}));
}

TEST_F(ActionTest, FinishedActionsNoLongerCount) {
    node->runAction(DelayTime::create(0.25f));
    node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    // The delay ends in the second frame, at time 0.25. The endless rotation never finishes by
    // itself and has to be stopped.
    step(2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, StopAllFromOwnSequenceCallbackIsSafeAndMayStartNewActions) {
    std::vector<std::string> seen;
    // Stopping everything from inside a running step must end this sequence before its second call
    // and also drop the sibling that has not had its turn. The action started here stays, but it
    // first steps in the next frame, which is why the count is 1 after the first step.
    node->runAction(Sequence::create(CallFunc::create([&] {
                                         seen.push_back("first");
                                         node->stopAllActions();
                                         node->runAction(CallFunc::create([&] { seen.push_back("fresh"); }));
                                     }),
                                     CallFunc::create([&] { seen.push_back("never"); })));
    node->runAction(CallFunc::create([&] { seen.push_back("stoppedSibling"); }));
    step();
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "fresh"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RemoveSelfInsideASequenceFreesTheNodeSafely) {
    bool after = false;
    // The delay ends in frame 2 and the removal runs in that same frame. The checks use the scene
    // and the flag, not the node, because the removal may have freed it.
    node->runAction(Sequence::create(DelayTime::create(0.25f), RemoveSelf::create(),
                                     CallFunc::create([&] { after = true; })));
    step(3);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(after); // clean-up stopped the rest of the sequence
}

TEST_F(ActionTest, ActionsRunOnHiddenNodes) {
    node->setVisible(false);
    node->runAction(MoveBy::create(0.5f, {10, 0}));
    step(3);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
}

TEST_F(ActionTest, PausedNodeHoldsItsActions) {
    node->runAction(MoveBy::create(0.5f, {10, 0}));
    step();
    node->pause();
    // These five frames are 1.25 s, more than the whole move, and none of it may count. After the
    // resume, two frames bring the action from time 0 to 0.5 and to its end.
    step(5);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    node->resume();
    step(2);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
}

TEST_F(ActionTest, CallFuncBindsArgumentsWhenMade) {
    struct Target {
        std::vector<int> got;
        void take(int kind, Node* where) { got.push_back(kind + (where ? 100 : 0)); }
    } target;
    // The call adds 100 for a non-null node, so 3 gives 103. Had the argument been read when the
    // call ran, the later change to 99 would show up as 199.
    int kind = 3;
    node->runAction(Sequence::create(CallFunc::create(&Target::take, &target, kind, node),
                                     CallFunc::create([&target](int k) { target.got.push_back(k); }, 7)));
    kind = 99;
    step();
    EXPECT_EQ(target.got, (std::vector<int>{103, 7}));
}

TEST_F(ActionTest, RepeatForeverRestartsOnTime) {
    int calls = 0;
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; }))));
    step(3); // times 0, 0.25, 0.5
    EXPECT_EQ(calls, 1);
    // A new round begins in the frame that ended the last one, so calls fall at 0.5, 1, 1.5 and 2
    // s, in frames 3, 5, 7 and 9. If each restart spent a frame on time 0, the second call would
    // slip to frame 6.
    step(2);
    EXPECT_EQ(calls, 2);
    step(4);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionTest, InstantActionsDoTheirOneThing) {
    Node* parent = Node::create();
    scene->addChild(parent);
    Node* n = Node::create();
    parent->addChild(n);
    n->runAction(
        Sequence::create(Hide::create(), Place::create({4, 5}), FlipX::create(true), FlipY::create(true)));
    step();
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->getPosition(), Vec2(4, 5));
    EXPECT_TRUE(n->isFlippedX() && n->isFlippedY());
    // One step runs the toggle and then holds in the delay, so the node is visible through the
    // toggle alone and Show has not been reached.
    n->runAction(Sequence::create(ToggleVisibility::create(), DelayTime::create(0.25f), Show::create()));
    step();
    EXPECT_TRUE(n->isVisible());
}

TEST_F(ActionTest, BlinkEndsAsVisibleAsItStarted) {
    node->runAction(Blink::create(1, 2));
    // Remembers whether any frame hid the node; without it, a blink that did nothing would pass
    // the final check.
    bool sawHidden = false;
    for (int i = 0; i < 5; ++i) {
        step();
        sawHidden = sawHidden || !node->isVisible();
    }
    EXPECT_TRUE(sawHidden);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, SpeedPlaysFaster) {
    node->runAction(Speed::create(MoveBy::create(1, {8, 0}), 2));
    // The second frame adds 0.25 s, which counts double as half of the 1 s move: 4 of 8. The third
    // frame completes it.
    step(2);
    EXPECT_EQ(node->getPosition(), Vec2(4, 0));
    step();
    EXPECT_EQ(node->getPosition(), Vec2(8, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TaggedActionsCanBeFoundAndStopped) {
    // runAction returns the action it was given, so a tag can be set after the start. Once the
    // action is stopped the pointer is not used again.
    Action* a = node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    a->setTag(7);
    EXPECT_EQ(node->getActionByTag(7), a);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// One row of the effect table. Choosing fewer frames than the action needs checks a value on the
// way instead of the end value.
struct EffectCase {
    const char* name;
    std::function<void(Node*)> prepare;
    std::function<FiniteTimeAction*()> make;
    int frames; // at 0.25 s
    std::function<void(Node*)> check;
};

void PrintTo(const EffectCase& c, std::ostream* os) {
    *os << c.name;
}

class ActionEffect : public ActionTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(ActionEffect, LeavesTheNodeAsExpected) {
    // The starting state must be set before the action runs, because relative actions and fades
    // work from the values they find on the node.
    GetParam().prepare(node);
    node->runAction(GetParam().make());
    step(GetParam().frames);
    GetParam().check(node);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActionEffect,
    ::testing::Values(
        EffectCase{"scaleByMultiplies", [](Node* n) { n->setScale(2, 3); },
                   [] { return ScaleBy::create(0.5f, 1.5f, 2); }, 3,
                   [](Node* n) {
                       // The factors multiply the present scale: 2 x 1.5 = 3 and 3 x 2 = 6.
                       EXPECT_FLOAT_EQ(n->getScaleX(), 3);
                       EXPECT_FLOAT_EQ(n->getScaleY(), 6);
                   }},
        EffectCase{"rotateToTurnsTheShortWay", [](Node* n) { n->setRotation(350); },
                   [] { return RotateTo::create(1, 10); }, 3,
                   [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 360); }}, // half-way through +20
        EffectCase{"rotateByKeepsCounting", [](Node*) {},
                   [] { return Repeat::create(RotateBy::create(0.5f, 360), 2); }, 5,
                   [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 720); }},
        EffectCase{"fadeOutFromPresent", [](Node* n) { n->setOpacity(200); },
                   [] { return FadeOut::create(1); }, 3, [](Node* n) { EXPECT_EQ(n->getOpacity(), 100); }},
        EffectCase{"fadeInToFull", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(0.5f); }, 3,
                   [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        EffectCase{"zeroFadeIsImmediate", [](Node* n) { n->setOpacity(0); },
                   [] { return FadeTo::create(0, 255); }, 1,
                   [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        EffectCase{"tintByAdds",
                   [](Node* n) {
                       n->setColor({100, 100, 100});
                   },
                   [] { return TintBy::create(0.5f, 50, -100, 0); }, 3,
                   [](Node* n) {
                       // The amounts are added per channel: 100 + 50, 100 - 100 and 100 + 0.
                       EXPECT_EQ(n->getColor(), (Color3B{150, 0, 100}));
                   }},
        EffectCase{"jumpPeaksHalfWay", [](Node*) {},
                   [] {
                       return JumpBy::create(1, {100, 0}, 80, 1);
                   },
                   3,
                   [](Node* n) {
                       // Three frames reach 0.5 s of the 1 s jump, so x is half of 100 and y is at
                       // the full height of 80.
                       EXPECT_TRUE(n->getPosition().equals({50, 80}));
                   }},
        EffectCase{"jumpToOwnPlaceEndsThere", [](Node* n) { n->setPosition(7, 9); },
                   [] {
                       return JumpTo::create(0.5f, {7, 9}, 30, 1);
                   },
                   3, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(7, 9)); }},
        EffectCase{"bezierToEndsOnItsPoint", [](Node* n) { n->setPosition(10, 10); },
                   [] {
                       // The points are two control points and then the end. The end is absolute
                       // here, so the start at (10, 10) does not shift it.
                       return BezierTo::create(0.5f, {{0, 100}, {100, 100}, {100, 0}});
                   },
                   3,
                   [](Node* n) {
                       EXPECT_TRUE(n->getPosition().equals({100, 0}));
                   }},
        EffectCase{"bezierByIsRelative", [](Node* n) { n->setPosition(10, 10); },
                   [] {
                       return BezierBy::create(0.5f, {{0, 100}, {100, 100}, {100, 0}});
                   },
                   2,
                   [](Node* n) {
                       // At half time the curve gives x = 0.375 x 100 + 0.125 x 100 = 50 and y =
                       // 0.375 x 100 + 0.375 x 100 = 75. Adding the start (10, 10) makes (60, 85).
                       EXPECT_TRUE(n->getPosition().equals({60, 85}));
                   }},
        EffectCase{"easedMoveEndsExactly", [](Node*) {},
                   [] {
                       // An elastic ease swings past its target on the way, so the last step has
                       // to land on the exact end point.
                       return EaseElasticOut::create(MoveTo::create(0.5f, {33, 44}));
                   },
                   3, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(33, 44)); }},
        EffectCase{"spawnRunsTogether", [](Node*) {},
                   [] {
                       return Spawn::create(MoveBy::create(0.5f, {10, 0}), ScaleTo::create(1, 2), nullptr);
                   },
                   3,
                   [](Node* n) {
                       EXPECT_EQ(n->getPosition(), Vec2(10, 0));
                       // The spawn goes on after its shorter part: at 0.5 s the move is complete,
                       // while the scale is half-way from 1 to 2.
                       EXPECT_FLOAT_EQ(n->getScale(), 1.5f);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });
