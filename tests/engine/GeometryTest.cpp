/*
 * Checks the geometry of nodes, rects and affine transforms against values worked out by hand.
 * Coordinates have y pointing up, and a positive rotation turns clockwise. Two themes run through
 * the tests: boxes and points must come through scale, rotation and parents correctly in both
 * directions, and a transform squashed by a zero scale must give a clear miss instead of NaN or a
 * false hit.
 */
#include "tests/engine/EngineFixture.h"

#include <ostream>

#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

#include <cmath>

using namespace eng;

namespace {

// The anchor is a fraction of the content size, the rotation is in degrees, and expected is the
// lower left corner followed by width and height, in the space of the node's parent.
struct BoxCase {
    const char* name;
    Vec2 position, anchor;
    Size size;
    float scaleX, scaleY, rotation;
    Rect expected;
};

// GoogleTest finds this function through the namespace of BoxCase, so the two must stay together.
// Otherwise a failure would print the raw bytes of the case.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

// The tolerance covers float sines as well as expected values that are rounded themselves, such as
// 70.7107.
void expectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.getMinX(), expected.getMinX(), 1e-3f);
    EXPECT_NEAR(actual.getMinY(), expected.getMinY(), 1e-3f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

} // namespace

// EngineTest takes no parameter, so the interface is mixed in. Each case then runs as a test of
// its own, with the director reset around it.
class BoundingBox : public EngineTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBox, IsTheAxisAlignedBoxOfTheTransformedContent) {
    const BoxCase& c = GetParam();
    Node* node = Node::create();
    node->setContentSize(c.size);
    node->setAnchorPoint(c.anchor);
    node->setPosition(c.position);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    expectRectNear(node->getBoundingBox(), c.expected);
}

