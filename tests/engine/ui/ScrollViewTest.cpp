// Scroll view positions over time, headless: drags through the input router, fixed frame steps.
#include "engine/ui/ScrollView.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {

// Checks a vertical list by one number, the y of its inner container. With a frame 300 high and
// content 1300 high it runs from 300 - 1300 = -1000, the top shown, to 0, the bottom shown, so
// scrolling down raises it. Gestures go in through the input router and time passes only through
// stepped frames, which makes the positions repeatable.
class ScrollViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        director()->setVisibleSize({800, 600});
        scene = runScene();
        list = ui::ScrollView::create();
        list->setContentSize({200, 300});
        list->setInnerContainerSize({200, 1300}); // 1000 points to scroll
        list->setPosition(100, 100);
        list->setBounceEnabled(true);
        scene->addChild(list);
    }
    float y() const { return list->getInnerContainerPosition().y; }
    void frames(int n) { step(n, 1.f / 60.f); }
    // The router takes y running down, so y is turned over against the visible height of 600 set
    // in SetUp; the two numbers have to change together. The three helpers share touch id 1 and so
    // describe one finger.
    void press(Vec2 p) { input().touchBegan(1, p.x, 600 - p.y); }
    void move(Vec2 p) { input().touchMoved(1, p.x, 600 - p.y); }
    void release(Vec2 p) { input().touchEnded(1, p.x, 600 - p.y); }

    Scene* scene = nullptr;
    ui::ScrollView* list = nullptr;
};

} // namespace

TEST_F(ScrollViewTest, StartsAtTheTopAndJumpsToEveryEnd) {
    EXPECT_FLOAT_EQ(y(), -1000.f); // the content's top edge at the frame's top
    list->jumpToBottom();
    EXPECT_FLOAT_EQ(y(), 0.f);
    list->jumpToTop();
    EXPECT_FLOAT_EQ(y(), -1000.f);

    // Sideways the range is 200 - 700 = -500 to 0, and the left end is 0, whereas the top of a
    // vertical list is its lowest value.
    list->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    list->setInnerContainerSize({700, 300});
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, 0.f); // left end shown
    list->jumpToRight();
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, -500.f);
    list->jumpToLeft();
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, 0.f);
    // Taller than the frame, a strip keeps its top edge at the frame's and cannot move up or down.
    list->setInnerContainerSize({700, 400});
    // 300 - 400: the strip's top edge meets the frame's.
    EXPECT_FLOAT_EQ(y(), -100.f);
    press({200, 200});
    move({260, 300});
    EXPECT_FLOAT_EQ(y(), -100.f);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, 60.f * 0.5f); // past the left end: half speed
    release({260, 300});
}

TEST_F(ScrollViewTest, GrowingTheContentKeepsItsTopInPlace) {
    list->setInnerContainerPosition({0, -600}); // 400 below the top
    list->setInnerContainerSize({200, 1800});
    // The distance from the top is what is kept. The new top is at 300 - 1800 = -1500, and 400
    // further on gives -1100.
    EXPECT_FLOAT_EQ(y(), 300.f - 1800.f + 400.f);
    list->setInnerContainerSize({100, 100}); // never smaller than the frame
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 300.f);
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().width, 200.f);
    // Content exactly as large as the frame leaves a range of nothing, so the old offset is pulled
    // to 0.
    EXPECT_FLOAT_EQ(y(), 0.f);
}

TEST_F(ScrollViewTest, TimedScrollsRunOverTheNextFrames) {
    // A steady scroll covers 1000 points in 60 frames, so frame 15 stands at -750. The attenuated
    // one starts fast and slows down: half way through its time it has done 1 - 0.5 * 0.5 * 0.5 =
    // 0.875 of the distance.
    struct Case {
        bool attenuated;
        int frame;
        float expected;
    } cases[] = {
        {false, 0, -1000.f}, {false, 15, -750.f}, {false, 30, -500.f},
        {false, 60, 0.f},    {false, 90, 0.f},    {true, 30, -1000.f + 1000.f * 0.875f},
        {true, 60, 0.f},
    };
    for (const Case& c : cases) {
        // Some cases end with their scroll still under way, so the jump and the new scroll have to
        // replace the old one.
        list->jumpToTop();
        list->scrollToBottom(1.f, c.attenuated);
        EXPECT_FLOAT_EQ(y(), -1000.f); // returns at once
        frames(c.frame);
        EXPECT_NEAR(y(), c.expected, 0.5f) << c.attenuated << " frame " << c.frame;
    }
    // A scroll of zero seconds arrives without waiting for a frame.
    list->scrollToTop(0.f, false);
    EXPECT_FLOAT_EQ(y(), -1000.f);
}

TEST_F(ScrollViewTest, DragMovesTheContentWithTheFinger) {
    press({200, 200});
    move({200, 205}); // under the threshold
    EXPECT_FLOAT_EQ(y(), -1000.f);
    move({200, 260});
    // Once the threshold is passed the whole 60 points since the press count, not just the 55
    // since the last move.
    EXPECT_FLOAT_EQ(y(), -940.f);
    // The pause lets the finger's speed die away; released straight after the move, the list could
    // coast on and miss the last check.
    frames(30); // the finger rests
    release({200, 260});
    frames(60);
    EXPECT_FLOAT_EQ(y(), -940.f);
}

