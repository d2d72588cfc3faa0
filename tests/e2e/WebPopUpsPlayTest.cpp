// The web pop-ups played on the main screen against the loopback web service, on a drawn screen: the
// poster slides in, opens its link and is closed (the turn moves on); the hidden list fetches its icons;
// the more-games button opens the list, which scrolls, opens a tile's link and closes; and with the turn
// set back the kept poster shows without a picture request. A screenshot per phase in build/test-shots.
#include "engine/platform/settings/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "game/popups/RingAlert.h"
#include "game/popups/RingAlert_MoreGame.h"
#include "game/screens/MainScreen.h"
#include "tests/support/FrontWorld.h"
#include "tests/support/LocalWebService.h"
#include "tests/support/ScreenSize.h"
#include "tests/support/WebPopUpService.h"

#include <filesystem>
#include <gtest/gtest.h>

using veil_test::FrontWorld;
using veil_test::HeadlessScreen;
using veil_test::LocalWebService;
using veil_test::ScreenSize;

namespace {

class WebPopUpsPlay : public testing::TestWithParam<ScreenSize> {
protected:
    std::string shotName(const std::string& phase) const {
        return "web-popups-" + veil_test::sizeName(GetParam()) + "-" + phase + ".png";
    }
};

} // namespace

TEST_P(WebPopUpsPlay, ThePosterAndTheListPlayedOnTheMainScreen) {
    const ScreenSize size = GetParam();
    FrontWorld world(size.width, size.height);
    HeadlessScreen gl(size.width, size.height);
    ASSERT_TRUE(gl.ready());
    LocalWebService web;
    veil_test::serveWebPopUps(web);
    world.settings().setIntegerForKey("getPosterTurnIndex", 1);

    // The poster slides in.
    world.start(MainScreen::scene());
    auto* screen = world.top<MainScreen>();
    ASSERT_NE(screen, nullptr);
    auto* poster = dynamic_cast<RingAlert*>(screen->getChildByTag(102));
    ASSERT_NE(poster, nullptr);
    ASSERT_TRUE(LocalWebService::frameUntil([] { return isWebPosterLoaded == 1; }));
    const float heights[] = {552, 472, 512};
    for (int step = 0; step < 3; ++step) {
        world.frames(step == 0 ? 24 : 12);
        SCOPED_TRACE(step);
        EXPECT_NEAR(poster->poster()->getPosition().x, 384 * scaleX, 0.01f);
        EXPECT_NEAR(poster->poster()->getPosition().y, heights[step] * scaleY, 0.5f);
    }
    world.frames(2);
    ASSERT_TRUE(std::filesystem::exists(world.dir() / "data" / "webPoster1.png"));
    EXPECT_EQ(gl.shot(shotName("1-poster-in")), "");

    // A tap on the poster opens its app's page; the poster stays.
    world.tap(eng::Vec2(500 * scaleX, 300 * scaleY));
    ASSERT_EQ(world.urls().opened().size(), 1u);
    EXPECT_EQ(world.urls().opened().back(), "https://store.test/app/1");
    EXPECT_EQ(screen->getChildByTag(102), poster);

    // The close slides it out and moves the turn on.
    world.tapOn(poster->closeButton());
    EXPECT_EQ(world.settings().getIntegerForKey("getPosterTurnIndex"), 2);
    EXPECT_TRUE(world.settings().getBoolForKey("isWebPosterLoadedInCache1"));
    world.advance(1.1f);
    EXPECT_EQ(screen->getChildByTag(102), nullptr);
    EXPECT_EQ(AlertIndex, 0);
    EXPECT_EQ(gl.shot(shotName("2-poster-closed")), "");

    // Meanwhile the hidden list has fetched every icon, one at a time.
    ASSERT_TRUE(LocalWebService::frameUntil([] { return isLoadedAllImageFromServer == 1; }));
    EXPECT_EQ(web.requested("/icons/").size(), 16u);
    EXPECT_EQ(web.mostAtOnce("/icons/"), 1);
    const std::size_t requestsBefore = web.requested().size();

    // The more-games button opens the list from memory.
    world.until(std::max(world.now(), 3.2f));
    world.tapOn(screen->moreGamesItem());
    auto* list = dynamic_cast<RingAlert_MoreGame*>(screen->getChildByTag(1005));
    ASSERT_NE(list, nullptr);
    world.advance(0.8f);
    EXPECT_NEAR(list->panel()->getScale(), minscale, 0.01f);
    EXPECT_EQ(gl.shot(shotName("3-list-open")), "");

    // A drag scrolls it without opening the tile it started on.
    eng::ui::ScrollView* scroll = list->scrollView();
    const float before = scroll->getInnerContainerPosition().y;
    const std::size_t opened = world.urls().opened().size();
    eng::Vec2 at = FrontWorld::centreOf(list->tile(6));
    world.touchDown(at);
    for (int i = 0; i < 10; ++i) {
        world.frames(1);
        at.y += 15;
        world.touchMove(at);
    }
    world.frames(1);
    world.touchUp(at);
    world.advance(1.5f);
    EXPECT_GT(scroll->getInnerContainerPosition().y, before);
    EXPECT_EQ(world.urls().opened().size(), opened);
    EXPECT_EQ(gl.shot(shotName("4-list-scrolled")), "");

    // A tile in view opens its game's page.
    int tapped = -1;
    const eng::Rect frame(scroll->convertToWorldSpace(eng::Vec2(0, 0)), scroll->getContentSize() * minscale);
    for (int i = 0; i < 16 && tapped < 0; ++i)
        if (frame.containsPoint(FrontWorld::centreOf(list->tile(i)))) tapped = i;
    ASSERT_GE(tapped, 0);
    world.tapOn(list->tile(tapped));
    ASSERT_EQ(world.urls().opened().size(), opened + 1);
    EXPECT_EQ(world.urls().opened().back(), "https://store.test/game/" + std::to_string(tapped));

    // The close: gone 0.6 s later, and the screen takes touches again.
    world.tapOn(list->closeButton());
    world.advance(0.7f);
    EXPECT_EQ(screen->getChildByTag(1005), nullptr);
    EXPECT_EQ(AlertIndex_MoreGame, 0);
    EXPECT_TRUE(screen->isTouchEnabled());
    EXPECT_EQ(web.requested().size(), requestsBefore) << "the list came from memory";
    EXPECT_EQ(gl.shot(shotName("5-list-closed")), "");

    // The turn set back: the kept poster shows, and no picture is asked for.
    world.settings().setIntegerForKey("getPosterTurnIndex", 1);
    world.start(MainScreen::scene());
    ASSERT_TRUE(LocalWebService::frameUntil([] { return isWebPosterLoaded == 1; }));
    world.advance(0.9f);
    screen = world.top<MainScreen>();
    poster = dynamic_cast<RingAlert*>(screen->getChildByTag(102));
    ASSERT_NE(poster, nullptr);
    EXPECT_TRUE(poster->poster()->isVisible());
    EXPECT_EQ(web.hits("/poster/1.png"), 1);
    EXPECT_EQ(web.hits("/webservice/api/moregames/5"), 1) << "the new hidden list is built from memory too";
    EXPECT_EQ(gl.shot(shotName("6-poster-kept")), "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, WebPopUpsPlay, testing::Values(ScreenSize{768, 1024}, ScreenSize{1080, 1920}),
                         veil_test::sizeCaseName);