// In rotatedAndScaled the 100 by 50 content is first scaled to 200 by 50 and then turned to 50 by
// 200. Turning first would give 100 by 100. In bottomAnchorRocks the content spans x -10 to 10 and
// y 0 to 100 around its anchor, and the clockwise turn maps (x, y) to (y, -x), giving x 0 to 100
// and y -10 to 10. The names become test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBox,
    ::testing::Values(
        BoxCase{"plain", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, {10, 20, 100, 50}},
        BoxCase{"centred", {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, {50, 75, 100, 50}},
        BoxCase{"xyScale", {100, 100}, {0.5f, 0.5f}, {100, 50}, 2, 0.5f, 0, {0, 87.5f, 200, 25}},
        BoxCase{"quarterTurnSwapsSides", {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, -90, {75, 50, 50, 100}},
        BoxCase{"rotated45",
                {0, 0},
                {0.5f, 0.5f},
                {100, 100},
                1,
                1,
                45,
                {-70.7107f, -70.7107f, 141.421f, 141.421f}},
        BoxCase{"rotatedAndScaled", {0, 0}, {0.5f, 0.5f}, {100, 50}, 2, 1, 90, {-25, -100, 50, 200}},
        BoxCase{"bottomAnchorRocks", {0, 0}, {0.5f, 0}, {20, 100}, 1, 1, 90, {0, -10, 100, 20}},
        BoxCase{"scaleZeroIsThePoint", {30, 40}, {0.5f, 0.5f}, {100, 50}, 0, 0, 30, {30, 40, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, RotationIsClockwiseOnScreen) {
    Node* node = Node::create();
    node->setRotation(90);
    // y up: turning the +x axis clockwise points it down.
    Vec2 p = node->convertToWorldSpace({1, 0});
    EXPECT_NEAR(p.x, 0, 1e-5f);
    EXPECT_NEAR(p.y, -1, 1e-5f);
}

// Both the lower and the upper edges count as inside, so (10, 10) is in a box of 10 by 10. A box
// without width or height contains nothing, not even its own corner.
TEST(RectTest, ContainsPointIncludesEdgesButNeverForZeroArea) {
    struct Case {
        Rect rect;
        Vec2 point;
        bool inside;
    } cases[] = {
        {{0, 0, 10, 10}, {5, 5}, true},       {{0, 0, 10, 10}, {0, 0}, true},
        {{0, 0, 10, 10}, {10, 10}, true},     {{0, 0, 10, 10}, {10.01f, 5}, false},
        {{5, 5, 0, 0}, {5, 5}, false},        {{5, 5, 0, 10}, {5, 6}, false},
        {{0, 0, 10, 10}, {-0.01f, 5}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.rect.containsPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
}

// Unlike containsPoint, a box of zero size takes part here as a single point, so {3, 3, 0, 0}
// overlaps the box around it. Both orders are checked because the answer must not depend on which
// rect asks.
TEST(RectTest, IntersectsCountsTouchingAndZeroSizeBoxesAsTheirPoint) {
    struct Case {
        Rect a, b;
        bool overlap;
    } cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, true},    {{0, 0, 10, 10}, {10, 0, 5, 5}, true},
        {{0, 0, 10, 10}, {10.5f, 0, 5, 5}, false}, {{0, 0, 10, 10}, {3, 3, 0, 0}, true},
        {{0, 0, 10, 10}, {10, 10, 0, 0}, true},    {{0, 0, 10, 10}, {11, 3, 0, 0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.intersectsRect(c.b), c.overlap);
        EXPECT_EQ(c.b.intersectsRect(c.a), c.overlap);
    }
}

TEST_F(EngineTest, SingularTransformGivesNoHitAndNoNaN) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setContentSize({100, 100});
    // Squashes the child's world to a point, so there is no way back into node space.
    // tryConvertToNodeSpace says so with an empty result. convertToNodeSpace has to return some
    // point, which must be finite and lie outside the content, so that callers who test it against
    // a rect get a miss.
    parent->setScale(0);
    EXPECT_FALSE(child->tryConvertToNodeSpace({0, 0}).has_value());
    Vec2 p = child->convertToNodeSpace({0, 0});
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isinf(p.x) || std::isinf(p.y));
    EXPECT_FALSE(Rect(0, 0, 100, 100).containsPoint(p));
    EXPECT_FALSE(child->hitTest({0, 0}));
    parent->setScale(1, 0); // singular in one axis only
    // The point lies on the line that the content has collapsed to, and still must not hit.
    EXPECT_FALSE(child->hitTest({50, 0}));
    // The same child is hit again once the scale is back, so the misses came from the scale and
    // left nothing behind.
    parent->setScale(1);
    EXPECT_TRUE(child->hitTest({50, 50}));
}

TEST_F(EngineTest, ConversionRoundTripsThroughScaledRotatedParents) {
    Node* parent = Node::create();
    parent->setContentSize({200, 100});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setPosition(300, 400);
    // Unequal scales above a rotated child shear its space, so undoing angle and scale separately
    // would not lead back. The way back needs the inverse of the full transform.
    parent->setScale(2, 0.5f);
    parent->setRotation(30);
    Node* child = Node::create();
    child->setPosition(20, 10);
    child->setRotation(-75);
    parent->addChild(child);
    Vec2 local{7, -3};
    Vec2 world = child->convertToWorldSpace(local);
    EXPECT_TRUE(child->convertToNodeSpace(world).equals(local, 1e-3f));
    // The child's origin sits at its position in the parent's unscaled space.
    EXPECT_TRUE(parent->convertToNodeSpace(child->convertToWorldSpace({0, 0})).equals({20, 10}, 1e-3f));
}

TEST(AffineTransformTest, InverseUndoesAndSingularHasNone) {
    AffineTransform t = AffineTransform::translation(5, 6) * AffineTransform::rotationClockwise(33) *
                        AffineTransform::scaling(2, 3);
    auto inv = t.inverted();
    // Stops the test here on failure, since the next line dereferences the result.
    ASSERT_TRUE(inv);
    EXPECT_TRUE((*inv * t).apply(Vec2(4, -9)).equals({4, -9}, 1e-4f));
    // One zero axis is enough to leave no inverse.
    EXPECT_FALSE(AffineTransform::scaling(0, 1).inverted());
}

// Whole and quarter turns, either way and however many, are exact: a node spun round to rest is upright.
TEST(AffineTransformTest, WholeAndQuarterTurnsAreExact) {
    struct Case {
        float degrees;
        AffineTransform expected;
    } cases[] = {{360, {1, 0, 0, 1, 0, 0}},   {-720, {1, 0, 0, 1, 0, 0}},  {90, {0, -1, 1, 0, 0, 0}},
                 {-270, {0, -1, 1, 0, 0, 0}}, {540, {-1, 0, 0, -1, 0, 0}}, {270, {0, 1, -1, 0, 0, 0}}};
    for (const Case& c : cases) {
        const AffineTransform t = AffineTransform::rotationClockwise(c.degrees);
        // Compared with == and not with a tolerance, because sine and cosine of a rounded pi leave
        // tiny remainders that would add up to a visible tilt. Turns are reduced first: -270 is
        // the same as 90, and 540 the same as 180.
        EXPECT_TRUE(t.a == c.expected.a && t.b == c.expected.b && t.c == c.expected.c && t.d == c.expected.d)
            << c.degrees << ": " << t.a << " " << t.b << " " << t.c << " " << t.d;
    }
    // Other angles as before, within the turn: 390 is 30.
    const AffineTransform t = AffineTransform::rotationClockwise(390);
    EXPECT_NEAR(t.a, std::sqrt(3.0f) / 2, 1e-6f);
    EXPECT_NEAR(t.c, 0.5f, 1e-6f);
}

TEST_F(EngineTest, RectsConvertAsTheBoxOfTheirCorners) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setRotation(90);
    parent->addChild(child);
    // The turn maps x 0 to 10 and y 0 to 5 onto x 0 to 5 and y -10 to 0. The scale of 2 makes that
    // 0 to 10 and -20 to 0, and the parent's position moves it to x 100 to 110 and y 30 to 50.
    Rect world = child->convertRectToWorldSpace({0, 0, 10, 5});
    expectRectNear(world, {100, 30, 10, 20});
    expectRectNear(child->convertRectToNodeSpace(world), {0, 0, 10, 5});
    parent->setScale(0);
    Rect none = child->convertRectToNodeSpace(world);
    EXPECT_FALSE(none.hasArea());
    // Having no area is not enough, as intersectsRect counts such a rect as a point. It must also
    // lie away from the content.
    EXPECT_FALSE(none.intersectsRect({0, 0, 10, 5}));
}
