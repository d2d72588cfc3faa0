// The desktop stand-in for the Java activity: answers on later frames as Java would, the rewarded video,
// leaving through the exit dialog, links, sharing, connectivity, and missing methods.
#include "engine/base/Log.h"
#include "game/shell/java/AdmobHelper.h"
#include "game/shell/state/BuildSettings.h"
#include "game/web/WebServiceBase.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/ShellWorld.h"

using veil_test::ShellWorld;

// Exercises AdmobHelper against a ShellWorld whose DesktopActivity::Options choose ad
// availability, video length, the offline state and the missing methods. A call is usually
// followed by frames or advance before its effect is checked, because answers come back through
// globals such as isAvail, through settings keys or through the Director's ending state. The
// connectivity cases pair a LoopbackListener with WebServiceBase::set, destroy the listener to
// make the service unreachable, and finish with WebServiceBase::reset so the address doesn't carry
// over into later cases.
TEST(DesktopActivity, AdAvailabilityAnswersOnALaterFrame) {
    for (bool available : {true, false}) {
        DesktopActivity::Options options;
        options.adAvailable = available;
        ShellWorld world(768, 1024, options);
        // Starts at the opposite of the expected answer: with available true the flag is false
        // until the callback flips it, so a callback that never comes can't pass for a right one.
        isAvail = !available;
        AdmobHelper::isAvailAd();
        EXPECT_EQ(isAvail, !available) << "no answer inside the call";
        world.frames(3);
        EXPECT_EQ(isAvail, available);
    }
}

TEST(DesktopActivity, RewardedVideoPlaysForItsTimeThenUnlocksTheRequestedItem) {
    DesktopActivity::Options options;
    options.videoSeconds = 1.0f;
    ShellWorld world(768, 1024, options);
    // The index changes between request and reward, 91 at the call and 19 at the callback, which
    // shows that the item is picked when the reward arrives and not when the video is asked for.
    requestVideoItemIndex = 91;
    AdmobHelper::loadAdcolony_Reward();
    requestVideoItemIndex = 19; // asked for a second item while the first video plays
    // 0.9 s falls short of the 1.0 s video and the next 0.2 s brings the total to 1.1 s, so the
    // two steps bracket its end.
    world.advance(0.9f);
    EXPECT_FALSE(world.settings().getBoolForKey("V4VC_PlayVideo19"));
    world.advance(0.2f);
    EXPECT_TRUE(world.settings().getBoolForKey("V4VC_PlayVideo19")) << "the index when the callback arrives";
    EXPECT_FALSE(world.settings().getBoolForKey("V4VC_PlayVideo91"));
    EXPECT_TRUE(world.settings().getBoolForKey("V4VC_VideoAdd"));
}

TEST(DesktopActivity, LeavingThroughTheExitDialogEndsTheGameAfterTheInterstitial) {
    {
        // The control run without "closeApp". Its scope destroys this world before the second one
        // is built, so no state of it is still live there.
        ShellWorld world;
        AdmobHelper::loadAdmob();
        world.frames(3);
        EXPECT_FALSE(eng::Director::getInstance()->isEnding()) << "an interstitial alone ends nothing";
    }
    ShellWorld world;
    // Must come before loadAdmob. The same three frames that ended nothing above now end the game,
    // so this value makes the difference.
    AdmobHelper::setValueForCheckScreen("closeApp");
    AdmobHelper::loadAdmob();
    EXPECT_FALSE(eng::Director::getInstance()->isEnding());
    world.frames(3);
    EXPECT_TRUE(eng::Director::getInstance()->isEnding());
}

TEST(DesktopActivity, LinksOpenThroughTheUrlOpenerAndSharingLogsThePicture) {
    ShellWorld world;
    eng::LogCapture log;
    AdmobHelper::showMoreApps(kDeveloperPageLink);
    // This link leaves no entry in opened(), which still holds one element after both calls.
    AdmobHelper::showMoreApps("intent://x");
    EXPECT_EQ(world.urls().opened(), std::vector<std::string>{kDeveloperPageLink});
    AdmobHelper::ShareImageJNI();
    AdmobHelper::SaveImageAndroidJNI();
    const std::string picture = eng::FileUtils::getInstance()->getWritablePath() + "RenderedImage.jpg";
    int mentions = 0;
    // A line counts once however often it holds the path, so 2 means two log lines, one for
    // sharing and one for saving.
    for (const auto& line : log.texts())
        mentions += line.find(picture) != std::string::npos;
    EXPECT_EQ(mentions, 2);
}

