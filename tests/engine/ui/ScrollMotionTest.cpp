/*
 * Drives a one-axis scroll model by hand and checks the position it reports, with no node or
 * screen involved. list() gives a motion at rest at a chosen position and run() steps it in frames
 * of 1/60 s. Time passes only through update(), so the results depend on the calls alone. Drags,
 * flings, bounces and timed scrolls are each checked against the ends of the range.
 */
#include "engine/ui/ScrollMotion.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using eng::ui::ScrollMotion;

namespace {

// A list whose content can move between -1000 (top shown) and 0 (bottom shown).
ScrollMotion list(float start) {
    ScrollMotion m;
    // The range comes first because jumpTo() keeps its target within it.
    m.setRange(-1000.f, 0.f);
    m.jumpTo(start);
    return m;
}

void run(ScrollMotion& m, float seconds) {
    // Turns seconds into whole frames, 0.25 s into 15. Adding a half rounds to the nearest frame,
    // so a product just below a whole number does not lose one.
    for (int i = 0, n = static_cast<int>(seconds * 60.f + 0.5f); i < n; ++i)
        m.update(1.f / 60.f);
}

} // namespace

TEST(ScrollMotion, TimedScrollPositionsAtGivenTimes) {
    struct Case {
        bool attenuated;
        float at, expected;
    } cases[] = {
        {false, 0.25f, -750.f},
        {false, 0.5f, -500.f},
        {false, 1.f, 0.f},
        {false, 1.5f, 0.f},
        // attenuated: 1 - (1 - t)^3 of the way
        {true, 0.25f, -1000.f + 1000.f * (1.f - 0.421875f)},
        {true, 0.5f, -1000.f + 1000.f * 0.875f},
        {true, 1.f, 0.f},
    };
    for (const Case& c : cases) {
        ScrollMotion m = list(-1000.f);
        m.scrollTo(0.f, 1.f, c.attenuated);
        EXPECT_EQ(m.position(), -1000.f) << "starts on the next frame";
        run(m, c.at);
        EXPECT_NEAR(m.position(), c.expected, 0.5f) << c.attenuated << " at " << c.at;
        // The scroll counts as over once its full second has run, so the flag is already down at
        // exactly 1 s.
        EXPECT_EQ(m.isAutoScrolling(), c.at < 1.f);
    }
}

TEST(ScrollMotion, ZeroTimeScrollAndJumpApplyAtOnceWithinTheRange) {
    ScrollMotion m = list(-400.f);
    m.scrollTo(-5000.f, 0.f, false);
    // The target of -5000 is cut to the near end of the range, and with no time to fill nothing is
    // left moving.
    EXPECT_EQ(m.position(), -1000.f);
    EXPECT_FALSE(m.isMoving());
    m.jumpTo(300.f);
    EXPECT_EQ(m.position(), 0.f);
}

TEST(ScrollMotion, DragFollowsTheFingerAndStretchesPastTheEnd) {
    ScrollMotion m = list(-100.f);
    m.beginDrag();
    m.dragBy(60.f);
    EXPECT_FLOAT_EQ(m.position(), -40.f);
    m.dragBy(60.f); // 40 inside, then the edge: half speed once past it
    m.dragBy(40.f);
    // The second move starts inside at -40 and counts in full, reaching 20. The third starts past
    // the end and counts half, adding 20 of its 40.
    EXPECT_FLOAT_EQ(m.position(), 20.f + 20.f);
    m.setBounceEnabled(false);
    m.dragBy(40.f);
    EXPECT_FLOAT_EQ(m.position(), 0.f);
}

TEST(ScrollMotion, ReleasePastTheEndBouncesBack) {
    ScrollMotion m = list(-10.f);
    m.beginDrag();
    // This brings the content exactly to its end, so the next move counts half from its first
    // point: 100 becomes 50.
    m.dragBy(10.f);
    m.dragBy(100.f); // 50 past the bottom end
    run(m, 0.5f);    // the finger rests: no speed is left at release
    m.endDrag();
    // Half a second of updates has not pulled the content back; the bounce waits for the finger to
    // lift.
    EXPECT_FLOAT_EQ(m.position(), 50.f);
    EXPECT_TRUE(m.isMoving());
    run(m, ScrollMotion::kBounceSeconds / 2.f);
    EXPECT_GT(m.position(), 0.f);
    EXPECT_LT(m.position(), 50.f * 0.2f); // eased: most of the way back after half the time
    // The extra 0.02 s is a little more than one frame, so rounding to whole frames cannot leave
    // the bounce unfinished.
    run(m, ScrollMotion::kBounceSeconds / 2.f + 0.02f);
    EXPECT_EQ(m.position(), 0.f);
    EXPECT_FALSE(m.isMoving());
}

