// The level map driven headless at two device sizes: layout, the scroll hint of the first five visits, the
// level buttons with their voices and the 3 s wait, home, more games and the back key.
#include "game/screens/LevelSelect.h"
#include "engine/core/TransitionFade.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "game/popups/MoreGamesChoice.h"
#include "game/popups/RingAlert_MoreGame.h"
#include "game/shell/state/BuildSettings.h"
#include "tests/support/FrontWorld.h"
#include "tests/support/LocalWebService.h"

#include <cmath>
#include <gtest/gtest.h>

using veil_test::FrontWorld;
using veil_test::offline;

namespace {

struct Device {
    int width, height;
};
// The first size has a scale of 1 on both axes. The second has 1.40625 across and 1.875 up, so a
// mixed-up axis or a forgotten scale shows only there.
const Device kDevices[] = {{768, 1024}, {1080, 1920}};

// A map after its hints are used up, so input is on from the start.
LevelSelect* startMap(FrontWorld& world, int hintsSeen = 5) {
    // Written before the start because the map decides on its hint when it opens. With 5 visits
    // counted there is no hint and input is on at once.
    world.settings().setIntegerForKey("isScrollTime_Level", hintsSeen);
    world.start(LevelSelect::scene());
    return world.top<LevelSelect>();
}

// Scrolls so that the level's button sits in the middle of the screen; returns where to tap it.
eng::Vec2 bringIntoView(LevelSelect* map, int level) {
    const float sy = eng::Director::getInstance()->getVisibleSize().height / 1024;
    const float sx = eng::Director::getInstance()->getVisibleSize().width / 768;
    // Centre of the button inside the scrolled content, counted from its bottom: level 1 lies at
    // 5880, level 2 at 5210 and level 9 at 520, before scaling.
    const float y = (5880 - 670 * (level - 1)) * sy;
    // The screen height of a button is the container's y plus its own y, so the container is moved
    // by the difference. For level 2 on the smaller device that is 512 - 5210 = -4698.
    map->scrollView()->setInnerContainerPosition(eng::Vec2(0, 512 * sy - y));
    return eng::Vec2(384 * sx, 512 * sy);
}

} // namespace

TEST(LevelSelect, NineButtonsInATallScrollUnderTheBarAtEverySize) {
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.width);
        FrontWorld world(d.width, d.height, offline());
        // Both globals are given values the map must change, so the checks below prove that
        // opening it resets them.
        isPhotoView = true;
        indexScene = 0;
        LevelSelect* map = startMap(world);
        // Places stretch with each axis on its own, but buttons take the smaller ratio and so keep
        // their shape: 1.40625 on the taller device.
        const float sx = d.width / 768.0f, sy = d.height / 1024.0f, m = std::min(sx, sy);
        EXPECT_FALSE(isPhotoView);
        EXPECT_EQ(indexScene, 1);
        eng::ui::ScrollView* view = map->scrollView();
        EXPECT_EQ(view->getContentSize(), eng::Size(768 * sx, 1024 * sy));
        EXPECT_EQ(view->getInnerContainerSize(), eng::Size(768 * sx, 6300 * sy));
        // At the top: the content's top edge at the frame's.
        EXPECT_NEAR(view->getInnerContainerPosition().y, (1024 - 6300) * sy, 0.01f);
        for (int n = 1; n <= 9; ++n) {
            eng::ui::Button* button = map->levelButton(n);
            EXPECT_EQ(button->getTag(), n);
            EXPECT_EQ(button->getParent(), view->getInnerContainer());
            EXPECT_FLOAT_EQ(button->getScale(), m);
            EXPECT_NEAR(button->getPosition().y, (5880 - 670 * (n - 1)) * sy, 0.01f);
            EXPECT_NEAR(button->getPosition().x, 384 * sx, 0.01f);
        }
        // The bar must be added after the scroll view: between siblings of equal order the later
        // one is drawn on top, and the levels would otherwise slide over it.
        EXPECT_GT(map->bottomBar()->getOrderOfArrival(), view->getOrderOfArrival());
        EXPECT_EQ(map->homeItem()->getPosition(), eng::Vec2(68 * sx, 960 * sy));
        EXPECT_EQ(map->moreGamesItem()->getPosition(), eng::Vec2(700 * sx, 960 * sy));
        EXPECT_EQ(map->menu()->getLocalZOrder(), 16);
    }
}

