// The henna application played headless at two screen sizes by a scripted player: from the design
// choice through the washing, the towel and the three painting stages to the control panel's Next into
// makeup; the washing's end rule; the eraser's canvas read back after each Next; progress kept across a
// let-go; the sound paces and the cotton stain; what can be picked or tapped when. A screenshot per
// phase is kept for a person to look at.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/platform/files/MissingAssets.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "game/levels/mehndi_makeup/Mahendi2.h"
#include "game/shell/desktop/DesktopActivity.h"
#include "game/shell/navigation/RunningLayer.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/Mahendi3Robot.h"
#include "tests/support/ScreenSize.h"

namespace {

using namespace mahendi3;
using veil_test::HeadlessGame;
using veil_test::Mahendi3Robot;
using veil_test::ScriptedPlayer;
using veil_test::worldPosition;

using Screen = veil_test::ScreenSize;
using veil_test::sizeName;

bool shows(const eng::Sprite* sprite, const std::string& picture) {
    return sprite->getTexture()->getPath().find(picture) != std::string::npos;
}

class Mahendi3Play : public veil_test::LevelPlay<> {
protected:
    Mahendi3Play() : LevelPlay("mahendi3", 2026) {}
    void SetUp() override {
        startPlay();
        // The sound log carries the game time.
        eng::AudioEngine::end();
        veil_test::recordAudioWithGameTime();
        DesktopActivity::Options options;
        options.initGameAtStart = false;
        activity = DesktopActivity::install(options);
    }
    void TearDown() override {
        robot.reset();
        DesktopActivity::uninstall();
        endPlay();
        eng::AudioEngine::setFactory({});
    }

    // The view as view 2 leaves for it: level 5, view 3, after the 1.5 s fade.
    void enter(int design = 1) {
        MahendiNo = design;
        eng::Director::getInstance()->runWithScene(eng::Scene::create());
        player->frames(1);
        ScreenManager::onMahendi3();
        player->frames(1);
        attach();
        player->wait(1.6);
        ASSERT_TRUE(level->isTouchEnabled());
    }
    void attach() {
        level = dynamic_cast<Mahendi3*>(runningTopLayer());
        ASSERT_NE(level, nullptr);
        robot = std::make_unique<Mahendi3Robot>(*level, *player, float(GetParam().width),
                                                float(GetParam().height));
    }

    int opacity(int tool) const { return level->tool(tool)->getOpacity(); }
    int doneCheckpoints() const {
        int n = 0;
        for (int k = 1; k <= kCheckpointCount; ++k)
            n += level->eraser().checkpoint(k)->getTag() == Eraser::kDoneTag;
        return n;
    }
    bool anyPickable() const {
        for (int n = 1; n <= kToolCount; ++n)
            if (opacity(n) == 255 && level->tool(n)->getScale() > 0) return true;
        return false;
    }
    // The real Next panel's tap, without playing what comes before it.
    void skipToStage(int stage) {
        while (level->stage() < stage) {
            level->nextPanel()->setVisible(true);
            robot->tapNextPanel();
            player->wait(0.45);
        }
    }
    eng::Image canvas() {
        eng::Image image;
        EXPECT_TRUE(level->eraser().canvas()->readImage(image));
        return image;
    }

