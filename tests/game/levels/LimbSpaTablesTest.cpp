// The hand and leg spas' tables: counts, no point twice, every bubble and checkpoint on its own limb's
// stretch of the model; the scene built from them at two screen sizes (anchor points, nail pictures,
// mirrored limb 2, the leg's differences); the tray clear of the Next panel and the towel.
#include <functional>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "game/levels/common/NumberedFile.h"
#include "game/levels/spa/HandSpa.h"
#include "game/levels/spa/LegSpa.h"
#include "game/levels/spa/LimbSpaTables.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TrayLayoutTest.h"

namespace {

using namespace limb_spa;
using veil_test::HeadlessGame;

struct Range {
    // Both ends count, and numbering starts at 1.
    int first, last;      // table numbers
    float x0, x1, y0, y1; // design box they lie in, edges included
};

struct TableCase {
    const char* name;
    // A reference to the real table, so the checks read the game's own data and not a copy.
    const Level& level;
    int bubbles;
    Range bubbleLimbs[2];
    Range checkpointLimbs[2];
};

// The limbs split each table in halves: 160 bubbles into 1..80 and 81..160, 180 into 1..90 and
// 91..180, 70 checkpoints into two times 35. The x ranges of the two limbs never overlap, so a
// point filed under the wrong limb breaks a box. Changing a table's outermost point means changing
// its box here.
const TableCase kCases[] = {
    {"hand",
     kHand,
     160,
     {{1, 80, 104, 351, 378, 1002}, {81, 160, 436, 680, 362, 1004}},
     {{1, 35, 169, 316, 604, 738}, {36, 70, 473, 620, 604, 741}}},
    {"leg",
     kLeg,
     180,
     {{1, 90, 114, 337, 397, 1002}, {91, 180, 442, 666, 400, 995}},
     {{1, 35, 154, 310, 548, 676}, {36, 70, 478, 632, 540, 676}}},
};

// Each limb's points lie in its box, and each box's edges are reached by a point of the limb.
void expectRange(const DesignPoint* table, const Range& r, const char* what) {
    // Starting values beyond any design point, so the first point replaces all four.
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (int i = r.first; i <= r.last; ++i) {
        x0 = std::min(x0, table[i].x);
        x1 = std::max(x1, table[i].x);
        y0 = std::min(y0, table[i].y);
        y1 = std::max(y1, table[i].y);
    }
    // Exact comparison works because the extremes are table values picked out, not computed. The
    // first table number in the message tells which limb failed.
    EXPECT_EQ(x0, r.x0) << what << " " << r.first;
    EXPECT_EQ(x1, r.x1) << what << " " << r.first;
    EXPECT_EQ(y0, r.y0) << what << " " << r.first;
    EXPECT_EQ(y1, r.y1) << what << " " << r.first;
}

// Slot 0 is left out. The result equals `count` only if no pair of coordinates repeats; two points
// differing in one coordinate are distinct.
int distinct(const DesignPoint* table, int count) {
    std::set<std::pair<float, float>> seen;
    for (int i = 1; i <= count; ++i)
        seen.insert({table[i].x, table[i].y});
    return int(seen.size());
}

TEST(LimbSpaTables, CountsRangesAndNoPointTwice) {
    for (const TableCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.level.bubbleCount, c.bubbles);
        EXPECT_EQ(distinct(c.level.bubbles, c.bubbles), c.bubbles);
        EXPECT_EQ(distinct(c.level.checkpoints, kCheckpointCount), kCheckpointCount);
        for (const Range& r : c.bubbleLimbs)
            expectRange(c.level.bubbles, r, "bubbles");
        for (const Range& r : c.checkpointLimbs)
            expectRange(c.level.checkpoints, r, "checkpoints");
        EXPECT_EQ(distinct(c.level.drops, kDropCount), kDropCount);
    }
}

struct SceneCase {
    const char* name;
    // Hand and leg differ only in this factory, so one fixture serves both.
    eng::Scene* (*scene)();
    int width, height;
};