// Counts 0 to 5 are tried on both devices. Count 4 is the last visit with a hint and 5 the first
// without, so the boundary is tested from both sides.
TEST(LevelSelect, TheScrollHintPlaysOnTheFirstFiveVisitsOnly) {
    for (const Device& d : kDevices)
        for (int seen = 0; seen <= 5; ++seen) {
            SCOPED_TRACE(std::to_string(d.width) + " seen " + std::to_string(seen));
            FrontWorld world(d.width, d.height, offline());
            LevelSelect* map = startMap(world, seen);
            const bool hint = seen < 5;
            EXPECT_EQ(map->isTouchEnabled(), !hint);
            EXPECT_EQ(map->menu()->isEnabled(), !hint);
            // The hint glides down to the bottom of the content (its lower-left corner at the frame's).
            float closestToBottom = 1e9f;
            // The lowest point is passed in motion, so it is looked for in each frame instead of
            // at one fixed time. A container y of 0 means the bottom of the content; on the
            // smaller device the map starts at 1024 - 6300 = -5276.
            while (world.now() < 1.6f) {
                world.frames(1);
                closestToBottom =
                    std::min(closestToBottom, std::abs(map->scrollView()->getInnerContainerPosition().y));
            }
            EXPECT_EQ(closestToBottom < 1.0f, hint);
            // The visit is counted while the hint is still running, and once it has reached 5 the
            // number no longer grows.
            EXPECT_EQ(world.settings().getIntegerForKey("isScrollTime_Level"), hint ? seen + 1 : seen);
            if (hint) {
                // On the way back up, the menu still off.
                EXPECT_FALSE(map->menu()->isEnabled());
                world.until(3.4f);
                EXPECT_FALSE(map->menu()->isEnabled());
            }
            // The hint ends between 3.4 s and 3.6 s, after which both kinds of visit must look the
            // same: input on and the map back at its top.
            world.until(3.6f);
            EXPECT_TRUE(map->isTouchEnabled());
            EXPECT_TRUE(map->menu()->isEnabled());
            EXPECT_NEAR(map->scrollView()->getInnerContainerPosition().y,
                        (1024 - 6300) * (d.height / 1024.0f), 0.5f);
        }
}

// The entry is followed in stages for nine levels on two devices: the tap itself, just before 3 s,
// just after it, and once the fade is over.
TEST(LevelSelect, ALevelButtonSpeaksSparklesAndEntersItsLevelThreeSecondsLater) {
    struct Level {
        int n;
        const char* voice;
        const char* screen;
    };
    // The voice file and the class opened are listed separately since they do not always match by
    // name: pedicure leads to LegSpa and mehndi to Mahendi1.
    const std::vector<Level> levels = {
        {1, "face_spa.mp3", "FaceSpa"}, {2, "hair_spa.mp3", "HairSpa"}, {3, "manicure.mp3", "HandSpa"},
        {4, "pedicure.mp3", "LegSpa"},  {5, "mehndi.mp3", "Mahendi1"},  {6, "makeup.mp3", "Makeup"},
        {7, "dressup.mp3", "Dressup"},  {8, "mandap.mp3", "Mandap"},    {9, "doli.mp3", "Doli"},
    };
    for (const Device& d : kDevices)
        for (const Level& level : levels) {
            SCOPED_TRACE(std::to_string(d.width) + " level " + std::to_string(level.n));
            FrontWorld world(d.width, d.height, offline());
            LevelSelect* map = startMap(world);
            const eng::Vec2 at = bringIntoView(map, level.n);
            world.frames(1);
            world.tap(at);
            EXPECT_EQ(LevelNumber, level.n);
            EXPECT_EQ(loadingScreenTag, level.n);
            EXPECT_EQ(world.count(level.voice), 1);
            ASSERT_NE(map->successParticle(), nullptr);
            EXPECT_EQ(map->successParticle()->getParent(), map->levelButton(level.n));
            EXPECT_FLOAT_EQ(map->successParticle()->getGlobalZOrder(), 1);
            // All nine buttons go off and not only the one pressed, so that no other level can be
            // chosen during the wait.
            for (int n = 1; n <= 9; ++n)
                EXPECT_FALSE(map->levelButton(n)->isTouchEnabled());
            EXPECT_FALSE(map->menu()->isEnabled());

            // At 2.9 s nothing may have changed yet; the further 0.2 s crosses the 3 s mark, where
            // the fade is expected to be running.
            world.advance(2.9f);
            EXPECT_EQ(world.topClass(), "LevelSelect");
            // The particle system has left its button by now, but the map must still hold it,
            // since it is read here through the map.
            EXPECT_EQ(map->successParticle()->getParent(), nullptr) << "the sparkle has ended";
            world.advance(0.2f);
            EXPECT_NE(dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene()),
                      nullptr);
            // Longer than the fade, so that the class on top is the level itself.
            world.advance(1.6f);
            EXPECT_EQ(world.topClass(), level.screen);
            EXPECT_EQ(LevelNumber, level.n);
            // The fifth level has one more global to set on the way, which the others leave
            // unchecked here.
            if (level.n == 5) {
                EXPECT_EQ(SubView, 1);
            }
        }
}

