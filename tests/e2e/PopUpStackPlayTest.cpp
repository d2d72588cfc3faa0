// Pop-ups stacked and touched as the player sees them, played against the loopback web service: the
// pop-up opened last shows on top, and a tap on a shown pop-up's picture is answered by that pop-up
// alone. Each pair both ways: the poster and the exit dialog, the poster and the more-games button and
// list, the more-games list and the level map's buttons, the poster and the play button.
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItemImage.h"
#include "game/popups/RingAlert.h"
#include "game/popups/RingAlertExtra.h"
#include "game/popups/RingAlert_MoreGame.h"
#include "game/screens/LevelSelect.h"
#include "game/screens/MainScreen.h"
#include "tests/support/DialogLayout.h"
#include "tests/support/FrontWorld.h"
#include "tests/support/LocalWebService.h"
#include "tests/support/ScreenSize.h"
#include "tests/support/WebPopUpService.h"

#include <gtest/gtest.h>

using veil_test::FrontWorld;
using veil_test::LocalWebService;
using veil_test::ScreenSize;

namespace {

class PopUpStackPlay : public testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        world = std::make_unique<FrontWorld>(GetParam().width, GetParam().height);
        veil_test::serveWebPopUps(web);
        world->settings().setIntegerForKey("getPosterTurnIndex", 1);
    }

    // The title screen with its poster slid in and the play button armed.
    MainScreen* titleWithPoster() {
        world->start(MainScreen::scene());
        auto* screen = world->top<MainScreen>();
        if (!screen || !LocalWebService::frameUntil([] { return isWebPosterLoaded == 1; })) return nullptr;
        world->until(std::max(world->now() + 0.9f, 3.6f));
        return screen;
    }
    static RingAlert* posterOf(MainScreen* screen) {
        return dynamic_cast<RingAlert*>(screen->getChildByTag(102));
    }
    static bool onPicture(const eng::Node* picture, eng::Vec2 at) {
        return picture->getParent() &&
               picture->getBoundingBox().containsPoint(picture->getParent()->convertToNodeSpace(at));
    }
    // Closes the poster with its close button and waits until it has gone.
    void closePoster(RingAlert* poster) {
        world->tapOn(poster->closeButton());
        world->advance(1.2f);
    }

    LocalWebService web;
    std::unique_ptr<FrontWorld> world;
};

// The back key over the shown poster: the dialog shows above it and answers; a tap where its "no" lies
// closes it without opening the poster's link. Opened before the poster shows, the dialog stays beneath
// the poster that slides in, and a tap on the poster where "yes" lies beneath does not end the game.
TEST_P(PopUpStackPlay, ThePosterAndTheExitDialog) {
    MainScreen* screen = titleWithPoster();
    ASSERT_NE(screen, nullptr);
    RingAlert* poster = posterOf(screen);
    ASSERT_NE(poster, nullptr);
    world->backKey();
    auto* dialog = dynamic_cast<RingAlertExtra*>(screen->getChildByTag(1005));
    ASSERT_NE(dialog, nullptr);
    EXPECT_GT(dialog->getLocalZOrder(), poster->getLocalZOrder()) << "opened last, shown on top";
    world->advance(0.45f);
    const eng::Vec2 no = veil_test::onDialog(veil_test::kTitleExitPicture, veil_test::kNo);
    ASSERT_TRUE(onPicture(poster->poster(), no));
    world->tap(no);
    world->advance(0.3f);
    EXPECT_EQ(screen->getChildByTag(1005), nullptr) << "the dialog answered";
    EXPECT_TRUE(world->urls().opened().empty()) << "the poster beneath did not";

    // The other way: the dialog first, the poster sliding in over it.
    world->start(MainScreen::scene());
    screen = world->top<MainScreen>();
    ASSERT_NE(screen, nullptr);
    world->backKey();
    dialog = dynamic_cast<RingAlertExtra*>(screen->getChildByTag(1005));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), 101) << "no poster showed yet";
    poster = posterOf(screen);
    ASSERT_NE(poster, nullptr);
    ASSERT_TRUE(LocalWebService::frameUntil([&] { return poster->poster()->isVisible(); }));
    world->advance(0.9f);
    const eng::Vec2 yes = veil_test::onDialog(veil_test::kTitleExitPicture, veil_test::kYes);
    ASSERT_TRUE(onPicture(poster->poster(), yes));
    world->tap(yes);
    EXPECT_FALSE(eng::Director::getInstance()->isEnding()) << "the covered dialog did not answer";
    EXPECT_EQ(screen->getChildByTag(1005), dialog);
}

