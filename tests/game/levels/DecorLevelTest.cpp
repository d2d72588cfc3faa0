// The mandap and the doli played headless by a scripted player: every category cycles its pictures
// through seven options and leaves the rest of the scene alone, each answers the way its level wants,
// Next shows once, and the start-up timeline with the mandap strip's preview.
#include "game/levels/ceremony/Doli.h"
#include "game/levels/ceremony/Mandap.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/ui/MenuItemImage.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"
#include "game/shell/state/PraiseClips.h"
#include "tests/support/DecorRobot.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/ScreenSize.h"

namespace {

using veil_test::DecorRobot;
using veil_test::HeadlessGame;
using veil_test::particlesOn;
using veil_test::pictureOf;
using veil_test::ScriptedPlayer;

enum class Kind { Mandap, Doli };

// The pattern must hold exactly one %d, and the result is cut at 63 characters. With
// "ma_kund_%d.png" and 3 it gives "ma_kund_3.png", the form in which pictureOf names a picture, so
// the two can be compared directly.
std::string option(const char* pattern, int n) {
    char file[64];
    std::snprintf(file, sizeof file, pattern, n);
    return file;
}

// Accepts whichever clip of the list was played, so the tests do not depend on which one the level
// picks. The comparison is between a std::string and a C string, hence by content and not by
// pointer.
bool isPraise(const std::string& file) {
    return std::find_if(kPraiseClips.begin(), kPraiseClips.end(),
                        [&](const char* clip) { return file == clip; }) != kPraiseClips.end();
}

// One running level with its game, its player and its robot. The order of the members matters:
// game is built first because player takes it, and destruction runs the other way, so the robot
// goes before the level and player it was given, and game goes last.
class DecorWorld {
public:
    // The default size equals the 768 x 1024 design, so both scale factors are 1 unless a test
    // asks for another screen.
    explicit DecorWorld(Kind kind, int width = 768, int height = 1024)
        : game(width, height, 18), player(game) {
        game.drawOnlyForShots();
        // Set before the scene is made, so that whatever reads LevelNumber while the scene is
        // built or entered finds the number of this level.
        LevelNumber = kind == Kind::Mandap ? 8 : 9;
        eng::Scene* scene = kind == Kind::Mandap ? Mandap::scene() : Doli::scene();
        // Relies on the level being the first child of its scene. The pointer does not own the
        // level; it is valid as long as the scene is alive.
        level = dynamic_cast<DecorLevel*>(scene->getChildren().front());
        eng::Director::getInstance()->runWithScene(scene);
        robot = std::make_unique<DecorRobot>(*level, player, float(width));
    }
    double now() const { return eng::Director::getInstance()->getTotalTime(); }
    // Takes an absolute time on the director's clock, not a duration, so frames already spent on
    // taps do not push later checkpoints back. The 1e-6 absorbs rounding in the summed frame
    // times, which could otherwise cost one frame too many. A time already past runs nothing.
    void until(double t) {
        while (now() + 1e-6 < t)
            player.frames(1);
    }
    // Finger down on the button and up again, with no frame after the lift: what the tap did at once.
    void pressAndLift(int tag) {
        // Reveal comes before the position is read, because bringing a button into view can move
        // it.
        robot->reveal(tag);
        const eng::Vec2 at = robot->buttonAt(tag);
        player.press(at);
        // Cleared between press and lift, so the log afterwards holds only what the lift itself
        // caused, not sounds from earlier taps or from the press.
        HeadlessGame::audio().clearCalls();
        game.touchUp(at);
    }
    // The sprites of the level whose picture starts as option 1 of the pattern.
    eng::Sprite* pictureShowing(const std::string& file) const {
        // Pictures are numbered from 1, and the first match wins. The search goes by what is shown
        // at this moment, so a test must find its sprite before tapping and keep the pointer:
        // after one tap the same sprite shows option 2. Returns null when nothing matches.
        for (int n = 1; n <= level->pictureCount(); ++n)
            if (pictureOf(level->picture(n)) == file) return level->picture(n);
        return nullptr;
    }
    int panelBursts() const { return int(particlesOn(Setting).size()); }