TEST(LevelSelect, DuringTheWaitASecondButtonTheBackKeyAndHomeDoNothing) {
    FrontWorld world(768, 1024, offline());
    LevelSelect* map = startMap(world);
    world.tap(bringIntoView(map, 2));
    ASSERT_EQ(LevelNumber, 2);
    // Scrolling by code still works while input is off, so the third button really does lie under
    // the tap and is refused for being switched off.
    world.tap(bringIntoView(map, 3));
    EXPECT_EQ(LevelNumber, 2);
    EXPECT_EQ(world.count("manicure.mp3"), 0);
    world.audio().clearCalls();
    world.backKey(); // only the click
    // The whole list is compared, so a second voice or any other effect would fail it as well.
    EXPECT_EQ(world.effectsPlayed(), std::vector<std::string>{"button.mp3"});
    world.tapOn(map->homeItem());
    world.advance(0.5f);
    EXPECT_EQ(world.topClass(), "LevelSelect");
    // 0.5 s and 2.7 s add up to 3.2 s since the choice, just past the wait. The level entered must
    // be the first one chosen.
    world.advance(2.7f);
    world.advance(1.6f);
    EXPECT_EQ(world.topClass(), "HairSpa");
}

// Two timers overlap here: the hint's end, which normally turns input on, and the wait of the
// chosen level, which needs it off. The level buttons answer during the hint even though the menu
// does not.
TEST(LevelSelect, ALevelChosenDuringTheHintIsNotUndoneByTheHintsEnd) {
    FrontWorld world(768, 1024, offline());
    LevelSelect* map = startMap(world, 0);
    world.until(1.0f);
    // The view is gliding down: tap the button that passes the middle of the screen now.
    const float containerY = map->scrollView()->getInnerContainerPosition().y;
    int level = 1;
    // Finds the level whose button is nearest to the middle. If the container stood at -2000,
    // level 6 would be at -2000 + 5880 - 3350 = 530, only 18 from 512. No scaling is needed, as
    // this device has a ratio of 1.
    for (int n = 1; n <= 9; ++n) {
        const float y = containerY + 5880 - 670 * (n - 1);
        if (std::abs(y - 512) < std::abs(containerY + 5880 - 670 * (level - 1) - 512)) level = n;
    }
    world.tap(eng::Vec2(384, containerY + 5880 - 670 * (level - 1)));
    ASSERT_EQ(LevelNumber, level);
    ASSERT_NE(map->successParticle(), nullptr);
    // The level's wait runs from the tap and not from the opening of the map, so the last checks
    // are timed from here.
    const float chosenAt = world.now();
    // The hint ends at 3.5 s: the menu and the back key stay off all the same.
    world.until(3.6f);
    EXPECT_FALSE(map->menu()->isEnabled());
    EXPECT_FALSE(map->isTouchEnabled());
    world.backKey();
    // Closing a pop-up also gives the map its input back, so this second way of switching it on
    // has to respect the choice too.
    RingIndex = 20; // a late pop-up close changes nothing either
    world.frames(1);
    EXPECT_FALSE(map->menu()->isEnabled());
    EXPECT_EQ(world.topClass(), "LevelSelect");
    world.until(chosenAt + 3.1f);
    world.advance(1.6f);
    // Which level it is depends on the frame of the tap, so only the two wrong outcomes are ruled
    // out: still on the map, or sent to the title by the back key.
    EXPECT_NE(world.topClass(), "LevelSelect");
    EXPECT_NE(world.topClass(), "MainScreen");
}