// The more-games button lies under the shown poster: a tap there opens the poster's link, not the list.
// The list opened over the poster shows on top, and a tap on one of its tiles opens that game's link
// alone.
TEST_P(PopUpStackPlay, ThePosterAndTheMoreGamesList) {
    MainScreen* screen = titleWithPoster();
    ASSERT_NE(screen, nullptr);
    RingAlert* poster = posterOf(screen);
    ASSERT_NE(poster, nullptr);
    ASSERT_TRUE(LocalWebService::frameUntil([] { return isLoadedAllImageFromServer == 1; }));
    const eng::Vec2 button = FrontWorld::centreOf(screen->moreGamesItem());
    ASSERT_TRUE(onPicture(poster->poster(), button));
    world->tap(button);
    EXPECT_EQ(screen->getChildByTag(1005), nullptr) << "the covered button did not answer";
    ASSERT_EQ(world->urls().opened().size(), 1u);
    EXPECT_EQ(world->urls().opened().back(), "https://store.test/app/1");

    screen->onMoreGame(nullptr); // opened while the poster shows
    auto* list = dynamic_cast<RingAlert_MoreGame*>(screen->getChildByTag(1005));
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->getLocalZOrder(), poster->getLocalZOrder()) << "opened last, shown on top";
    world->advance(0.8f);
    const eng::Vec2 tile = FrontWorld::centreOf(list->tile(0));
    ASSERT_TRUE(onPicture(poster->poster(), tile));
    world->tap(tile);
    ASSERT_EQ(world->urls().opened().size(), 2u) << "one link for the tap";
    EXPECT_EQ(world->urls().opened().back(), "https://store.test/game/0");
}

// With the list over the level map, a tap on the panel's lower strip, below its scroll area, reaches no
// level button; once the list has closed, the same tap starts that level.
TEST_P(PopUpStackPlay, TheMoreGamesListOverTheLevelMap) {
    // The icons fetched on the title screen, where the list preloads them.
    world->start(MainScreen::scene());
    ASSERT_TRUE(LocalWebService::frameUntil([] { return isLoadedAllImageFromServer == 1; }));
    isLoadMoreGames = true;
    world->start(LevelSelect::scene());
    auto* map = world->top<LevelSelect>();
    ASSERT_NE(map, nullptr);
    world->advance(4.0f); // the scroll hint's time without touches
    ASSERT_TRUE(map->isTouchEnabled());
    world->tapOn(map->moreGamesItem());
    auto* list = dynamic_cast<RingAlert_MoreGame*>(map->getChildByTag(1001));
    ASSERT_NE(list, nullptr);
    world->advance(0.8f);
    // A point of the strip with a level button beneath.
    eng::Sprite* panel = list->panel();
    int level = 0;
    eng::Vec2 at;
    for (float y = 8; y < 78 && !level; y += 14)
        for (float x = 40; x < panel->getContentSize().width - 40 && !level; x += 20) {
            at = panel->convertToWorldSpace(eng::Vec2(x, y));
            for (int n = 1; n <= 9 && !level; ++n)
                if (onPicture(map->levelButton(n), at) && map->levelButton(n)->isVisibleInHierarchy())
                    level = n;
        }
    ASSERT_NE(level, 0) << "no level button under the strip";
    world->tap(at);
    world->advance(0.2f);
    EXPECT_FALSE(map->isLeaving()) << "level " << level << " under the panel did not answer";

    world->tapOn(list->closeButton());
    world->advance(0.8f);
    ASSERT_EQ(map->getChildByTag(1001), nullptr);
    world->tap(at);
    EXPECT_TRUE(map->isLeaving());
    EXPECT_EQ(LevelNumber, level);
}

// A tap on the poster where the play button lies beneath opens the poster's link only; once the poster
// has closed, the play button answers.
TEST_P(PopUpStackPlay, ThePosterAndThePlayButton) {
    MainScreen* screen = titleWithPoster();
    ASSERT_NE(screen, nullptr);
    RingAlert* poster = posterOf(screen);
    ASSERT_NE(poster, nullptr);
    const eng::Vec2 play = FrontWorld::centreOf(screen->playButton());
    ASSERT_TRUE(onPicture(poster->poster(), play));
    world->tap(play);
    EXPECT_EQ(world->urls().opened().size(), 1u);
    EXPECT_EQ(screen->playButton()->getOpacity(), 255) << "the covered play button did not answer";
    EXPECT_FALSE(screen->isLeaving());

    closePoster(poster);
    ASSERT_EQ(screen->getChildByTag(102), nullptr);
    world->tap(play);
    EXPECT_EQ(screen->playButton()->getOpacity(), 254);
    EXPECT_EQ(world->urls().opened().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PopUpStackPlay,
                         testing::Values(ScreenSize{768, 1024}, ScreenSize{1080, 1920}),
                         veil_test::sizeCaseName);

} // namespace