class LimbSpaScene : public testing::TestWithParam<SceneCase> {
protected:
    // No time is let pass after the scene starts, so the tests see the level as it was created.
    void SetUp() override {
        game = std::make_unique<HeadlessGame>(GetParam().width, GetParam().height, 5);
        ASSERT_TRUE(game->ready()) << game->error();
        eng::Scene* scene = GetParam().scene();
        eng::Director::getInstance()->runWithScene(scene);
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        // Checked, unlike a static_cast: a scene whose child is not a LimbSpa stops here with a
        // null pointer instead of failing later.
        level = dynamic_cast<LimbSpa*>(scene->getChildren().front());
        ASSERT_NE(level, nullptr);
    }
    void TearDown() override { game.reset(); }

    static std::string picture(const eng::Sprite* s) { return s->getTexture()->getPath(); }
    // Texture paths may carry folders in front of the file name, so only the tail is compared. The
    // length test comes first because size() is unsigned and the subtraction would wrap for a
    // short path.
    static bool endsWith(const std::string& s, const std::string& end) {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    }

    std::unique_ptr<HeadlessGame> game;
    LimbSpa* level = nullptr;
};

TEST_P(LimbSpaScene, NailsTakePicturesOneToFiveAndLimbTwoIsMirrored) {
    const Level& t = level->table();
    // Compared by address: the level is the hand only if it uses the very kHand object.
    const bool hand = &t == &kHand;
    for (int i = 1; i <= kNailCount; ++i) {
        SCOPED_TRACE(i);
        // The second limb starts the pictures over: with five nails per limb, nail 7 takes picture
        // 2.
        const int n = i <= kNailsPerLimb ? i : i - kNailsPerLimb;
        EXPECT_TRUE(endsWith(picture(level->nail(i)), numberedFile(t.nailPattern, n)))
            << picture(level->nail(i));
        EXPECT_TRUE(endsWith(picture(level->nailTip(i)), numberedFile(t.tipPattern, n)));
        EXPECT_TRUE(endsWith(picture(level->dirtyNail(i)), numberedFile(t.dirtyNailPattern, n)));
        // The dirty fingers exist on the hand only; for the leg the accessor gives null.
        EXPECT_EQ(level->dirtyFinger(i) != nullptr, hand);
        const bool mirrored = i > kNailsPerLimb;
        EXPECT_EQ(level->nail(i)->getParent(), level->limb(mirrored ? 2 : 1));
        // Each layer's own flag is read, since a flipped limb alone does not show that the sprites
        // on it are flipped.
        for (const eng::Sprite* layer :
             {level->nail(i), level->nailTip(i), level->dirtyNail(i), level->nailMarker(i)})
            EXPECT_EQ(layer->isFlippedX(), mirrored);
        EXPECT_FALSE(level->nailMarker(i)->isVisible());
    }
    EXPECT_FALSE(level->limb(1)->isFlippedX());
    EXPECT_TRUE(level->limb(2)->isFlippedX());
    for (const eng::Sprite* layer :
         {level->waxLayer(2), level->hitArea(2), level->appliedStrip(2), level->stripHint(2),
          level->oilLayer(2), level->hairLayer(2), level->dirtLayer(2), level->smallDirtLayer(2)})
        EXPECT_TRUE(layer->isFlippedX());
    EXPECT_EQ(level->bubbleCount(), t.bubbleCount);
    for (int i = 1; i <= t.bubbleCount; ++i) {
        EXPECT_FALSE(level->bubble(i)->isVisible());
        // Hidden and shrunk to nothing: showing a bubble is not enough, it has to be grown too.
        EXPECT_EQ(level->bubble(i)->getScale(), 0);
    }
}

TEST_P(LimbSpaScene, TrayAtCreationOnlyTheSoapAndTheShowerStandAtSize) {
    const float ms = level->levelScale().minscale;
    for (int n = 1; n <= kToolCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(level->tool(n)->getOpacity(), kTools[n].opacity);
        // This relies on the soap and the shower having the lowest tool numbers; every later tool
        // waits at scale 0.
        EXPECT_FLOAT_EQ(level->tool(n)->getScale(), n <= kShower ? ms : 0);
        EXPECT_EQ(level->tool(n)->getPosition(), level->levelScale().onLayer(kTools[n].tray));
    }
    EXPECT_FALSE(level->tool(kWaxStrip)->isVisible());
    for (int n = 1; n <= kPropCount; ++n)
        EXPECT_EQ(level->prop(n)->getScale(), 0);
    EXPECT_EQ(level->prop(kStripBox)->getOpacity(), 150);
    EXPECT_TRUE(level->showerWater()->isVisible());
    EXPECT_FALSE(level->nextPanel()->isVisible());
    // Touch is still off because no frame has been waited for since the creation.
    EXPECT_FALSE(level->isTouchEnabled());
}