TEST(ScrollMotion, FlingCarriesOnAndComesToRest) {
    ScrollMotion m = list(-1000.f);
    m.beginDrag();
    for (int i = 0; i < 5; ++i) { // 20 points a frame: 1200 points a second
        m.dragBy(20.f);
        m.update(1.f / 60.f);
    }
    // Five moves have brought the content to -900. At full speed 0.1 s would add 120 points, so
    // asking for 50 leaves room for the slowing down.
    m.endDrag();
    const float released = m.position();
    EXPECT_TRUE(m.isMoving());
    run(m, 0.1f);
    EXPECT_GT(m.position(), released + 50.f);
    run(m, 5.f);
    EXPECT_FALSE(m.isMoving());
    EXPECT_GT(m.position(), released + 300.f);
    EXPECT_LE(m.position(), 0.f);
}

// Three moves of 15 end at -15 with a speed of 900 points a second, enough to cross the end in
// about one frame.
TEST(ScrollMotion, FlingPastTheEndWithoutBounceStopsThere) {
    ScrollMotion m = list(-60.f);
    m.setBounceEnabled(false);
    m.beginDrag();
    for (int i = 0; i < 3; ++i) {
        m.dragBy(15.f);
        m.update(1.f / 60.f);
    }
    m.endDrag();
    run(m, 1.f);
    EXPECT_EQ(m.position(), 0.f);
    EXPECT_FALSE(m.isMoving());
}

TEST(ScrollMotion, FlingPastTheEndWithBounceOvershootsThenReturns) {
    ScrollMotion m = list(-60.f);
    m.beginDrag();
    for (int i = 0; i < 3; ++i) {
        m.dragBy(15.f);
        m.update(1.f / 60.f);
    }
    m.endDrag();
    float furthest = m.position();
    // The overshoot is over by the last frame, so the furthest position is recorded along the way.
    for (int i = 0; i < 120; ++i) {
        m.update(1.f / 60.f);
        furthest = std::max(furthest, m.position());
    }
    EXPECT_GT(furthest, 0.f);
    EXPECT_EQ(m.position(), 0.f);
    EXPECT_FALSE(m.isMoving());
}

// Touching without moving is enough to stop the scroll, and it must not resume when the finger
// lifts.
TEST(ScrollMotion, ADragStopsATimedScroll) {
    ScrollMotion m = list(-1000.f);
    m.scrollTo(0.f, 1.f, false);
    run(m, 0.5f);
    m.beginDrag();
    EXPECT_FALSE(m.isAutoScrolling());
    const float held = m.position();
    run(m, 1.f);
    EXPECT_EQ(m.position(), held);
    m.endDrag();
    run(m, 1.f);
    EXPECT_EQ(m.position(), held);
}

// The content moves inside within setRange() itself, with no update in between.
TEST(ScrollMotion, ShrinkingTheRangePullsAnIdleContentInside) {
    ScrollMotion m = list(-1000.f);
    m.setRange(-300.f, 0.f);
    EXPECT_EQ(m.position(), -300.f);
}

// A finger reported at infinity (a script point of 1e39 is one as a float) must not leave the content
// at a position that is no number: the list would stay blank for good.
TEST(ScrollMotion, NonFiniteMovesAreIgnored) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    for (const float bad : {inf, -inf, nan}) {
        SCOPED_TRACE(bad);
        ScrollMotion m = list(-100.f);
        m.beginDrag();
        m.dragBy(bad);
        m.dragBy(10.f);
        // The bad move must vanish entirely, leaving the 10 points of the good one.
        EXPECT_FLOAT_EQ(m.position(), -90.f);
        m.endDrag();
        // A bad value that had got into the drag speed would show up here, once the release turns
        // speed into motion.
        run(m, 2.f);
        m.jumpTo(bad);
        m.scrollTo(bad, 1.f, false);
        run(m, 2.f);
        EXPECT_TRUE(std::isfinite(m.position()));
        EXPECT_GE(m.position(), -1000.f);
        EXPECT_LE(m.position(), 0.f);
    }
}
