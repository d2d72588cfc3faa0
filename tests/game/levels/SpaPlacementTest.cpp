// Where the two spas' sprites stand on a tall screen (1080 x 1920), computed here from the placement
// rules: on the layer (x·scaleX, y·scaleY); anchored to the model (x·scaleX, y·minscale +
// offset), with offset (scaleY − minscale)·K; on the model, in the model's own units from its corner.
// The robots read their targets from the sprites, so this is what catches a sprite in the wrong parent
// or under the wrong rule.
#include "game/levels/spa/FaceSpa.h"
#include "game/levels/spa/HairSpa.h"
#include "tests/support/HeadlessGame.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using veil_test::HeadlessGame;

// 1080 x 1920: scaleX = minscale = 1.40625, scaleY = 1.875.
constexpr float kSx = 1.40625f, kSy = 1.875f, kMs = 1.40625f;

// The rule follows from a sprite's parent and from how its height is scaled. The rules differ on
// this screen because scaleY is larger than minscale.
enum class Rule { Layer, Anchored, OnModel };

// One sprite to check: a name for the failure message, its rule, its design point and how to find
// it in the level.
struct Placement {
    const char* what;
    Rule rule;
    float x, y; // design units
    std::function<const eng::Node*(const eng::Node* level)> node;
};