    HeadlessGame game;
    ScriptedPlayer player;
    DecorLevel* level = nullptr;
    // Held by pointer because it needs the level, which exists only once the constructor body has
    // built the scene.
    std::unique_ptr<DecorRobot> robot;
};

// Every category of both levels: the pictures it cycles, and whether it answers with a sparkle (on the
// first of them) or with the praise at once.
struct CategoryCase {
    Kind kind;
    int tag;
    // The order counts: the tests expect the sparkle on the first picture and none on the others.
    // All pictures of a category must move to the same option on the same tap.
    std::vector<const char*> patterns;
    bool sparkle;
};

// On the mandap tags 3, 4 and 5 sparkle, and on the doli all four do. The Next test repeats this
// rule in its count of sparkle taps, so a change here has to be made there too.
const CategoryCase kCategoryCases[] = {
    {Kind::Mandap, 1, {"ma_piller_back_%d.png", "ma_piller_front_%d.png"}, false},
    {Kind::Mandap, 2, {"ma_flower_back_%d.png", "ma_flower_front_%d.png"}, false},
    {Kind::Mandap, 3, {"ma_kund_%d.png", "ma_kund_front_%d.png"}, true},
    {Kind::Mandap, 4, {"ma_garland_%d.png"}, true},
    {Kind::Mandap, 5, {"ma_chair_%d.png"}, true},
    {Kind::Mandap, 6, {"ma_pot_back_%d.png", "ma_pot_front_%d.png"}, false},
    {Kind::Doli, 1, {"do_piller_%d.png"}, true},
    {Kind::Doli, 2, {"do_curtain_%d.png"}, true},
    {Kind::Doli, 3, {"do_top_flower_%d.png"}, true},
    {Kind::Doli, 4, {"do_front_flower_%d.png"}, true},
};

std::string caseName(const CategoryCase& c) {
    return std::string(c.kind == Kind::Mandap ? "mandap" : "doli") + " tag " + std::to_string(c.tag);
}

} // namespace

TEST(DecorLevel, EveryCategoryCyclesItsPicturesThroughSevenOptionsAndNothingElse) {
    for (const CategoryCase& c : kCategoryCases) {
        SCOPED_TRACE(caseName(c));
        DecorWorld world(c.kind);
        world.player.wait(1.8); // past the strip's preview
        std::vector<eng::Sprite*> cycled;
        for (const char* pattern : c.patterns) {
            cycled.push_back(world.pictureShowing(option(pattern, 1)));
            // Stops the whole test, not just this category, because the null pointer would be read
            // in the loops below.
            ASSERT_NE(cycled.back(), nullptr) << option(pattern, 1);
        }
        // What every other picture shows; the fire is animated, so it is checked apart.
        std::map<eng::Sprite*, std::string> others;
        // Null when no picture shows this file. The filter below then leaves out only the cycled
        // pictures, and the flicker check is skipped.
        eng::Sprite* fire = world.pictureShowing("ma_fire_1.png");
        for (int n = 1; n <= world.level->pictureCount(); ++n) {
            eng::Sprite* p = world.level->picture(n);
            if (p != fire && std::find(cycled.begin(), cycled.end(), p) == cycled.end())
                others[p] = pictureOf(p);
        }
        // The counter starts at 1, so after k taps it stands at k % 7 + 1: tap 1 gives 2, tap 6
        // gives 7, tap 7 wraps to 1 and tap 8 gives 2 again. Eight taps thus cover the wrap and
        // the first step after it.
        for (int k = 1; k <= 8; ++k) {
            world.robot->tap(c.tag);
            EXPECT_EQ(world.level->optionCounter(c.tag), k % 7 + 1);
            for (std::size_t i = 0; i < cycled.size(); ++i)
                EXPECT_EQ(pictureOf(cycled[i]), option(c.patterns[i], k % 7 + 1)) << "after " << k << " taps";
            for (const auto& [p, file] : others)
                EXPECT_EQ(pictureOf(p), file);
        }
        if (fire) {
            // Exactly one action means that the taps neither stopped the animation nor started a
            // second one on top of it.
            EXPECT_EQ(fire->getNumberOfRunningActions(), 1u);
            const std::string frame = pictureOf(fire);
            // The wait has to reach another frame without being a full round of the animation,
            // which would show the same picture again.
            world.player.wait(0.25);
            EXPECT_NE(pictureOf(fire), frame) << "the fire flickers on";
        }
    }
}

