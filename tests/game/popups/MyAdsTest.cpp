// The house banner on a bare scene: where its strip stands, what every 0.1 s tick decides from the
// connection, the Java side's banner report and AdManage, the turn of the three banners every 60 ticks,
// and which taps open a banner's page.
#include "game/popups/MyAds.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/shell/state/BuildSettings.h"
#include "tests/support/FrontWorld.h"
#include "tests/support/LocalWebService.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

using veil_test::FrontWorld;

namespace {

// A world online (the loopback web service answers the connectivity test) or offline, with the banner
// at the bottom of a portrait screen unless a case says otherwise.
struct BannerWorld {
    // The settings are written once the world exists and before addBanner creates the banner. A
    // case that needs other values must set them between those two steps.
    BannerWorld(int width, int height, bool online)
        : world(width, height, online ? DesktopActivity::Options{} : veil_test::offline()) {
        if (online) web = std::make_unique<veil_test::LocalWebService>();
        deviceOrientation = 2;
        bannerAdLocation = 2;
    }
    // Declared before the web service, so it is built first and destroyed last; the service is
    // gone before the world goes down.
    FrontWorld world;
    // Stays null in an offline world.
    std::unique_ptr<veil_test::LocalWebService> web;
};

// The banner joins the scene before the world starts it, and the scene owns it. Globals that shape
// it, such as the orientation or AccountNo, must be set before this call.
MyAds* addBanner(FrontWorld& world) {
    auto* root = eng::Scene::create();
    auto* ads = MyAds::create();
    root->addChild(ads);
    world.start(root);
    return ads;
}

// Ticks so far: every tick asks the Java side to hide or to show its banner, never both.
int ticks(const FrontWorld& world) {
    return world.calls("hideAd") + world.calls("showAd");
}

void runTicks(FrontWorld& world, int n) {
    // The target is relative to the calls recorded so far, so the record must not be cleared
    // during the run. The guard allows ten frames a tick, where 0.1 s needs about six at 60 frames
    // a second, and ends the loop if ticking stops. With n = 0 it returns at once.
    const int target = ticks(world) + n;
    for (int guard = 0; ticks(world) < target && guard < 10 * n; ++guard)
        world.frames(1);
}

// Reads the visible flag, not the opacity: a banner can count here while its opacity is still 0.
// Banners are numbered from 1.
int visibleBanners(const MyAds* ads) {
    int n = 0;
    for (int i = 1; i <= 3; ++i)
        n += ads->banner(i)->isVisible();
    return n;
}

// The format must hold exactly two floating-point fields, and text beyond 127 characters is cut
// off.
std::string formatted(const char* format, float x, float y) {
    char line[128];
    std::snprintf(line, sizeof line, format, x, y);
    return line;
}

} // namespace

TEST(MyAds, TheStripStandsByOrientationAndLocationAndStartsHidden) {
    struct Case {
        int orientation, location, width, height;
        const char* strip;
        eng::Vec2 at; // from the design: landscape 1024 x 768, portrait 768 x 1024
    };
    // Orientation 1 is landscape and 2 portrait; location 1 is the top and 2 the bottom, with y
    // growing upwards. The first case gives (512 * 1.875, 717 * 1.40625) = (960, 1008.28).
    const std::vector<Case> cases = {
        {1, 1, 1920, 1080, "block_landscape.png", {512 * 1920 / 1024.0f, 717 * 1080 / 768.0f}},
        {1, 2, 1920, 1080, "block_landscape.png", {512 * 1920 / 1024.0f, 50 * 1080 / 768.0f}},
        {2, 1, 1080, 1920, "block_portraint.png", {384 * 1080 / 768.0f, 973 * 1920 / 1024.0f}},
        {2, 2, 1080, 1920, "block_portraint.png", {384 * 1080 / 768.0f, 50 * 1920 / 1024.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.orientation) + " " + std::to_string(c.location));
        // A plain FrontWorld, because BannerWorld would set portrait and bottom for every case.
        FrontWorld world(c.width, c.height, veil_test::offline());
        deviceOrientation = c.orientation;
        bannerAdLocation = c.location;
        MyAds* ads = addBanner(world);
        // The factors are worked out from the case's size instead of read from the globals, so the
        // check does not lean on the values it tests. In landscape x is 1.875, y is 1.40625 and m
        // is therefore 1.40625.
        const float x = c.orientation == 1 ? c.width / 1024.0f : c.width / 768.0f;
        const float y = c.orientation == 1 ? c.height / 768.0f : c.height / 1024.0f;
        const float m = std::min(x, y);

        EXPECT_EQ(ads->strip()->getTextureFileName(), c.strip);
        EXPECT_NEAR(ads->strip()->getPosition().x, c.at.x, 1e-3f);
        EXPECT_NEAR(ads->strip()->getPosition().y, c.at.y, 1e-3f);
        EXPECT_FLOAT_EQ(ads->strip()->getScaleX(), x);
        EXPECT_FLOAT_EQ(ads->strip()->getScaleY(), y);
        EXPECT_FALSE(ads->strip()->isVisible());
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(ads->banner(i)->getTextureFileName(), "banner_ad_" + std::to_string(i) + ".png");
            EXPECT_EQ(ads->banner(i)->getPosition(), ads->strip()->getPosition());
            EXPECT_FLOAT_EQ(ads->banner(i)->getScale(), m);
            // The banners start hidden by opacity, the strip by its visible flag, so each needs
            // its own check.
            EXPECT_EQ(ads->banner(i)->getOpacity(), 0);
        }
        EXPECT_EQ(ads->touchArea()->getTextureFileName(), "banner_touch.png");
        EXPECT_EQ(ads->touchArea()->getPosition(), ads->strip()->getPosition());
        EXPECT_FLOAT_EQ(ads->touchArea()->getScale(), m);
        EXPECT_EQ(ads->touchArea()->getOpacity(), 0);
        EXPECT_EQ(ads->getItButton()->getParent(), ads->touchArea());
        // A position in the touch area's own space, which is why it is the same at both screen
        // sizes.
        EXPECT_EQ(ads->getItButton()->getPosition(), eng::Vec2(630, 42));
        EXPECT_EQ(ads->getItButton()->getOpacity(), 0);
    }
}