TEST_F(ScrollViewTest, DraggedPastTheTopItBouncesBack) {
    press({200, 300});
    move({200, 200}); // 100 down at the top: the content stretches by half of what lies past the end
    EXPECT_LT(y(), -1000.f);
    EXPECT_GT(y(), -1100.f);
    frames(20);
    release({200, 200});
    frames(9); // half the bounce time
    // A stretch of half the drag starts the return at -1050. A steady return would be at -1025 by
    // now, so this asks for one that is quick at first.
    EXPECT_GT(y(), -1010.f);
    EXPECT_LT(y(), -1000.f);
    frames(12);
    EXPECT_FLOAT_EQ(y(), -1000.f);
}

TEST_F(ScrollViewTest, WithoutBounceTheContentStopsAtItsEnds) {
    list->setBounceEnabled(false);
    press({200, 300});
    move({200, 200});
    EXPECT_FLOAT_EQ(y(), -1000.f);
    release({200, 200});
}

// Twenty points a frame is 1200 points a second. No pause comes before the release, so that speed
// is handed on to the list.
TEST_F(ScrollViewTest, AFlingCarriesOnAfterRelease) {
    press({200, 150});
    for (int i = 1; i <= 6; ++i) {
        move({200, 150.f + 20.f * static_cast<float>(i)});
        frames(1);
    }
    release({200, 270});
    const float released = y();
    frames(6);
    EXPECT_GT(y(), released + 40.f);
    frames(300);
    EXPECT_FALSE(list->isAutoScrolling());
    EXPECT_GT(y(), released + 200.f);
    // However strong the fling, it may not end beyond the bottom.
    EXPECT_LE(y(), 0.f);
}

TEST_F(ScrollViewTest, ADragStopsATimedScroll) {
    list->scrollToBottom(1.f, false);
    frames(30);
    // No frame passes between this reading and the move, so the drag has to carry on from exactly
    // this position and not from the scroll's target.
    const float atDrag = y();
    press({200, 200});
    move({200, 230});
    EXPECT_FALSE(list->isAutoScrolling());
    EXPECT_FLOAT_EQ(y(), atDrag + 30.f);
    frames(10);
    release({200, 230});
    frames(60);
    EXPECT_FLOAT_EQ(y(), atDrag + 30.f);
}

// The frame covers (100..300, 100..400). The first gesture starts beside it; the second starts
// inside and is refused only because touch is off.
TEST_F(ScrollViewTest, TouchesOutsideTheFrameOrWithTouchOffDoNotScroll) {
    press({50, 200}); // left of the frame
    move({50, 300});
    release({50, 300});
    list->setTouchEnabled(false);
    press({200, 200});
    move({200, 300});
    release({200, 300});
    EXPECT_FLOAT_EQ(y(), -1000.f);
}

TEST_F(ScrollViewTest, ClippingFollowsMovingAndScaledParents) {
    auto* panel = Node::create();
    scene->addChild(panel);
    list->removeFromParent();
    panel->addChild(list);
    panel->setScale(0.5f);
    panel->setPosition(40, 0);
    // Frame: (100, 100) to (300, 400) in the panel -> (90, 50) to (190, 200) in the world.
    EXPECT_TRUE(list->clipContainsWorldPoint({91, 51}));
    EXPECT_TRUE(list->clipContainsWorldPoint({189, 199}));
    EXPECT_FALSE(list->clipContainsWorldPoint({89, 100}));
    EXPECT_FALSE(list->clipContainsWorldPoint({150, 201}));
    // 100 further right, the frame spans x 190 to 290. No frame is stepped in this test, so the
    // clip has to be worked out from where the parents are at the time of the call.
    panel->setPosition(140, 0);
    EXPECT_FALSE(list->clipContainsWorldPoint({91, 51}));
    EXPECT_TRUE(list->clipContainsWorldPoint({191, 51}));
}

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainer) {
    auto* child = Node::create();
    // The arguments are the z order and then the tag. The list passes children on to its inner
    // container and answers lookups and counts from there, without counting the container itself.
    list->addChild(child, 10, 7);
    EXPECT_EQ(child->getParent(), list->getInnerContainer());
    EXPECT_EQ(child->getLocalZOrder(), 10);
    EXPECT_EQ(list->getChildByTag(7), child);
    EXPECT_EQ(list->getChildrenCount(), 1u);
    list->removeChildByTag(7);
    EXPECT_EQ(list->getChildrenCount(), 0u);
    list->addChild(Node::create());
    list->removeAllChildren();
    EXPECT_EQ(list->getChildrenCount(), 0u);
    // Clearing the list must spare the container, or later children would have nowhere to go.
    EXPECT_EQ(list->getInnerContainer()->getParent(), list);
}