TEST(DecorLevel, ATapAnswersWithPraiseAtOnceOrWithASparkleOnItsPictureNextFrame) {
    for (const CategoryCase& c : kCategoryCases) {
        SCOPED_TRACE(caseName(c));
        DecorWorld world(c.kind);
        world.player.wait(1.8);
        std::vector<eng::Sprite*> cycled;
        for (const char* pattern : c.patterns)
            cycled.push_back(world.pictureShowing(option(pattern, 1)));
        world.pressAndLift(c.tag);
        std::vector<std::string> played = HeadlessGame::effects();
        if (!c.sparkle) {
            ASSERT_EQ(played.size(), 1u);
            EXPECT_TRUE(isPraise(played[0])) << played[0];
        } else {
            // The message is evaluated only when the expectation fails, and then the list is not
            // empty, so front() is valid here.
            EXPECT_TRUE(played.empty()) << played.front();
        }
        for (eng::Sprite* p : cycled)
            EXPECT_TRUE(particlesOn(p).empty());

        world.player.frames(1);
        // The log was not cleared since the lift, so this list includes what was already there. A
        // praise tag must still have its one clip, while a sparkle tag goes from none to two: the
        // particle sound, then the praise.
        played = HeadlessGame::effects();
        if (!c.sparkle) {
            EXPECT_EQ(played.size(), 1u) << "nothing more";
            for (eng::Sprite* p : cycled)
                EXPECT_TRUE(particlesOn(p).empty());
            continue;
        }
        ASSERT_EQ(played.size(), 2u);
        EXPECT_EQ(played[0], "particle.mp3");
        EXPECT_TRUE(isPraise(played[1])) << played[1];
        const auto sparkles = particlesOn(cycled[0]);
        ASSERT_EQ(sparkles.size(), 1u);
        const eng::Size size = cycled[0]->getContentSize();
        // The position is in the picture's own unscaled coordinates, so half the content size is
        // its centre on any screen. For the 210 x 200 pit that is (105, 100).
        EXPECT_EQ(sparkles[0]->getPosition(), eng::Vec2(size.width / 2, size.height / 2));
        EXPECT_FLOAT_EQ(sparkles[0]->getGlobalZOrder(), 1);
        ASSERT_NE(sparkles[0]->getTexture(), nullptr);
        EXPECT_NE(sparkles[0]->getTexture()->getPath().find("particle_sparkle.png"), std::string::npos);
        for (std::size_t i = 1; i < cycled.size(); ++i)
            EXPECT_TRUE(particlesOn(cycled[i]).empty()) << "the sparkle is on the first picture only";

        // Finite: the sparkle leaves its picture when its last particle has died.
        world.player.wait(3.0);
        EXPECT_TRUE(particlesOn(cycled[0]).empty());
    }
}