TEST(MyAds, EachTickFollowsTheConnectionTheBannerReportAndAdManage) {
    struct Case {
        const char* name;
        bool online, bannerHidden, adManage;
        bool houseBannerUp; // else the network banner is asked to show (or, with AdManage, nothing shows)
    };
    // Offline, the house banner is up whatever the report says; online, it needs the network
    // banner to be hidden. AdManage overrides both and keeps everything down.
    const std::vector<Case> cases = {
        {"offline", false, false, false, true},
        {"offline, network banner hidden", false, true, false, true},
        {"online, network banner hidden", true, true, false, true},
        {"online, network banner shown", true, false, false, false},
        {"AdManage offline", false, false, true, false},
        {"AdManage online", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BannerWorld banner(768, 1024, c.online);
        FrontWorld& world = banner.world;
        // True stands for a network banner reported as hidden, the reverse of how the global's
        // name reads.
        IsBannerShow = c.bannerHidden;
        AdManage = c.adManage;
        MyAds* ads = addBanner(world);
        world.activity().clearCalls();
        world.until(world.now() + 1.0f);

        const int n = ticks(world);
        // One second holds ten ticks of 0.1 s; one more or less allows for frames not falling
        // exactly on the tick.
        EXPECT_GE(n, 9);
        EXPECT_LE(n, 11) << "one tick every 0.1 s";
        // With AdManage on, neither banner shows, and the Java side is still told to hide its own
        // at every tick.
        const bool networkBanner = !c.houseBannerUp && !c.adManage;
        EXPECT_EQ(world.calls("hideAd"), networkBanner ? 0 : n);
        EXPECT_EQ(world.calls("showAd"), networkBanner ? n : 0);
        // AdManage settles the matter before the connection is asked about.
        EXPECT_EQ(world.calls("isConnected"), c.adManage ? 0 : n);
        const int opacity = c.houseBannerUp ? 255 : 0;
        EXPECT_EQ(ads->getItButton()->getOpacity(), opacity);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(ads->banner(i)->getOpacity(), opacity) << i;
        // The strip also stands while the network banner is shown, so it does not follow the house
        // banner's opacity.
        EXPECT_EQ(ads->strip()->isVisible(), !c.adManage);
        // BannerSec counts from creation and n from clearCalls, so they agree because no tick
        // falls between the two.
        EXPECT_EQ(BannerSec, c.houseBannerUp ? n : 0)
            << "the turn advances only while the house banner is up";
    }
}

TEST(MyAds, TheBannersTakeTurnsEvery60TicksAndOnlyTheOpenedOneShows) {
    BannerWorld banner(768, 1024, false);
    FrontWorld& world = banner.world;
    MyAds* ads = addBanner(world);
    world.activity().clearCalls();
    // From creation on, the one picture that shows is the one a tap would open.
    EXPECT_EQ(visibleBanners(ads), 1);
    EXPECT_TRUE(ads->banner(1)->isVisible());

    struct Turn {
        int tick, bannerNo;
    };
    // Pairs the last tick of a turn with the first of the next: 59 and 60, 119 and 120, 179 and
    // 180. At 180 the turn wraps from banner 3 to 1.
    const std::vector<Turn> turns = {{59, 1}, {60, 2}, {119, 2}, {120, 3}, {179, 3}, {180, 1}, {240, 2}};
    for (const Turn& t : turns) {
        runTicks(world, t.tick - ticks(world));
        // Fatal, because runTicks may give up early and the checks below mean nothing at another
        // tick.
        ASSERT_EQ(ticks(world), t.tick);
        SCOPED_TRACE(t.tick);
        EXPECT_EQ(BannerNo, t.bannerNo);
        EXPECT_EQ(visibleBanners(ads), 1);
        EXPECT_TRUE(ads->banner(t.bannerNo)->isVisible());
        // The counter restarts when the turn passes on: 59 at tick 59, 0 at tick 60, 59 again at
        // tick 119.
        EXPECT_EQ(BannerSec, t.tick % 60);
    }
}

TEST(MyAds, ATapOnTheBannerOpensItsPageOnlyWhileTheHouseBannerIsUp) {
    struct Case {
        const char* name;
        int account;
        bool online;     // with the network banner reported shown: the house banner stays down
        int ticksBefore; // 0: before the first tick, when nothing shows yet
        int bannerNo;
        bool onBanner;
        const char* opened; // nullptr: nothing
        const char* logLine;
    };
    const std::vector<Case> cases = {
        {"up, banner 1", 1, false, 1, 1, true, kHouseBannerLink1, "Open Link 1"},
        {"up, banner 2", 1, false, 1, 2, true, kHouseBannerLink2, "Open Link 2"},
        {"up, banner 3", 1, false, 1, 3, true, kHouseBannerLink3, "Open Link3"},
        {"other account, up", 2, false, 1, 2, true, kHouseBannerLink2, "Open Link 2"},
        {"up, beside the strip", 1, false, 1, 1, false, nullptr, nullptr},
        {"before the first tick", 1, false, 0, 1, true, nullptr, nullptr},
        {"network banner up", 1, true, 3, 1, true, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BannerWorld banner(1080, 1920, c.online);
        FrontWorld& world = banner.world;
        AccountNo = c.account;
        MyAds* ads = addBanner(world);
        // This account has its own first picture, and its button is scaled to nothing and placed
        // far out; the links stay the same.
        if (c.account == 2) {
            EXPECT_EQ(ads->banner(1)->getTextureFileName(), "banner_ad_kmr1.png");
            EXPECT_EQ(ads->getItButton()->getPosition(), eng::Vec2(6300, 420));
            EXPECT_EQ(ads->getItButton()->getScale(), 0);
        }
        runTicks(world, c.ticksBefore);
        // Written after the ticks to choose the turn directly; after so few ticks the next change
        // is still far off.
        BannerNo = c.bannerNo;
        eng::LogCapture log;
        world.audio().clearCalls();
        // The strip's centre, from the design: (384, 50) at 1080 x 1920; or 200 points above it.
        const eng::Vec2 at(384 * scaleX, 50 * scaleY + (c.onBanner ? 0 : 200));
        // On the banner this is (540, 93.75). The strip is 100 * 1.875 = 187.5 high from the
        // bottom edge, so the other point, at y = 293.75, lies above it.
        world.tap(at);

        EXPECT_EQ(world.count("button.mp3"), c.opened ? 1 : 0);
        EXPECT_EQ(log.contains("Banner no is " + std::to_string(c.bannerNo)), c.opened != nullptr);
        if (c.opened) {
            EXPECT_TRUE(log.contains(c.logLine));
            // Fatal, since back() on the next line needs an entry.
            ASSERT_EQ(world.urls().opened().size(), 1u);
            EXPECT_EQ(world.urls().opened().back(), c.opened);
        } else {
            EXPECT_TRUE(world.urls().opened().empty());
        }
        // The lift logs the touch in the layer's space and in the strip's (768 x 100, stretched).
        const eng::Vec2 inStrip(384, 50 + (c.onBanner ? 0 : 200) / scaleY);
        // Both points are logged even when the tap opens nothing.
        EXPECT_TRUE(log.contains(formatted("Move: X= %f  and  Y=%f", at.x, at.y)));
        EXPECT_TRUE(log.contains(
            formatted("temp: X= %f  and  Y=%f", ads->stripTouchPoint().x, ads->stripTouchPoint().y)));
        EXPECT_EQ(ads->touchPoint(), at);
        // 200 screen points are 200 / 1.875 = 106.67 in the strip's space, giving y = 156.67,
        // beyond its height of 100. The conversion rounds, so these are compared with a tolerance
        // while the log line above is matched against the stored value.
        EXPECT_NEAR(ads->stripTouchPoint().x, inStrip.x, 1e-3f);
        EXPECT_NEAR(ads->stripTouchPoint().y, inStrip.y, 1e-3f);
    }
}