// A position is given in the parent's space, so the parent converts it; the node must therefore
// have a parent.
eng::Vec2 world(const eng::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

// Turns a picker written for one spa into a function on a plain node, so that both spas share the
// Placement type. Level is named by the caller, which lets a lambda convert to the pointer; for
// that its return type must be exactly eng::Node*.
template <class Level>
std::function<const eng::Node*(const eng::Node*)> on(eng::Node* (*pick)(const Level&)) {
    return [pick](const eng::Node* level) { return pick(*dynamic_cast<const Level*>(level)); };
}

// Expected world position; `model` is the level's model sprite, for the points on it.
eng::Vec2 expected(const Placement& p, float anchorK, const eng::Node* model) {
    switch (p.rule) {
    case Rule::Layer:
        // The face spa's model at (396, 504) is expected at (556.875, 945).
        return {p.x * kSx, p.y * kSy};
    case Rule::Anchored:
        // Distances from the model keep its scale. Eye target 1 of the face spa, at 539 with K =
        // 504, gives 757.97 + 236.25 = 994.22, which is 35 * 1.40625 above the model's 945.
        return {p.x * kSx, p.y * kMs + (kSy - kMs) * anchorK};
    default: {
        const eng::Size size = model->getContentSize();
        // The model's world position is taken as its centre, so half the content size is
        // subtracted first; a point in the middle of the picture lands on that position itself.
        return world(model) + eng::Vec2{(p.x - size.width / 2) * kMs, (p.y - size.height / 2) * kMs};
    }
    }
}

using Face = const FaceSpa&;
using Hair = const HairSpa&;

// The table is built on the first call and returned by reference after that. The clock and the
// towel have x beyond the 768 units of the design width, so they are expected off the right edge.
// The closed eyes share the model's point under another rule, and both give the same place because
// K is the model's height.
const std::vector<Placement>& faceSpaPlacements() {
    static const std::vector<Placement> rows = {
        {"model", Rule::Layer, 396, 504, on<FaceSpa>([](Face l) -> eng::Node* { return l.model(); })},
        {"soap applier", Rule::Layer, 266, 200, on<FaceSpa>([](Face l) -> eng::Node* { return l.tool(1); })},
        {"first shower", Rule::Layer, 594, 269, on<FaceSpa>([](Face l) -> eng::Node* { return l.tool(2); })},
        {"orange slice 2", Rule::Layer, 462, 215,
         on<FaceSpa>([](Face l) -> eng::Node* { return l.tool(14); })},
        {"soap tray", Rule::Layer, 153, 256, on<FaceSpa>([](Face l) -> eng::Node* { return l.tray(1); })},
        {"clock", Rule::Layer, 1449, 713, on<FaceSpa>([](Face l) -> eng::Node* { return l.clock(); })},
        {"face box", Rule::Layer, 397, 573, on<FaceSpa>([](Face l) -> eng::Node* { return l.faceBox(); })},
        {"Next panel", Rule::Layer, 715, 200,
         on<FaceSpa>([](Face l) -> eng::Node* { return l.nextPanel(); })},
        {"towel", Rule::Layer, 1470, 635, on<FaceSpa>([](Face l) -> eng::Node* { return l.towel(); })},
        {"closed eyes", Rule::Anchored, 396, 504,
         on<FaceSpa>([](Face l) -> eng::Node* { return l.closeEye(); })},
        {"eye target 1", Rule::Anchored, 286, 539,
         on<FaceSpa>([](Face l) -> eng::Node* { return l.eyeTarget(1); })},
        {"eye target 2", Rule::Anchored, 501, 539,
         on<FaceSpa>([](Face l) -> eng::Node* { return l.eyeTarget(2); })},
        {"nose drop box", Rule::Anchored, 393, 496,
         on<FaceSpa>([](Face l) -> eng::Node* { return l.noseDropBox(); })},
        {"brow detector 1", Rule::Anchored, 349, 635,
         on<FaceSpa>([](Face l) -> eng::Node* { return l.browDetector(1); })},
        {"acne detector 7 of row 2", Rule::Anchored, 401, 397,
         on<FaceSpa>([](Face l) -> eng::Node* { return l.acneDetector(2, 7); })},
        {"drop 10", Rule::Anchored, 428, 474, on<FaceSpa>([](Face l) -> eng::Node* { return l.drop(10); })},
        {"nose marker", Rule::OnModel, 376, 525,
         on<FaceSpa>([](Face l) -> eng::Node* { return l.noseMarker(); })},
        {"brow hair 6", Rule::OnModel, 419, 638,
         on<FaceSpa>([](Face l) -> eng::Node* { return l.browHair(6); })},
        {"pimple marker 3", Rule::OnModel, 250, 522,
         on<FaceSpa>([](Face l) -> eng::Node* { return l.pimpleMarker(3); })},
        {"left pad marker", Rule::OnModel, 372, 548,
         on<FaceSpa>([](Face l) -> eng::Node* { return l.padMarker(1); })},
    };
    return rows;
}

// The hair spa's model stands at height 478, which is its K. The drop target and the rinse target
// share one point: 560 gives 787.5 + 224.06 = 1011.56.
const std::vector<Placement>& hairSpaPlacements() {
    static const std::vector<Placement> rows = {
        {"model", Rule::Layer, 392, 478, on<HairSpa>([](Hair l) -> eng::Node* { return l.model(); })},
        {"magnifier", Rule::Layer, 384, 105, on<HairSpa>([](Hair l) -> eng::Node* { return l.tool(1); })},
        {"first shower", Rule::Layer, 592, 160, on<HairSpa>([](Hair l) -> eng::Node* { return l.tool(3); })},
        {"dryer", Rule::Layer, 545, 150, on<HairSpa>([](Hair l) -> eng::Node* { return l.tool(7); })},
        {"tip box", Rule::Layer, 502, 394, on<HairSpa>([](Hair l) -> eng::Node* { return l.tipBox(); })},
        {"towel", Rule::Layer, 1470, 635, on<HairSpa>([](Hair l) -> eng::Node* { return l.towel(); })},
        {"Next panel", Rule::Layer, 715, 100,
         on<HairSpa>([](Hair l) -> eng::Node* { return l.nextPanel(); })},
        {"dryer target", Rule::Anchored, 370, 620,
         on<HairSpa>([](Hair l) -> eng::Node* { return l.dryerTarget(); })},
        {"drop target", Rule::Anchored, 384, 560,
         on<HairSpa>([](Hair l) -> eng::Node* { return l.dropTarget(); })},
        {"rinse target", Rule::Anchored, 384, 560,
         on<HairSpa>([](Hair l) -> eng::Node* { return l.rinseTarget(); })},
        {"drop 1", Rule::Anchored, 282, 808, on<HairSpa>([](Hair l) -> eng::Node* { return l.drop(1); })},
        {"drop 10", Rule::Anchored, 424, 448, on<HairSpa>([](Hair l) -> eng::Node* { return l.drop(10); })},
        {"leaf 1", Rule::OnModel, 228, 806, on<HairSpa>([](Hair l) -> eng::Node* { return l.leaf(1); })},
        {"leaf 5", Rule::OnModel, 226, 432, on<HairSpa>([](Hair l) -> eng::Node* { return l.leaf(5); })},
    };
    return rows;
}

// What the test needs to know of one spa; a further spa would be one more value of this type.
struct Spa {
    const char* name;
    // The design height at which the layer rule and the anchored rule agree: there y * minscale +
    // (scaleY - minscale) * K is simply K * scaleY.
    float anchorK;
    std::function<eng::Scene*()> scene;
    std::function<const eng::Node*(const eng::Node*)> model;
    // A function and not the table itself, so the rows are built when the test runs and not when
    // it is registered.
    const std::vector<Placement>& (*rows)();
};

// GoogleTest finds this by argument lookup and prints the name; without it a failing parameter
// would be shown as raw bytes.
void PrintTo(const Spa& spa, std::ostream* out) {
    *out << spa.name;
}

class SpaPlacement : public testing::TestWithParam<Spa> {};

// Builds the scene but does not hand it to the director, then compares each row's sprite with the
// computed place.
TEST_P(SpaPlacement, SpritesStandWhereTheirRuleSaysOnATallScreen) {
    // The game must be up before the scene is made, and its size is the one the constants above
    // were worked out for.
    HeadlessGame game(1080, 1920);
    ASSERT_TRUE(game.ready()) << game.error();
    eng::Scene* scene = GetParam().scene();
    // Asserted because the level is taken as the front child on the next line.
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    const eng::Node* level = scene->getChildren().front();
    // As created: the drops and the hints move once frames run.
    const eng::Node* model = GetParam().model(level);
    for (const Placement& p : GetParam().rows()) {
        const eng::Vec2 want = expected(p, GetParam().anchorK, model);
        const eng::Vec2 got = world(p.node(level));
        // The tolerance covers float rounding; a wrong rule or parent normally misses by far more.
        // The x and y checks are separate, so a failure tells which one is off.
        EXPECT_NEAR(got.x, want.x, 0.01f) << p.what;
        EXPECT_NEAR(got.y, want.y, 0.01f) << p.what;
    }
}

// The spa's name becomes the test's suffix, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Spas, SpaPlacement,
    testing::Values(Spa{"FaceSpa", 504, FaceSpa::scene,
                        on<FaceSpa>([](Face l) -> eng::Node* { return l.model(); }), faceSpaPlacements},
                    Spa{"HairSpa", 478, HairSpa::scene,
                        on<HairSpa>([](Hair l) -> eng::Node* { return l.model(); }), hairSpaPlacements}),
    [](const testing::TestParamInfo<Spa>& info) { return std::string(info.param.name); });

} // namespace
