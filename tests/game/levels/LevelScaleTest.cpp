// The scale rule of the levels on screens of several shapes.
#include "game/levels/common/LevelScale.h"

#include <gtest/gtest.h>

namespace {

// A screen size and anchor line, followed by the results expected for them. Both parameterized
// tests build a LevelScale from the first three fields, and the first test compares the rest. In
// every row offset equals anchorK * (scaleY - minscale), so it is zero wherever scaleY is the
// smaller factor.
struct ScaleCase {
    float width, height, anchorK;
    float scaleX, scaleY, minscale, offset;
};

class LevelScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(LevelScaleTest, FactorsAndOffset) {
    const ScaleCase c = GetParam();
    const LevelScale s = LevelScale::forVisibleSize({c.width, c.height}, c.anchorK);
    EXPECT_FLOAT_EQ(s.scaleX, c.scaleX);
    EXPECT_FLOAT_EQ(s.scaleY, c.scaleY);
    EXPECT_FLOAT_EQ(s.minscale, c.minscale);
    EXPECT_NEAR(s.stDependencyValue, c.offset, 1e-3);
}

TEST_P(LevelScaleTest, AnchorLineLandsAtKTimesScaleY) {
    const ScaleCase c = GetParam();
    const LevelScale s = LevelScale::forVisibleSize({c.width, c.height}, c.anchorK);
    // With K = 504 on 1080 x 1920, 504 * 1.40625 + 236.25 = 945, which is also 504 * 1.875.
    EXPECT_NEAR(s.modelAnchored(100, c.anchorK).y, c.anchorK * s.scaleY, 1e-3);
    // Distances from the anchor line scale by minscale.
    EXPECT_NEAR(s.modelAnchored(100, c.anchorK + 50).y - s.modelAnchored(100, c.anchorK).y, 50 * s.minscale,
                1e-3);
    EXPECT_FLOAT_EQ(s.onLayer(100, 200).x, 100 * s.scaleX);
    EXPECT_FLOAT_EQ(s.onLayer(100, 200).y, 200 * s.scaleY);
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelScaleTest,
                         testing::Values(
                             // The design proportions: no offset, one factor.
                             ScaleCase{768, 1024, 504, 1, 1, 1, 0}, ScaleCase{1536, 2048, 504, 2, 2, 2, 0},
                             // Tall phone: the face spa's offset and the hair spa's.
                             ScaleCase{1080, 1920, 504, 1.40625f, 1.875f, 1.40625f, 236.25f},
                             ScaleCase{1080, 1920, 478, 1.40625f, 1.875f, 1.40625f, 224.0625f},
                             // Equal sides take scaleX as the smaller factor.
                             ScaleCase{1024, 1024, 504, 1024.0f / 768, 1, 1, 0}));

// With equal factors the offset vanishes, so both mappings must agree on and off the anchor line.
// The x of 7150 lies far outside the 768 design width and must scale without clamping.
TEST(LevelScale, OnTheDesignShapeModelAnchoredEqualsOnLayer) {
    const LevelScale s = LevelScale::forVisibleSize({1536, 2048}, 504);
    for (const auto& p : {DesignPoint{266, 670}, DesignPoint{396, 504}, DesignPoint{7150, 200}}) {
        EXPECT_FLOAT_EQ(s.modelAnchored(p).x, s.onLayer(p).x);
        EXPECT_FLOAT_EQ(s.modelAnchored(p).y, s.onLayer(p).y);
    }
}

TEST(LevelScale, TallScreenCheckpoint) {
    const LevelScale s = LevelScale::forVisibleSize({1080, 1920}, 504);
    EXPECT_NEAR(s.modelAnchored(266, 670).x, 374.0625, 1e-3);
    // 670 * 1.40625 = 942.1875, plus the offset 236.25; plain onLayer would give 1256.25.
    EXPECT_NEAR(s.modelAnchored(266, 670).y, 1178.4375, 1e-3);
    EXPECT_NEAR(s.offset({-45, 85}).x, -45 * 1.40625, 1e-3);
    // An offset is a relative distance, so the 236.25 shift must not be added here.
    EXPECT_NEAR(s.offset({-45, 85}).y, 85 * 1.40625, 1e-3);
}

} // namespace
