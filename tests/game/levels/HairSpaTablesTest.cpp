// The hair spa's fixed tables with the real asset sizes: the scissor path's timing, and a tray whose
// boxes never reach over the Next panel or the towel's resting place, so one touch can never both
// pick a tool and change the phase or take the towel.
#include "game/levels/spa/HairSpaTables.h"

#include "tests/support/TrayLayoutTest.h"

namespace {

using namespace hair_spa;

TEST(HairSpaTables, ScissorPathHidesEachPieceAtItsTimeAndLasts17Seconds) {
    // (time at which the piece is hidden) for pieces 1..3.
    const float expected[kCutPieceCount + 1] = {0, 5, 11, 17};
    float t = 0;
    int nextPiece = 1;
    DesignPoint from = kScissorTurnPoints[1];
    for (const ScissorSegment& s : kScissorPath) {
        EXPECT_FALSE(s.to.x == from.x && s.to.y == from.y);
        t += s.seconds;
        if (s.hidesPiece) {
            EXPECT_EQ(s.hidesPiece, nextPiece);
            EXPECT_FLOAT_EQ(t, expected[nextPiece]);
            ++nextPiece;
        } else {
            EXPECT_LE(s.turnSeconds, s.seconds) << "a turn ends within its move";
        }
        from = s.to;
    }
    EXPECT_EQ(nextPiece, kCutPieceCount + 1);
    EXPECT_FLOAT_EQ(t, 17.0f);
}

TEST(HairSpaTables, OnlyTheMagnifierIsInViewAtCreationAndNoToolIsPickable) {
    for (int n = 1; n <= kToolCount; ++n) {
        EXPECT_NE(kTools[n].opacity, kPickable) << n;
        EXPECT_EQ(kTools[n].scale > 0, n == kMagnifier) << n;
    }
    // Every tool comes in with exactly one phase.
    int seen[kToolCount + 1] = {};
    for (const PhaseTools& p : kPhaseTools) {
        ++seen[p.first];
        if (p.second) ++seen[p.second];
    }
    for (int n = 1; n <= kToolCount; ++n)
        EXPECT_EQ(seen[n], 1) << n;
}

// The tools come in grown to minscale, whatever their scale at creation.
class HairSpaLayout : public veil_test::TrayLayoutTest {};

TEST_P(HairSpaLayout, ToolBoxesStayClearOfTheNextPanelAndTheTowel) {
    expectToolsClearOfPanelAndTowel(kAnchorK, {715, 100}, {670, 635}, kTools,
                                    [](const Tool&) { return 1.0f; });
}

INSTANTIATE_TEST_SUITE_P(Screens, HairSpaLayout,
                         testing::Values(veil_test::LayoutScreen{768, 1024},
                                         veil_test::LayoutScreen{1080, 1920}));

} // namespace