// The two ways out get a block each, so that the first world is destroyed before the second one is
// built.
TEST(LevelSelect, HomeFadesToTheMainScreenOnceAndTheBackKeyLeavesAtOnce) {
    {
        FrontWorld world(768, 1024, offline());
        LevelSelect* map = startMap(world);
        world.tapOn(map->homeItem());
        EXPECT_EQ(world.count("button.mp3"), 1);
        auto* fade = dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene());
        ASSERT_NE(fade, nullptr);
        // Half the work of the test is this length: the 1.6 s waited below must be longer than the
        // fade for the title to be on top.
        EXPECT_FLOAT_EQ(fade->getDuration(), 1.5f);
        world.backKey(); // the map is leaving: no second way out
        world.advance(1.6f);
        EXPECT_EQ(world.topClass(), "MainScreen");
    }
    {
        FrontWorld world(768, 1024, offline());
        startMap(world);
        world.backKey();
        // One frame is enough because the back key changes the scene without a fade, unlike the
        // home button.
        world.frames(1);
        EXPECT_EQ(eng::Director::getInstance()->isInTransition(), false);
        EXPECT_EQ(world.topClass(), "MainScreen");
    }
}

TEST(LevelSelect, TheBannerAndAnInterstitialComeHalfASecondAfterOpening) {
    for (const bool active : {true, false}) {
        FrontWorld world(768, 1024, offline());
        // Set before the map starts. When it is false, neither the banner nor the interstitial may
        // be asked for, even after the half second.
        isAdActive = active;
        startMap(world);
        world.until(0.45f);
        EXPECT_EQ(world.calls("showAd"), 0);
        world.until(0.55f);
        EXPECT_EQ(world.calls("showAd"), active ? 1 : 0);
        EXPECT_EQ(world.calls("loadAdmob"), active ? 1 : 0);
    }
}

TEST(LevelSelect, MoreGamesOpensTheListOnlyAfterTheMainScreenHasOpenedIt) {
    struct Case {
        const char* name;
        int account;
        bool online;
        bool listOpenedOnce;
        MoreGamesChoice choice;
    };
    // The conditions are ranked. With the account off the store page opens whatever the rest says;
    // otherwise being offline means nothing opens, even if the list has been seen; and only then
    // does it matter whether the list was opened before.
    const std::vector<Case> cases = {
        {"account off", 0, true, true, MoreGamesChoice::StorePage},
        {"offline", 1, false, true, MoreGamesChoice::Nothing},
        {"list not opened yet", 1, true, false, MoreGamesChoice::StorePage},
        {"list opened", 1, true, true, MoreGamesChoice::InGameList},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontWorld world(768, 1024, c.online ? DesktopActivity::Options{} : offline());
        veil_test::LocalWebService web;
        web.holdPopUpDocuments();
        isPlayGoogleAccountIndex = c.account;
        isLoadMoreGames = c.listOpenedOnce;
        // A list fetched whole earlier in the run opens at once, with its close button.
        isLoadedAllImageFromServer = c.choice == MoreGamesChoice::InGameList ? 1 : 0;
        // The decision is checked on its own first, so a failure tells whether the choice or the
        // button acting on it is at fault.
        EXPECT_EQ(moreGamesChoice(), c.choice);
        LevelSelect* map = startMap(world);
        world.tapOn(map->moreGamesItem());
        EXPECT_EQ(world.count("button.mp3"), 1);
        EXPECT_EQ(world.urls().opened().size(), c.choice == MoreGamesChoice::StorePage ? 1u : 0u);
        if (c.choice == MoreGamesChoice::StorePage) {
            EXPECT_EQ(world.urls().opened().back(), kDeveloperPageLink);
        }
        // Casting a missing child gives null, so one comparison covers both the row that expects
        // the list and those that do not.
        auto* list = dynamic_cast<RingAlert_MoreGame*>(map->getChildByTag(1001));
        EXPECT_EQ(list != nullptr, c.choice == MoreGamesChoice::InGameList);
        if (list) {
            EXPECT_EQ(list->getLocalZOrder(), 101);
            EXPECT_EQ(AlertIndex_MoreGame, 200);
            // The list lies over the map, whose own buttons must not answer underneath it.
            EXPECT_FALSE(map->menu()->isEnabled());
            world.backKey(); // the list is up: only the click
            EXPECT_EQ(world.topClass(), "LevelSelect");
            // Its own close button ends it 0.6 s later; then the map's own buttons answer again.
            eng::RefPtr<RingAlert_MoreGame> keep(list);
            world.advance(0.8f); // the pop-in
            world.tapOn(list->closeButton());
            // Just over the 0.6 s the list needs to close; sooner, it would still be attached to
            // the map.
            world.advance(0.7f);
            EXPECT_EQ(list->getParent(), nullptr);
            EXPECT_TRUE(map->menu()->isEnabled());
            EXPECT_TRUE(map->isTouchEnabled());
            // Input flags alone could mislead, so a level is really chosen to show that the map
            // works again.
            world.tap(bringIntoView(map, 2));
            EXPECT_EQ(LevelNumber, 2);
        }
    }
}
