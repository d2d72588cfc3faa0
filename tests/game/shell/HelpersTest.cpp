// The shared helpers: the banner and interstitial choice of ShowAd, the praise draw, the sprite factory
// and the panel attachment.
#include "game/shell/ui/Helpers.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "game/shell/panel/SettingPanel.h"
#include "tests/support/ShellWorld.h"

#include <set>

using veil_test::ShellWorld;

// Calls the free helper functions directly and checks what they leave behind: the activity's
// recorded call names, the effects played, and the parent, z order and placement of created nodes.
// The praise case depends on the shared eng::random sequence, and the panel case on the global
// Setting.
TEST(Helpers, ShowAdAsksForTheInterstitialFirstThenShowsOrHidesTheBanner) {
    struct Case {
        bool show, load;
        std::vector<std::string> calls;
    } cases[] = {
        {true, false, {"showAd"}},
        {false, false, {"hideAd"}},
        {true, true, {"loadChartboost", "showAd"}},
        {false, true, {"loadChartboost", "hideAd"}},
    };
    ShellWorld world;
    for (const auto& c : cases) {
        // One world serves all four cases, so without this the names of earlier rounds would pile
        // up in callNames.
        world.activity().clearCalls();
        ShowAd(c.show, c.load);
        // The flags print as digits on failure, such as 10 for show without load.
        EXPECT_EQ(world.activity().callNames(), c.calls) << c.show << c.load;
    }
}

TEST(Helpers, PraisePlaysOneClipACallByTheDrawAndEveryClipOverManyCalls) {
    // The fifteen clips, by the index the draw picks.
    const std::vector<std::string> clips = {
        "awesome.mp3",   "fantastic.mp3", "how ameing.mp3", "have a so much fun.mp3", "impressive.mp3",
        "nice work.mp3", "perfect.mp3",   "thank you.mp3",  "wonderful.mp3",          "superb.mp3",
        "very good.mp3", "well done.mp3", "nice going.mp3", "mind blowing.mp3",       "marvelous.mp3",
    };
    ShellWorld world;
    // The same seed is set twice: first to work out the expected clips, then to replay the draws
    // inside Apprication. This holds as long as each call takes exactly one number and nothing
    // else draws in between; an extra draw would shift every later clip.
    eng::random::seed(7);
    std::vector<std::string> expected;
    // 401 draws match the single call checked on its own plus the 400 in the loop.
    for (int i = 0; i < 401; ++i)
        expected.push_back(clips[eng::random::next() % 15]);
    eng::random::seed(7);
    Apprication();
    ASSERT_EQ(world.effectsPlayed().size(), 1u);
    for (int i = 0; i < 400; ++i)
        Apprication();
    const auto played = world.effectsPlayed();
    EXPECT_EQ(played, expected);
    const std::set<std::string> distinct(played.begin(), played.end());
    // Guards the choice of seed and count too: the run must reach all fifteen clips, or the
    // comparison above would leave some untested.
    EXPECT_EQ(distinct, std::set<std::string>(clips.begin(), clips.end()));
}

TEST(Helpers, CreatSpriteScalesPlacesAndAddsAtItsZOrder) {
    ShellWorld world;
    auto* parent = eng::Node::create();
    eng::Sprite* sprite = CreatSprite(parent, "BT_Menu.png", eng::Vec2(12, 34), 0.5f, 7);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), parent);
    EXPECT_EQ(sprite->getLocalZOrder(), 7);
    EXPECT_FLOAT_EQ(sprite->getScale(), 0.5f);
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(12, 34));
}

TEST(Helpers, TwoLevelsInARowLeaveSettingAtTheSecondPanel) {
    ShellWorld world;
    auto* first = eng::Layer::create();
    auto* second = eng::Layer::create();
    SetttingPanel(first);
    SettingPanel* firstPanel = Setting;
    SetttingPanel(second);
    EXPECT_NE(Setting, firstPanel);
    // The global must follow the latest call, although the first panel was never removed
    // explicitly.
    EXPECT_EQ(Setting->getParent(), second);
    EXPECT_EQ(Setting->getLocalZOrder(), 50);
}