    DesktopActivity* activity = nullptr;
    std::unique_ptr<Mahendi3Robot> robot;
    Mahendi3* level = nullptr;
};

TEST_P(Mahendi3Play, FromTheDesignChoiceThroughEveryStageIntoMakeup) {
    eng::MissingAssets missing(*eng::FileUtils::getInstance());
    const float sx = float(GetParam().width) / 768, sy = float(GetParam().height) / 1024;
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    player->frames(1);
    ScreenManager::onMahendi2();
    player->wait(1.6 + 0.35);
    auto* choice = dynamic_cast<Mahendi2*>(runningTopLayer());
    ASSERT_NE(choice, nullptr);
    shot("0_designs");

    // Scroll the list to its end and tap a design of the lowest row.
    for (int drag = 0; drag < 2; ++drag) {
        player->press({384 * sx, 100 * sy});
        player->dragTo({384 * sx, 900 * sy}, 1600 * sy);
        player->dragTo({384 * sx, 920 * sy}, 100 * sy);
        player->release();
        player->wait(1.0);
    }
    player->wait(1.0);
    const eng::Vec2 design = worldPosition(choice->designButton(11));
    ASSERT_GT(design.y, 0);
    ASSERT_LT(design.y, 900 * sy);
    shot("1_scrolled");
    player->tap(design);
    EXPECT_EQ(MahendiNo, 11);
    player->wait(1.5 + 1.6);
    attach();
    EXPECT_EQ(SubView, 3);
    EXPECT_TRUE(shows(level->wetDesign(), "ma3_green_11.png"));
    EXPECT_TRUE(shows(level->firstRed(), "ma3_red_11.png"));
    EXPECT_TRUE(shows(level->secondRed(), "ma3_red_11.png"));
    ASSERT_TRUE(level->isTouchEnabled());
    EXPECT_FALSE(level->eraser().canvas()->isVisible());
    shot("2_start");

    ASSERT_TRUE(robot->wash());
    EXPECT_TRUE(level->dropsStarted());
    EXPECT_EQ(opacity(kShower), 254);
    EXPECT_TRUE(shows(level->tool(kShower), "shower_2.png"));
    EXPECT_EQ(opacity(kTowel), 255);
    EXPECT_EQ(level->stand(kTowelStand)->getOpacity(), 255);
    EXPECT_FALSE(level->isTouchEnabled());
    const int sparkles = HeadlessGame::count("particle.mp3");
    player->wait(0.6);
    EXPECT_TRUE(level->isTouchEnabled());
    EXPECT_EQ(HeadlessGame::count("particle.mp3"), sparkles + 1);
    EXPECT_FALSE(level->shower().particles()->isVisible());
    shot("3_washed");

    ASSERT_TRUE(robot->towel());
    EXPECT_EQ(level->wipeCounter(), kWipesToDry);
    // The towel's sound starts at most once per 0.44 s.
    std::vector<double> wipes;
    for (const auto& call : HeadlessGame::audio().calls())
        if (call.op == "playEffect" && call.file == "towel_use.mp3") wipes.push_back(call.time);
    ASSERT_GE(wipes.size(), 1u);
    for (std::size_t i = 1; i < wipes.size(); ++i)
        EXPECT_GE(wipes[i] - wipes[i - 1], 0.44 - 1e-3) << i;
    EXPECT_EQ(opacity(kTowel), 254);
    player->wait(0.6);
    EXPECT_TRUE(level->nextPanel()->isVisible());
    EXPECT_FALSE(level->towel()->isVisible());
    EXPECT_TRUE(level->stand(kTowelStand)->isVisible());
    EXPECT_FALSE(anyPickable());
    shot("4_dried");

    eng::Sprite* const revealed[] = {nullptr, level->wetDesign(), level->firstRed(), level->secondRed()};
    for (int stage = 1; stage <= kLastStage; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        robot->tapNextPanel();
        player->wait(0.35);
        ASSERT_EQ(level->stage(), stage);
        EXPECT_TRUE(revealed[stage]->isVisible());
        if (stage > 1) {
            EXPECT_FALSE(revealed[stage - 1]->isVisible());
        }
        EXPECT_FLOAT_EQ(level->brush()->getScale(),
                        (stage == 1 ? 1.5f : 2.5f) * level->levelScale().minscale);
        ASSERT_TRUE(robot->paint());
        EXPECT_EQ(level->stepCount(), kCheckpointCount);
        EXPECT_EQ(doneCheckpoints(), kCheckpointCount);
        EXPECT_EQ(opacity(kStages[stage].tool), 254);
        EXPECT_EQ(level->brush()->getPosition(), eng::Vec2(100000, 100000));
        player->wait(0.6);
        EXPECT_TRUE(level->isTouchEnabled());
        EXPECT_EQ(level->nextPanel()->isVisible(), stage < kLastStage);
        EXPECT_EQ(Setting->nextButton()->isVisible(), stage == kLastStage);
        EXPECT_FALSE(anyPickable());
        shot(std::to_string(4 + stage) + "_stage" + std::to_string(stage));
    }
    EXPECT_FALSE(level->tool(kCone)->isVisible());
    EXPECT_TRUE(level->stand(kConeStand)->isVisible());
    EXPECT_EQ(level->cottonStain()->getOpacity(), 255);

    // The panel's Next leads on to makeup without an interstitial.
    activity->clearCalls();
    player->tap(worldPosition(Setting->nextButton()));
    player->wait(2.0);
    EXPECT_EQ(nodeClassName(runningTopLayer()), "Makeup");
    EXPECT_EQ(LevelNumber, 6);
    for (const std::string& call : activity->callNames())
        EXPECT_NE(call, "loadAdmob");
    EXPECT_TRUE(missing.names().empty()) << missing.names().front();
}

// 300 moves over the right hand, away from the washing target, then the target: the washing ends on
// that move.
TEST_P(Mahendi3Play, WashingEndsOnTheFirstMoveOverTheTargetAfter300Moves) {
    enter();
    const eng::Vec2 rightHand =
        robot->sprayOn(level->hand()) + eng::Vec2{170 * level->levelScale().scaleX, 0};
    robot->take(kShower);
    EXPECT_TRUE(level->shower().particles()->isVisible());
    EXPECT_EQ(HeadlessGame::count("shower.mp3"), 1);
    player->dragTo(rightHand, robot->speed());
    robot->circleAt(
        rightHand, [] { return false; }, 320 / 60.0);
    EXPECT_GE(level->stepCount(), 300);
    EXPECT_FALSE(level->dropsStarted());
    EXPECT_EQ(level->heldFlag(), 1);
    EXPECT_EQ(opacity(kTowel), 254);
    for (int i = 1; i <= kDropCount; ++i)
        EXPECT_FALSE(level->drop(i)->isVisible()) << i;

    player->move(robot->sprayOn(level->eraser().checkpoint(kShowerTarget)));
    EXPECT_TRUE(level->dropsStarted());
    for (int i = 1; i <= kDropCount; ++i)
        EXPECT_TRUE(level->drop(i)->isVisible()) << i;
    EXPECT_EQ(level->heldFlag(), 0);
    EXPECT_EQ(opacity(kShower), 254);
    EXPECT_EQ(opacity(kTowel), 255);
    player->release();
}

// Letting the shower go stops its loop at once; the spray goes when the shower is home. The towel
// cannot be picked before the washing is done, nor a painting tool before its stage.
TEST_P(Mahendi3Play, ToolsArePickableOnlyInTheirStep) {
    enter();
    const eng::Vec2 showerHome = level->tool(kShower)->getPosition();
    for (int n : {kTowel, kCone, kLemon, kCotton}) {
        robot->take(n);
        EXPECT_EQ(level->heldFlag(), 0) << n;
        player->release();
    }
    EXPECT_TRUE(level->stand(kTowelStand)->isVisible());
    EXPECT_EQ(HeadlessGame::count("button.mp3"), 0);

    robot->take(kShower);
    player->dragTo(robot->sprayOn(level->hand()), robot->speed());
    const int stops = HeadlessGame::stopAllCount();
    player->release();
    EXPECT_GT(HeadlessGame::stopAllCount(), stops);
    EXPECT_TRUE(level->shower().particles()->isVisible());
    EXPECT_FALSE(level->isTouchEnabled());
    player->wait(0.55);
    EXPECT_FALSE(level->shower().particles()->isVisible());
    EXPECT_EQ(level->tool(kShower)->getPosition(), showerHome);
    player->wait(0.1);
    EXPECT_TRUE(level->isTouchEnabled());
    const int moves = level->stepCount();
    EXPECT_GT(moves, 0);

    // The count goes on where it stopped.
    ASSERT_TRUE(robot->wash());
    player->wait(0.6);
    robot->take(kShower);
    EXPECT_EQ(level->heldFlag(), 0) << "the shower is used up";
    player->release();

    // The towel let go early goes home, hides on its stand and keeps its count.
    const eng::Vec2 towelHome = level->towel()->getPosition();
    EXPECT_TRUE(robot->towel(3));
    const int wiped = level->wipeCounter();
    EXPECT_GE(wiped, 3);
    EXPECT_LT(wiped, kWipesToDry);
    EXPECT_FALSE(level->stand(kTowelStand)->isVisible());
    player->wait(0.65);
    EXPECT_EQ(level->towel()->getPosition(), towelHome);
    EXPECT_FALSE(level->towel()->isVisible());
    EXPECT_TRUE(level->stand(kTowelStand)->isVisible());
    EXPECT_EQ(level->wipeCounter(), wiped);
    ASSERT_TRUE(robot->towel());
    player->wait(0.6);
    EXPECT_TRUE(level->nextPanel()->isVisible());

    // In each painting stage only its own tool can be picked.
    for (int stage = 1; stage <= kLastStage; ++stage) {
        skipToStage(stage);
        // A tool's place may lie in the stage tool's box: whatever a touch picks is the stage's tool.
        for (int n = 1; n <= kToolCount; ++n) {
            robot->take(n);
            if (n == kStages[stage].tool) {
                EXPECT_EQ(level->heldFlag(), 1) << "stage " << stage;
            }
            if (level->heldFlag() == 1) {
                EXPECT_EQ(level->heldToolNumber(), kStages[stage].tool) << "stage " << stage << " tool " << n;
            }
            player->release();
            player->wait(0.7);
        }
    }
}

// The Next panel answers only while it shows and is still: a tap on its place before the washing is
// done, or again while it pulses after a tap, brings in no stage.
TEST_P(Mahendi3Play, TheNextPanelTakesOneTapOnlyWhileItShows) {
    enter();
    robot->tapNextPanel();
    EXPECT_EQ(level->stage(), 0) << "hidden before the washing is done";
    EXPECT_EQ(HeadlessGame::count("button.mp3"), 0);

    ASSERT_TRUE(robot->wash());
    player->wait(0.6);
    ASSERT_TRUE(robot->towel());
    player->wait(0.6);
    ASSERT_TRUE(level->nextPanel()->isVisible());
    robot->tapNextPanel();
    EXPECT_EQ(level->stage(), 1);
    EXPECT_FALSE(level->nextPanel()->isVisible());
    robot->tapNextPanel();
    player->wait(0.5);
    robot->tapNextPanel();
    EXPECT_EQ(level->stage(), 1) << "the panel stays hidden until the cone's stage is done";
    EXPECT_EQ(level->tool(kCone)->getOpacity(), 255);
    EXPECT_EQ(level->tool(kLemon)->getScale(), 0);
}

// While the control panel shows a pop-up list nothing is picked, but a tool already held follows.
TEST_P(Mahendi3Play, AnOpenPopupListBlocksPicksButNotAHeldTool) {
    enter();
    robot->take(kShower);
    ASSERT_EQ(level->heldFlag(), 1);
    auto* list = eng::Node::create();
    Setting->addChild(list, 101, 1001);
    const eng::Vec2 at = robot->sprayOn(level->hand());
    player->dragTo(at, robot->speed());
    EXPECT_EQ(level->tool(kShower)->getPosition(), at);
    EXPECT_GT(level->stepCount(), 0);
    player->release();
    player->wait(0.7);
    robot->take(kShower);
    EXPECT_EQ(level->heldFlag(), 0);
    player->release();
    Setting->removeChild(list);
    robot->take(kShower);
    EXPECT_EQ(level->heldFlag(), 1);
    player->release();
}

// The canvas read back: after each Next it holds the look before that stage (the bare hand, then the
// wet design, then the faint red), and it is fully transparent once all 136 are painted.
TEST_P(Mahendi3Play, TheCanvasHoldsThePreviousLookAfterEachNext) {
    enter(6);
    const std::string assets = HeadlessGame::assetsFolder() + "/";
    eng::Image hand, wet, red;
    ASSERT_TRUE(hand.initWithFile(assets + "ma3_hand.png"));
    ASSERT_TRUE(wet.initWithFile(assets + "ma3_green_6.png"));
    ASSERT_TRUE(red.initWithFile(assets + "ma3_red_6.png"));
    // A picture pixel inside the design, with opaque neighbours in all three pictures, so that the
    // scaled drawing shows its colour unblended.
    auto solid = [&](int x, int y) {
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                for (const eng::Image* picture : {&hand, &wet, &red})
                    if (picture->pixelAt(x + dx, y + dy)[3] != 255) return false;
        const std::uint8_t* h = hand.pixelAt(x, y);
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                for (int c = 0; c < 3; ++c)
                    if (std::abs(int(hand.pixelAt(x + dx, y + dy)[c]) - int(h[c])) > 2 ||
                        std::abs(int(wet.pixelAt(x + dx, y + dy)[c]) - int(wet.pixelAt(x, y)[c])) > 2)
                        return false;
        return true;
    };
    int px = -1, py = -1;
    for (int y = 10; y < hand.getHeight() - 10 && px < 0; y += 3)
        for (int x = 10; x < hand.getWidth() - 10 && px < 0; x += 3)
            if (solid(x, y)) px = x, py = y;
    ASSERT_GE(px, 0) << "no solid design pixel";

    // Where that pixel lies on the screen, and in the canvas (top row first).
    const float ms = level->levelScale().minscale;
    const eng::Vec2 centre = level->hand()->getPosition();
    const int cx = int(centre.x + (float(px) + 0.5f - float(hand.getWidth()) / 2) * ms);
    const int cy =
        int(float(GetParam().height) - (centre.y + (float(hand.getHeight()) / 2 - float(py) - 0.5f) * ms));
    auto canvasAt = [&] {
        const eng::Image image = canvas();
        const std::uint8_t* p = image.pixelAt(cx, cy);
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    auto expectNear = [](const std::array<int, 4>& got, const std::array<int, 3>& want, const char* what) {
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(got[c], want[c], 6) << what << " channel " << c;
        EXPECT_EQ(got[3], 255) << what;
    };
    auto colour = [](const eng::Image& picture, int x, int y) {
        const std::uint8_t* p = picture.pixelAt(x, y);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const std::array<int, 3> skin = colour(hand, px, py), paste = colour(wet, px, py),
                             dye = colour(red, px, py);
    std::array<int, 3> faint;
    for (int c = 0; c < 3; ++c)
        faint[c] = int(std::lround(skin[c] + (dye[c] - skin[c]) * 100.0 / 255.0));

    const std::array<int, 3>* before[] = {nullptr, &skin, &paste, &faint};
    const char* names[] = {"", "bare hand", "wet design", "faint red"};
    for (int stage = 1; stage <= kLastStage; ++stage) {
        skipToStage(stage);
        expectNear(canvasAt(), *before[stage], names[stage]);
        ASSERT_TRUE(robot->paint());
        const eng::Image cleared = canvas();
        int opaque = 0;
        for (std::size_t i = 3; i < cleared.getData().size(); i += 4)
            opaque += cleared.getData()[i] != 0;
        EXPECT_EQ(opaque, 0) << names[stage];
        player->wait(0.6);
    }
}

// A let-go keeps the count and the painted checkpoints, painting them again adds nothing, and each Next
// opens all 136 again. "PAINT.mp3" starts at most once per 2.42 s, and at once again after a let-go.
TEST_P(Mahendi3Play, PaintingProgressAndItsSoundAcrossALetGo) {
    enter();
    skipToStage(1);
    HeadlessGame::audio().clearCalls();
    // The left hand, then let go.
    EXPECT_FALSE(robot->paint(1, 65));
    const int painted = level->stepCount();
    EXPECT_GE(painted, 65);
    EXPECT_LT(painted, kCheckpointCount);
    EXPECT_EQ(doneCheckpoints(), painted);
    std::vector<double> starts;
    for (const auto& call : HeadlessGame::audio().calls())
        if (call.op == "playEffect" && call.file == "PAINT.mp3") starts.push_back(call.time);
    ASSERT_GE(starts.size(), 2u);
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts[i] - starts[i - 1], 2.42 - 1e-3) << i;

    // Over painted checkpoints the sound starts and the count stays; let go at once and take the cone
    // again: well within 2.42 s the sound starts again.
    player->wait(0.65);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(level->isTouchEnabled());
        const int before = HeadlessGame::count("PAINT.mp3");
        robot->take(kCone);
        player->dragTo(robot->fingerFor(1), robot->speed());
        EXPECT_EQ(HeadlessGame::count("PAINT.mp3"), before + 1);
        player->dragTo(robot->fingerFor(20), robot->speed());
        EXPECT_EQ(level->stepCount(), painted);
        EXPECT_EQ(doneCheckpoints(), painted);
        player->release();
        player->wait(0.65);
    }

    // The right hand from where it stopped, then every checkpoint is open again in the next stage.
    ASSERT_TRUE(robot->paint(66));
    EXPECT_EQ(level->stepCount(), kCheckpointCount);
    player->wait(0.6);
    robot->tapNextPanel();
    EXPECT_EQ(level->stage(), 2);
    EXPECT_EQ(level->stepCount(), 0);
    for (int k = 1; k <= kCheckpointCount; ++k)
        EXPECT_EQ(level->eraser().checkpoint(k)->getTag(), Eraser::kOpenTag) << k;
}

// The cotton's stain deepens by 5 on every move of the cotton: full after 51 moves, and it stays there.
TEST_P(Mahendi3Play, TheCottonStainIsFullAfter51Moves) {
    enter();
    skipToStage(3);
    robot->take(kCotton);
    const eng::Vec2 from = player->finger();
    for (int i = 1; i <= 60; ++i) {
        player->move(from + eng::Vec2{float(i % 7), float(i % 5)});
        EXPECT_EQ(level->cottonStain()->getOpacity(), std::min(255, 5 * i)) << i;
    }
    player->release();
}

INSTANTIATE_TEST_SUITE_P(Screens, Mahendi3Play, testing::Values(Screen{768, 1024}, Screen{1080, 1920}),
                         veil_test::sizeCaseName);

} // namespace
