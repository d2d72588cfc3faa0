// The henna application view as it is made, at a 3:4, a 9:16 and a wide screen: the design layers
// named from the chosen design, what is shown and pickable at the start, the checkpoint table's given
// rows and ranges, and every checkpoint within reach of an on-screen finger with either brush.
#include "game/levels/mehndi_makeup/Mahendi3.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "engine/scene/RenderTexture.h"
#include "game/shell/state/Globals.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/ScreenSize.h"

#include <gtest/gtest.h>

namespace {

using namespace mahendi3;
using veil_test::HeadlessGame;

using Size = veil_test::ScreenSize;

class Mahendi3Scene : public testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        game = std::make_unique<HeadlessGame>(GetParam().width, GetParam().height, 3);
        ASSERT_TRUE(game->ready()) << game->error();
        MahendiNo = 7;
        scene = Mahendi3::scene();
        level = static_cast<Mahendi3*>(scene->getChildren().front());
        // The scene enters in the first frame; its own first frame runs the tool entry.
        eng::Director::getInstance()->runWithScene(scene);
        for (int frame = 0; frame < 2; ++frame)
            eng::Director::getInstance()->mainLoop(1.0f / 60);
    }
    void TearDown() override { game.reset(); }

    std::unique_ptr<HeadlessGame> game;
    eng::Scene* scene = nullptr;
    Mahendi3* level = nullptr;
};

TEST_P(Mahendi3Scene, StartsWashingWithTheChosenDesignHidden) {
    EXPECT_EQ(SubView, 3);
    auto path = [](const eng::Sprite* s) { return s->getTexture()->getPath(); };
    EXPECT_NE(path(level->wetDesign()).find("ma3_green_7.png"), std::string::npos);
    EXPECT_NE(path(level->firstRed()).find("ma3_red_7.png"), std::string::npos);
    EXPECT_NE(path(level->secondRed()).find("ma3_red_7.png"), std::string::npos);
    for (const eng::Sprite* layer : {level->wetDesign(), level->firstRed(), level->secondRed()}) {
        EXPECT_FALSE(layer->isVisible());
        EXPECT_EQ(layer->getPosition(), level->hand()->getPosition());
    }
    EXPECT_EQ(level->firstRed()->getOpacity(), 100);
    EXPECT_EQ(level->secondRed()->getOpacity(), 255);
    EXPECT_FALSE(level->eraser().canvas()->isVisible());
    EXPECT_FALSE(level->nextPanel()->isVisible());
    for (int i = 1; i <= kDropCount; ++i)
        EXPECT_FALSE(level->drop(i)->isVisible()) << i;

    // The shower is the only pickable tool; the towel waits at 254 on its dimmed stand.
    const float ms = level->levelScale().minscale;
    EXPECT_FLOAT_EQ(level->tool(kShower)->getScale(), ms);
    EXPECT_EQ(level->tool(kShower)->getOpacity(), 255);
    EXPECT_EQ(level->tool(kTowel)->getOpacity(), 254);
    EXPECT_FALSE(level->tool(kTowel)->isVisible());
    EXPECT_FALSE(level->tool(kCone)->isVisible());
    for (int n : {kCone, kLemon, kCotton}) {
        EXPECT_EQ(level->tool(n)->getScale(), 0) << n;
        EXPECT_EQ(level->tool(n)->getBoundingBox().size.width, 0) << n;
    }
    EXPECT_EQ(level->stand(kTowelStand)->getOpacity(), 150);
    EXPECT_FLOAT_EQ(level->stand(kTowelStand)->getScale(), ms);
    for (int n : {kConeStand, kLemonStand, kBowl})
        EXPECT_EQ(level->stand(n)->getScale(), 0) << n;
    EXPECT_EQ(level->cottonStain()->getOpacity(), 0);
    EXPECT_FLOAT_EQ(level->brush()->getRotation(), -90);
    EXPECT_FLOAT_EQ(level->brush()->getScale(), 1.5f * ms);
    EXPECT_TRUE(level->isTouchEnabled()) << "the shower can be picked from the first frame";

    // The design line 622 is the hand's centre at every aspect.
    EXPECT_NEAR(level->levelScale().modelAnchored(0, 622).y, level->hand()->getPosition().y, 1e-3f);
}

TEST_P(Mahendi3Scene, CheckpointTableKeepsItsRowsAndRanges) {
    const struct {
        int k;
        DesignPoint at;
    } rows[] = {{1, {122, 980}},  {2, {153, 976}},   {40, {228, 578}}, {65, {206, 504}},
                {66, {540, 978}}, {109, {602, 602}}, {136, {682, 414}}};
    for (const auto& row : rows) {
        EXPECT_EQ(kCheckpoints[row.k].x, row.at.x) << row.k;
        EXPECT_EQ(kCheckpoints[row.k].y, row.at.y) << row.k;
    }
    for (int k = 1; k <= kCheckpointCount; ++k) {
        const DesignPoint p = kCheckpoints[k];
        const bool left = k <= 65;
        EXPECT_GE(p.x, left ? 92 : 434) << k;
        EXPECT_LE(p.x, left ? 336 : 682) << k;
        EXPECT_GE(p.y, left ? 312 : 302) << k;
        EXPECT_LE(p.y, left ? 980 : 978) << k;
        EXPECT_EQ(level->eraser().checkpoint(k)->getPosition(), level->levelScale().modelAnchored(p)) << k;
    }
    EXPECT_EQ(level->eraser().checkpointCount(), kCheckpointCount);
}

// The cone's brush (1.5 x minscale, 90 left of and 95 above the finger) and the lemon's and cotton's
// (2.5 x minscale, under the finger) reach every checkpoint from a finger on the screen.
TEST_P(Mahendi3Scene, EveryCheckpointIsReachableByBothBrushes) {
    const LevelScale& s = level->levelScale();
    const float w = float(GetParam().width), h = float(GetParam().height);
    const struct {
        float scale;
        DesignPoint offset;
    } brushes[] = {{1.5f, {-90, 95}}, {2.5f, {0, 0}}};
    eng::Sprite* brush = level->brush();
    for (const auto& b : brushes) {
        brush->setScale(b.scale * s.minscale);
        for (int k = 1; k <= kCheckpointCount; ++k) {
            const eng::Sprite* checkpoint = level->eraser().checkpoint(k);
            const eng::Vec2 want = checkpoint->getPosition() - s.offset(b.offset);
            const eng::Vec2 finger{std::clamp(want.x, 0.0f, w), std::clamp(want.y, 0.0f, h)};
            brush->setPosition(finger + s.offset(b.offset));
            EXPECT_TRUE(brush->getBoundingBox().intersectsRect(checkpoint->getBoundingBox()))
                << "checkpoint " << k << " brush " << b.scale;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Mahendi3Scene,
                         testing::Values(Size{768, 1024}, Size{1080, 1920}, Size{1536, 1024}),
                         veil_test::sizeCaseName);

} // namespace