// Where the model and the tray land, in screen units, against figures worked out by hand.
struct AnchorCase {
    // Has to match a SceneCase name to the letter, since the test uses it to choose its rows.
    const char* sceneCase;
    const char* what;
    std::function<eng::Vec2(const LimbSpa&)> at;
    eng::Vec2 expected;
};

TEST_P(LimbSpaScene, PointsLandWhereTheScaleRulePutsThem) {
    // At 768 x 1024 the design figures come out unchanged. At 1080 x 1920 the model keeps the
    // width's scale, 1.40625, and is shifted up: bubble 1 at (152, 1002) gives x = 213.75 and y =
    // 1409.0625 + 666 * (1.875 - 1.40625) = 1721.25. The tray follows the height instead: the
    // soap's y is 95 * 1.875 = 178.125.
    const AnchorCase cases[] = {
        {"Hand_768x1024",
         "bubble 1",
         [](const LimbSpa& l) { return l.bubble(1)->getPosition(); },
         {152, 1002}},
        {"Hand_768x1024",
         "checkpoint 36",
         [](const LimbSpa& l) { return l.checkpoint(36)->getPosition(); },
         {512, 741}},
        {"Hand_1080x1920",
         "limb 1",
         [](const LimbSpa& l) { return l.limb(1)->getPosition(); },
         {329.0625f, 1248.75f}},
        {"Hand_1080x1920",
         "bubble 1",
         [](const LimbSpa& l) { return l.bubble(1)->getPosition(); },
         {213.75f, 1721.25f}},
        {"Hand_1080x1920",
         "soap",
         [](const LimbSpa& l) { return l.tool(kSoap)->getPosition(); },
         {253.125f, 178.125f}},
        {"Leg_1080x1920",
         "limb 1",
         [](const LimbSpa& l) { return l.limb(1)->getPosition(); },
         {329.0625f, 1248.75f}},
        {"Leg_768x1024",
         "bubble 180",
         [](const LimbSpa& l) { return l.bubble(180)->getPosition(); },
         {551, 515}},
    };
    for (const AnchorCase& c : cases) {
        // Rows for other scenes are passed over, so each instance checks only its own.
        if (std::string(c.sceneCase) != GetParam().name) continue;
        SCOPED_TRACE(c.what);
        const eng::Vec2 p = c.at(*level);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
    }
}

// The names become part of the test names, which allows letters, digits and underscores only, and
// they are also the keys of the anchor rows.
INSTANTIATE_TEST_SUITE_P(Levels, LimbSpaScene,
                         testing::Values(SceneCase{"Hand_768x1024", &HandSpa::scene, 768, 1024},
                                         SceneCase{"Hand_1080x1920", &HandSpa::scene, 1080, 1920},
                                         SceneCase{"Leg_768x1024", &LegSpa::scene, 768, 1024},
                                         SceneCase{"Leg_1080x1920", &LegSpa::scene, 1080, 1920}),
                         [](const testing::TestParamInfo<SceneCase>& info) { return info.param.name; });

// The tools come in grown to minscale, the strip to 0.8 of it.
class LimbSpaLayout : public veil_test::TrayLayoutTest {};

TEST_P(LimbSpaLayout, ToolBoxesStayClearOfTheNextPanelAndTheTowel) {
    // The strip is recognised by its address in kTools, so the lambda must take its item by
    // reference; a copy would never match and the strip would be measured at 1.0.
    expectToolsClearOfPanelAndTowel(kAnchorK, {715, 85}, {670, 635}, kTools,
                                    [](const TrayItem& t) { return &t == &kTools[kWaxStrip] ? 0.8f : 1.0f; });
}

// One screen with equal scales both ways and one taller, where model and tray drift apart.
INSTANTIATE_TEST_SUITE_P(Screens, LimbSpaLayout,
                         testing::Values(veil_test::LayoutScreen{768, 1024},
                                         veil_test::LayoutScreen{1080, 1920}));

} // namespace