TEST(DesktopActivity, ConnectivityFollowsTheWebServiceWithACache) {
    {
        DesktopActivity::Options options;
        options.offline = true;
        ShellWorld world(768, 1024, options);
        // The listener is up and reachable, so a false answer has to come from the offline option.
        veil_test::LoopbackListener service;
        WebServiceBase::set(service.url());
        EXPECT_FALSE(AdmobHelper::isInternetConnected()) << "--offline wins";
        WebServiceBase::reset();
    }
    ShellWorld world;
    auto service = std::make_unique<veil_test::LoopbackListener>();
    WebServiceBase::set(service->url());
    EXPECT_TRUE(AdmobHelper::isInternetConnected()) << "a new service's first question waits for its probe";
    // From here a probe finds nobody listening, yet the earlier true answer stays in use until a
    // later probe has finished.
    service.reset();
    EXPECT_TRUE(AdmobHelper::isInternetConnected()) << "the answer is kept a few seconds";
    world.advance(4.9f);
    EXPECT_TRUE(AdmobHelper::isInternetConnected());
    ASSERT_TRUE(world.activity().waitForConnectivityProbe());
    EXPECT_TRUE(AdmobHelper::isInternetConnected()) << "no new probe within 5 s";
    // 4.9 s plus 0.2 s makes 5.1 s, just past the 5 s limit. The question that starts the new
    // probe still gets the old answer; the false one shows after waitForConnectivityProbe has let
    // that probe finish.
    world.advance(0.2f);
    EXPECT_TRUE(AdmobHelper::isInternetConnected()) << "a new probe starts; the finished one answers";
    ASSERT_TRUE(world.activity().waitForConnectivityProbe());
    EXPECT_FALSE(AdmobHelper::isInternetConnected());
    WebServiceBase::reset();
}

TEST(DesktopActivity, TheFirstFrameStartsAProbeWhoseAnswerTheFirstQuestionGets) {
    auto service = std::make_unique<veil_test::LoopbackListener>();
    WebServiceBase::set(service->url());
    {
        ShellWorld world;
        world.frames(1);
        ASSERT_TRUE(world.activity().waitForConnectivityProbe());
        // The service is gone before the first question, so a true answer can't come from a probe
        // started by the question itself.
        service.reset();
        EXPECT_TRUE(AdmobHelper::isInternetConnected()) << "answered by the launch probe";
    }
    WebServiceBase::reset();
}

TEST(DesktopActivity, RecordsEveryCallAndLacksWhatItIsToldToLack) {
    DesktopActivity::Options options;
    // Four helper calls below leave two records: the calls to missing methods aren't logged, so
    // hideAd sits at index 0, and the connectivity question answers false.
    options.missing = {"isConnected", "showAd"};
    ShellWorld world(768, 1024, options);
    AdmobHelper::showAd();
    AdmobHelper::hideAd();
    AdmobHelper::setValueForCheckScreen("closeApp");
    EXPECT_FALSE(AdmobHelper::isInternetConnected());
    // An ASSERT, because the lines after it index into the list and would read past its end if it
    // were shorter.
    ASSERT_EQ(world.activity().calls().size(), 2u);
    EXPECT_EQ(world.activity().calls()[0].method, "hideAd");
    EXPECT_EQ(world.activity().calls()[1].method, "setValueForCheckScreen");
    EXPECT_EQ(world.activity().calls()[1].args, std::vector<std::string>{"closeApp"});
}

TEST(DesktopActivity, HandsTheAdIdentifiersBackAtStartLikeTheJavaSide) {
    ShellWorld world;
    world.frames(2);
    ASSERT_EQ(world.activity().callNames(), std::vector<std::string>{"loadApp"});
    // The parentheses around the vector keep the preprocessor from taking the commas inside the
    // braces as macro argument separators.
    EXPECT_EQ(
        world.activity().calls()[0].args,
        (std::vector<std::string>{kAdAppId, kAdUnitBanner, kAdUnitInterstitial, kAdUnitRewarded, "", ""}));
}