TEST(DecorLevel, NextShowsOnTheFirstTapOfTheLastUntriedCategoryAndNeverAgain) {
    struct Case {
        Kind kind;
        // Has to contain each category except the last one. The repeats show that categories are
        // counted and not taps: the seven taps of the first case leave triedCount at 5 of 6.
        std::vector<int> before;
        int last;
        bool lastSparkles;
        std::vector<int> after;
    } cases[] = {
        {Kind::Mandap, {1, 1, 2, 3, 3, 4, 5}, 6, false, {6, 1, 3}},
        {Kind::Mandap, {6, 1, 2, 4, 5, 6}, 3, true, {3, 6}},
        {Kind::Doli, {1, 2, 1, 3}, 4, true, {4, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind == Kind::Mandap ? "mandap" : "doli");
        DecorWorld world(c.kind);
        world.player.wait(1.8);
        ASSERT_NE(Setting, nullptr);
        for (int tag : c.before) {
            world.robot->tap(tag);
            EXPECT_FALSE(Setting->nextButton()->isVisible()) << "after tag " << tag;
        }
        EXPECT_EQ(world.panelBursts(), 0);
        EXPECT_EQ(world.level->triedCount(), world.level->categoryCount() - 1);

        // The panel's answer comes in the tap itself, before this tap's own sparkle.
        world.pressAndLift(c.last);
        // Checked before any further frame is run, so Next must appear in the handling of the lift
        // itself.
        EXPECT_TRUE(Setting->nextButton()->isVisible());
        EXPECT_TRUE(Setting->nextButton()->isEnabled());
        EXPECT_EQ(world.panelBursts(), 1);
        // A praise tag praises before the panel answers; a sparkle tag's answer waits for the next frame.
        std::vector<std::string> played = HeadlessGame::effects();
        ASSERT_EQ(played.size(), c.lastSparkles ? 1u : 2u);
        EXPECT_EQ(played.back(), "particle.mp3");
        world.player.frames(1);
        played = HeadlessGame::effects();
        // Counts the one sound by name because praise clips share the log. A sparkling last tap
        // has the panel's sound and then its own, which makes 2; a praising one has only the
        // panel's.
        EXPECT_EQ(std::count(played.begin(), played.end(), "particle.mp3"), c.lastSparkles ? 2 : 1);
        // The count drops back to 0 once the set is complete, so 0 does not mean that nothing has
        // been tapped yet.
        EXPECT_EQ(world.level->triedCount(), 0);

        // Later taps still play, and the panel gains no second burst and no second sound.
        HeadlessGame::audio().clearCalls();
        int sparkleTaps = 0;
        for (int tag : c.after) {
            const int before = world.level->optionCounter(tag);
            world.robot->tap(tag);
            EXPECT_EQ(world.level->optionCounter(tag), before % 7 + 1);
            // At most one and not exactly one, since the panel's burst may have died out during
            // these taps.
            EXPECT_LE(world.panelBursts(), 1);
            // Adds 1 for each tap that should sparkle: {6, 1, 3} on the mandap gives 1, and the
            // three doli taps give 3. The total below fits only if the robot's tap also runs the
            // frame after the lift, where the sparkle starts.
            sparkleTaps += c.kind == Kind::Doli || tag == 3 || tag == 4 || tag == 5;
        }
        EXPECT_EQ(HeadlessGame::count("particle.mp3"), sparkleTaps);
        EXPECT_TRUE(world.level->isTouchEnabled()) << "the level stays playable";
    }
}

class DecorTimeline : public testing::TestWithParam<veil_test::ScreenSize> {};

TEST_P(DecorTimeline, TouchComesOnAfterAThirdOfASecondWhileTheStripShowsItsEnd) {
    const int width = GetParam().width, height = GetParam().height;
    const float sx = float(width) / 768;
    DecorWorld world(Kind::Mandap, width, height);
    auto* mandap = dynamic_cast<Mandap*>(world.level);
    ASSERT_NE(mandap, nullptr);
    eng::ui::ScrollView* strip = mandap->strip();
    // Reads the position afresh on each call. It is 0 at the start of the strip and negative when
    // scrolled: the content is 1000 wide in a view of 768, so the far end is at -232, or -326.25
    // on the 1080 wide screen.
    auto stripX = [&] { return strip->getInnerContainerPosition().x; };
    EXPECT_EQ(strip->getContentSize(), eng::Size(768 * sx, 160 * float(height) / 1024));
    EXPECT_EQ(strip->getInnerContainerSize(), eng::Size(1000 * sx, 160 * float(height) / 1024));

    world.until(0.2);
    EXPECT_FALSE(world.level->isTouchEnabled());
    world.player.tap(world.robot->buttonAt(1));
    EXPECT_EQ(world.level->optionCounter(1), 1) << "ignored at 0.2 s";
    EXPECT_TRUE(HeadlessGame::effects().empty());

    // Two frames' grace: each sequence of the entry chain starts on the frame after it was run.
    world.until(0.35 + 2.0 / 60);
    world.player.tap(world.robot->buttonAt(1));
    EXPECT_EQ(world.level->optionCounter(1), 2) << "taken at 0.35 s";

    world.until(0.45);
    EXPECT_EQ(stripX(), 0);
    world.until(1.5);
    // The tolerance is wide here because the strip need not stand exactly at its end on this
    // frame. The resting positions further down are held to half a pixel.
    EXPECT_NEAR(stripX(), -232 * sx, 8 * sx);
    world.until(1.7 + 2.0 / 60);
    EXPECT_NEAR(stripX(), 0, 0.5f);
    EXPECT_FALSE(strip->isAutoScrolling());

    // Beyond the right edge until the strip is dragged.
    world.player.tap(world.robot->buttonAt(6));
    EXPECT_EQ(world.level->optionCounter(6), 1);
    EXPECT_FALSE(world.robot->onScreen(6));
    world.robot->dragStrip(true);
    EXPECT_NEAR(stripX(), -232 * sx, 0.5f);
    EXPECT_EQ(world.level->optionCounter(5), 1) << "the drag began on button 5 and is no click";
    // Button 6 is centred at 835 in a view of 768, so it starts out of sight. With the strip at
    // -232 it comes to 603.
    ASSERT_TRUE(world.robot->onScreen(6));
    world.player.tap(world.robot->buttonAt(6));
    EXPECT_EQ(world.level->optionCounter(6), 2);

    // A pop-up closing switches everything on again on the next frame.
    world.level->TouchStatus(false);
    EXPECT_FALSE(strip->isTouchEnabled());
    // The level picks this value up on its next frame, turns touch back on and resets it to 0. The
    // level, the strip and the buttons have separate touch flags, so each is checked.
    RingIndex = 20;
    world.player.frames(1);
    EXPECT_EQ(RingIndex, 0);
    EXPECT_TRUE(world.level->isTouchEnabled());
    EXPECT_TRUE(strip->isTouchEnabled());
    for (int tag = 1; tag <= 6; ++tag)
        EXPECT_TRUE(world.level->button(tag)->isTouchEnabled()) << tag;
}

TEST_P(DecorTimeline, TheDoliButtonsAllTakeTapsFromAThirdOfASecond) {
    DecorWorld world(Kind::Doli, GetParam().width, GetParam().height);
    world.until(0.2);
    world.player.tap(world.robot->buttonAt(2));
    EXPECT_EQ(world.level->optionCounter(2), 1);
    world.until(0.35 + 2.0 / 60);
    for (int tag = 1; tag <= 4; ++tag) {
        EXPECT_TRUE(world.robot->onScreen(tag));
        world.player.tap(world.robot->buttonAt(tag));
        // Tag 2 was also tapped at 0.2 s. Had that tap counted, it would stand at 3 here.
        EXPECT_EQ(world.level->optionCounter(tag), 2) << tag;
    }
    world.level->TouchStatus(false);
    RingIndex = 20;
    world.player.frames(1);
    EXPECT_EQ(RingIndex, 0);
    EXPECT_TRUE(world.level->isTouchEnabled());
    for (int tag = 1; tag <= 4; ++tag)
        EXPECT_TRUE(world.level->button(tag)->isTouchEnabled()) << tag;
}

TEST_P(DecorTimeline, TheStripTakesTapsWhileItShowsItsEnd) {
    DecorWorld world(Kind::Mandap, GetParam().width, GetParam().height);
    // On the way right, then on the way back: the button under the finger takes the tap.
    const struct {
        // Tags 3 and 4 stay in view wherever the strip is: their centres at 385 and 535 move no
        // further than to 153 and 303. The position is read at the moment of the tap, so it
        // follows the moving strip.
        double at;
        int tag;
    } taps[] = {{1.0, 3}, {1.6, 4}};
    for (const auto& tap : taps) {
        world.until(tap.at);
        ASSERT_TRUE(world.level->isTouchEnabled());
        world.player.tap(world.robot->buttonAt(tap.tag));
        EXPECT_EQ(world.level->optionCounter(tap.tag), 2) << tap.at << " s";
    }
}

// On the first size both scales are 1; on the second the width grows by 1.40625 and the height by
// 1.875, which exposes any mix-up of the two.
INSTANTIATE_TEST_SUITE_P(Sizes, DecorTimeline,
                         testing::Values(veil_test::ScreenSize{768, 1024}, veil_test::ScreenSize{1080, 1920}),
                         veil_test::sizeCaseName);

TEST(DecorLevel, ButtonsAndPicturesStandWhereTheDesignPutsThemOnATallScreen) {
    // 1080 x 1920: sx = min = 1.40625, sy = 1.875, so a model-anchored y gains (sy - min) x K.
    const float sx = 1.40625f, sy = 1.875f, m = 1.40625f;
    struct Place {
        const char* file;
        eng::Vec2 world; // the centre on the screen
        float worldScale;
        int z;
    };
    struct Case {
        Kind kind;
        float k;
        std::vector<float> buttonX;
        // Parts that sit on another picture are reckoned from its lower-left corner. The doli's
        // shadow at (366, 23) on the 730 x 640 back is 1 right of and 297 below the back's centre,
        // times m.
        std::vector<Place> pictures;
    } cases[] = {
        {Kind::Mandap,
         512,
         {85, 235, 385, 535, 685, 835},
         {{"ma_piller_back_1.png", {384 * sx, 616 * m}, m, 0},
          {"ma_curtain_back.png", {384 * sx, 616 * m}, m, -1},
          {"ma_pot_front_1.png", {384 * sx, 546 * m}, m, 0},
          {"ma_curtain_front.png", {384 * sx, 546 * m}, m, -1},
          {"ma_top.png", {384 * sx, 853 * m}, m, 0},
          {"ma_garland_1.png", {384 * sx, 753 * m}, m, 0},
          {"ma_kund_1.png", {382 * sx, 340 * m}, m, 0},
          // The pit is 210 x 200: the fire sits 105 right and 138 up from its lower-left corner.
          {"ma_fire_1.png", {382 * sx, (340 - 100 + 138) * m}, m, 0},
          {"ma_kund_front_1.png", {382 * sx, 340 * m}, m, 0},
          {"ma_chair_1.png", {384 * sx, 540 * m}, m, 0}}},
        {Kind::Doli,
         192,
         {110, 290, 470, 660},
         // The back is 730 x 640 and stands by the screen's y, without the offset.
         {{"do_doli_back.png", {384 * sx, 502 * sy}, m, 0},
          {"do_doli_shadow.png", {384 * sx + (366 - 365) * m, 502 * sy + (23 - 320) * m}, m, -1},
          {"do_curtain_1.png", {384 * sx + (366 - 365) * m, 502 * sy + (280 - 320) * m}, m, 0},
          {"do_top_flower_1.png", {384 * sx + (359 - 365) * m, 502 * sy + (561 - 320) * m}, m, 0},
          {"do_doli_front.png", {384 * sx, 502 * sy}, m, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind == Kind::Mandap ? "mandap" : "doli");
        // No frames are run after this, so the strip still stands at its start and the button
        // centres can be compared with their unscrolled x, even those beyond the right edge.
        DecorWorld world(c.kind, 1080, 1920);
        // For the mandap this is 0.46875 x 512 = 240 pixels.
        const float offset = (sy - m) * c.k;
        eng::Sprite* background = world.level->background();
        EXPECT_EQ(pictureOf(background), c.kind == Kind::Mandap ? "ma_bg.png" : "do_bg.png");
        EXPECT_EQ(background->getPosition(), eng::Vec2(384 * sx, 512 * sy));
        // The background is stretched on each axis separately to fill the screen, while buttons
        // and pictures use the smaller scale m on both axes and keep their proportions.
        EXPECT_FLOAT_EQ(background->getScaleX(), sx);
        EXPECT_FLOAT_EQ(background->getScaleY(), sy);
        // An assertion, because the loop indexes buttonX by tag and must not run past its end.
        ASSERT_EQ(world.level->categoryCount(), int(c.buttonX.size()));
        for (int tag = 1; tag <= world.level->categoryCount(); ++tag) {
            eng::ui::Button* button = world.level->button(tag);
            EXPECT_EQ(button->getTag(), tag);
            EXPECT_FLOAT_EQ(button->getScale(), m);
            EXPECT_EQ(button->getLocalZOrder(), 10);
            const eng::Vec2 at = veil_test::worldCentre(button);
            EXPECT_NEAR(at.x, c.buttonX[std::size_t(tag - 1)] * sx, 0.01f) << tag;
            EXPECT_NEAR(at.y, 85 * sy, 0.01f) << tag;
        }
        for (const Place& p : c.pictures) {
            SCOPED_TRACE(p.file);
            eng::Sprite* picture = world.pictureShowing(p.file);
            ASSERT_NE(picture, nullptr);
            // The mandap's table leaves the offset out, so it is added here: the back pillar's 616
            // x m = 866.25 becomes 1106.25. The doli's y values are already complete.
            const float shift = c.kind == Kind::Mandap ? offset : 0;
            const eng::Vec2 at = veil_test::worldCentre(picture);
            EXPECT_NEAR(at.x, p.world.x, 0.05f);
            EXPECT_NEAR(at.y, p.world.y + shift, 0.05f);
            const eng::AffineTransform toWorld = picture->getNodeToWorldTransform();
            // Measured through all parents, so a picture that is a child of another must also come
            // out at m, whatever its own scale is.
            EXPECT_NEAR(toWorld.a, p.worldScale, 1e-4f);
            EXPECT_EQ(picture->getLocalZOrder(), p.z);
        }
    }
}
