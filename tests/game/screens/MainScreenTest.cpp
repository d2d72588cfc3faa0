// The title screen driven headless: its start-up timeline, voices, music, menu, back key and pop-up openers.
#include "game/screens/MainScreen.h"
#include "engine/core/TransitionPageTurn.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/popups/RingAlert.h"
#include "game/popups/RingAlertExtra.h"
#include "game/popups/RingAlert_MoreGame.h"
#include "game/screens/LevelSelect.h"
#include "game/shell/java/AdmobHelper.h"
#include "game/shell/state/BuildSettings.h"
#include "game/web/WebServiceBase.h"
#include "tests/support/DialogLayout.h"
#include "tests/support/FrontWorld.h"
#include "tests/support/LocalWebService.h"
#include "tests/support/LoopbackListener.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>

using veil_test::FrontWorld;
using veil_test::offline;

namespace {

// The returned pointer is borrowed from the running scene. Starting the title again builds another
// screen, so a caller must then take the new pointer, as the music test does for its second visit.
MainScreen* startMainScreen(FrontWorld& world) {
    world.start(MainScreen::scene());
    return world.top<MainScreen>();
}

// The cast is unchecked: it holds only while the item's normal image is a sprite. The file name
// then tells which picture of a toggling item is showing.
std::string pictureOf(eng::MenuItemImage* item) {
    return static_cast<eng::Sprite*>(item->getNormalImage())->getTextureFileName();
}

// Compares each axis on its own within 0.01, because scaled positions are float products and need
// not match exactly. The label tells which item failed.
void expectNear(const eng::Vec2& actual, const eng::Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

} // namespace

TEST(MainScreen, TheStartUpTimelineGatesTouchAndPlacesEverything) {
    FrontWorld world(1080, 1920, offline());
    MainScreen* screen = startMainScreen(world);
    ASSERT_NE(screen, nullptr);
    // The play button's full size is this scale, not 1, so the last row below compares against it.
    const float m = minscale;
    struct Row {
        float t;
        bool touch;
        float playScale; // < 0: still growing, not checked
    };
    // Times must rise from row to row, since the clock only runs forward. A scale of 0 is a real
    // check that the button has not begun to grow, while -1 skips the check. The rows at 2.95 and
    // 3.05 bracket the moment touch comes on.
    const std::vector<Row> rows = {
        {0.1f, false, 0},  {1.2f, false, 0},  {2.5f, false, 0},
        {2.95f, false, 0}, {3.05f, true, -1}, {3.58f, true, m},
    };
    for (const Row& row : rows) {
        world.until(row.t);
        SCOPED_TRACE(row.t);
        EXPECT_EQ(screen->isTouchEnabled(), row.touch);
        if (row.playScale >= 0) {
            EXPECT_NEAR(screen->playButton()->getScale(), row.playScale, 0.03f);
        }
    }
    // Everything has arrived by 4 s; the info item never comes in.
    world.until(4.0f);
    // Positions are layout numbers times the screen scale. The tests on a 768 by 1024 screen tap
    // the same numbers unscaled, for example (352, 850) for the title.
    expectNear(screen->soundItem()->getPosition(), {710 * scaleX, 890 * scaleY}, "sound");
    expectNear(screen->moreGamesItem()->getPosition(), {710 * scaleX, 760 * scaleY}, "more games");
    expectNear(screen->shareItem()->getPosition(), {710 * scaleX, 630 * scaleY}, "share");
    expectNear(screen->rateItem()->getPosition(), {630 * scaleX, 80 * scaleY}, "rate");
    expectNear(screen->infoItem()->getPosition(), {1100 * scaleX, 630 * scaleY}, "info");
    expectNear(screen->title()->getPosition(), {352 * scaleX, 850 * scaleY}, "title");
    expectNear(screen->model()->getPosition(), {542 * scaleX, 198 * scaleY}, "model");
    EXPECT_EQ(screen->menu()->getLocalZOrder(), 10);
    // The privacy blink turns on and off every 0.2 s.
    bool shown = false, hidden = false;
    // Visibility is sampled after every frame, and both states must turn up. The loop therefore
    // has to outlast one full on-and-off cycle of 0.4 s.
    for (int i = 0; i < 30; ++i) {
        world.frames(1);
        (screen->privacyBlink()->isVisible() ? shown : hidden) = true;
    }
    EXPECT_TRUE(shown && hidden);
}

TEST(MainScreen, PlayFiresOnceFromThreeSecondsAndTurnsThePageToTheLevelMap) {
    FrontWorld world(768, 1024, offline());
    MainScreen* screen = startMainScreen(world);
    const eng::Vec2 play(221, 472);

    world.until(2.9f);
    world.tap(play); // touch is still off, and the button has no size yet
    // Opacity is the trace that play leaves: 255 means it has not fired, and the successful tap
    // further down lowers it to 254.
    EXPECT_EQ(screen->playButton()->getOpacity(), 255);

    world.until(3.1f);
    // Clearing the recorded calls makes the counts below belong to this one tap, without the
    // greeting or anything else played earlier.
    world.audio().clearCalls();
    world.tap(play); // still growing: the first tap fires
    EXPECT_EQ(screen->playButton()->getOpacity(), 254);
    EXPECT_FALSE(isSplash);
    EXPECT_FALSE(screen->isTouchEnabled());
    EXPECT_EQ(world.count("particle.mp3"), 1);
    EXPECT_EQ(world.count("button.mp3"), 1);
    bool hearts = false;
    // The button may have other children, so the loop looks for any particle system among them
    // instead of relying on a position or a tag.
    for (eng::Node* child : screen->playButton()->getChildren())
        hearts = hearts || dynamic_cast<eng::ParticleSystem*>(child) != nullptr;
    EXPECT_TRUE(hearts);

    // Touch stays off after play, even when a pop-up reports its close.
    RingIndex = 20;
    // RingIndex is a message that the screen picks up on its next frame and sets back to 0.
    // Normally 20 gives touch back, as the exit dialog test shows. After play the message must
    // still be consumed, but without that effect.
    world.frames(1);
    EXPECT_EQ(RingIndex, 0);
    EXPECT_FALSE(screen->isTouchEnabled());
    world.backKey(); // nothing may open over a screen that is leaving
    EXPECT_EQ(screen->getChildByTag(1005), nullptr);

    // Play does not change the scene at once: the turn is looked for about a second after the tap.
    // The wait must end inside the 0.5 s turn, because only then is the transition the running
    // scene. The next step of 0.6 s outlasts it.
    world.advance(0.95f);
    auto* turn = dynamic_cast<eng::TransitionPageTurn*>(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(turn, nullptr) << "a page turn leads to the level map";
    EXPECT_FLOAT_EQ(turn->getDuration(), 0.5f);
    EXPECT_EQ(isWebPosterLoaded, 3);
    world.advance(0.6f);
    EXPECT_EQ(world.topClass(), "LevelSelect");
}

TEST(MainScreen, TheGreetingAndTheSpokenTitleKeepTheirVoicesFromOverlapping) {
    FrontWorld world(768, 1024, offline());
    MainScreen* screen = startMainScreen(world);
    // The samples at 0.95 s and 1.05 s pin the greeting to about one second after the start.
    world.until(0.95f);
    EXPECT_EQ(world.count("welcome_splash.mp3"), 0);
    world.until(1.05f);
    EXPECT_EQ(world.count("welcome_splash.mp3"), 1);
    EXPECT_TRUE(screen->isTitleVoiceBusy());

    struct Tap {
        float t;
        int titleVoices; // "title.mp3" played so far
    };
    // Busy until 3.45 s (greeting), then for 1.85 s after each spoken title.
    const std::vector<Tap> taps = {{3.2f, 0}, {3.5f, 1}, {4.0f, 1}, {5.3f, 1}, {5.5f, 2}};
    for (const Tap& tap : taps) {
        world.until(tap.t);
        world.tap(eng::Vec2(352, 850));
        EXPECT_EQ(world.count("title.mp3"), tap.titleVoices) << tap.t;
    }
}

TEST(MainScreen, TheMusicStartsOncePerRunAndFollowsTheSoundSetting) {
    FrontWorld world(768, 1024, offline());
    // Both settings go in before the screen is built, because it acts on them while starting. A
    // false "isStartSound" stands for a run whose music has not started yet.
    world.settings().setBoolForKey("isStartSound", false);
    world.settings().setBoolForKey("isSound", false);
    MainScreen* screen = startMainScreen(world);
    // Counts starts from the recorded audio calls. The record is not cleared in this test, so the
    // number covers both visits and a second start would show up as 2.
    auto musicStarts = [&] {
        int n = 0;
        for (const auto& call : world.audio().calls())
            n += call.op == "playBackgroundMusic" && call.file == "bg.mp3";
        return n;
    };
    EXPECT_EQ(musicStarts(), 1);
    EXPECT_TRUE(world.settings().getBoolForKey("isStartSound"));
    // Muted music still starts, at volume 0. That is why the sound item only has to raise the
    // volume later and needs no new start.
    EXPECT_FLOAT_EQ(world.audio().getBackgroundMusicVolume(), 0);
    EXPECT_EQ(pictureOf(screen->soundItem()), "BT_Mute.png");
    world.until(1.1f);
    EXPECT_EQ(world.count("welcome_splash.mp3"), 1) << "effects play with the music muted";

    // The sound item turns the music on, and the setting with it.
    world.until(2.6f);
    // The menu answers already at 2.6 s, although the screen's own isTouchEnabled stays false
    // until about 3 s. The two are gated separately.
    world.tapOn(screen->soundItem());
    EXPECT_TRUE(world.settings().getBoolForKey("isSound"));
    EXPECT_FLOAT_EQ(world.audio().getBackgroundMusicVolume(), 1);
    EXPECT_EQ(pictureOf(screen->soundItem()), "BT_Sound.png");

    // A second visit in the run does not start the music again, yet applies the setting.
    world.settings().setBoolForKey("isSound", false);
    // The first screen's pointer is replaced here, since the picture check below must look at the
    // item of the new visit.
    screen = startMainScreen(world);
    world.frames(2);
    EXPECT_EQ(musicStarts(), 1);
    EXPECT_FLOAT_EQ(world.audio().getBackgroundMusicVolume(), 0);
    EXPECT_EQ(pictureOf(screen->soundItem()), "BT_Mute.png");
}

TEST(MainScreen, OnlineItOpensThePosterAndTheHiddenListOfflineNothing) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        FrontWorld world(768, 1024, online ? DesktopActivity::Options{} : offline());
        veil_test::LocalWebService web;
        web.holdPopUpDocuments();
        web.answer("/webservice/api/singlegame/5", "{}");
        // The flag is global and the online pass leaves it true, so without this reset the offline
        // pass would begin with the wrong value.
        isSplash = false;
        // The capture has to exist before the screen starts, because the poster's log line is
        // written during the start.
        eng::LogCapture log;
        MainScreen* screen = startMainScreen(world);

        eng::Node* poster = screen->getChildByTag(102);
        eng::Node* list = screen->getChildByTag(1001);
        EXPECT_EQ(poster != nullptr, online);
        EXPECT_EQ(list != nullptr, online);
        EXPECT_EQ(log.contains("web poster"), online);
        EXPECT_EQ(isSplash, online);
        if (online) {
            EXPECT_NE(dynamic_cast<RingAlert*>(poster), nullptr);
            EXPECT_EQ(poster->getLocalZOrder(), 102);
            EXPECT_EQ(AlertIndex, 201);
            EXPECT_NE(dynamic_cast<RingAlert_MoreGame*>(list), nullptr);
            EXPECT_EQ(list->getLocalZOrder(), 101);
            // The list is in the tree from the start but placed far off the screen at scale 0, so
            // it can load without being seen. Its tag 1001 keeps it apart from the list that a tap
            // opens, which has tag 1005.
            EXPECT_EQ(list->getPosition(), eng::Vec2(50000, 6000));
            EXPECT_EQ(list->getScale(), 0);
            EXPECT_EQ(AlertIndex_MoreGame, 200);
        }
        // Offline the condition is true at once, so that pass does not wait for a request that
        // must never come. The extra 0.2 s afterwards gives a repeated or unwanted request time to
        // arrive before the exact count.
        veil_test::LocalWebService::frameUntil(
            [&] { return !online || web.hits("/webservice/api/singlegame/5") > 0; });
        world.advance(0.2f);
        EXPECT_EQ(web.hits("/webservice/api/singlegame/5"), online ? 1 : 0);
    }
}

TEST(MainScreen, TheBackKeyOpensTheExitDialogOnceAndAClosedPopUpGivesTouchBack) {
    FrontWorld world(768, 1024, offline());
    MainScreen* screen = startMainScreen(world);
    world.until(1.0f);
    // A nonzero value is set first so that the check for 0 below proves that opening the dialog
    // resets it.
    indexScene = 1;
    world.backKey();
    auto* dialog = dynamic_cast<RingAlertExtra*>(screen->getChildByTag(1005));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), 101);
    EXPECT_EQ(AlertIndexEx, 51);
    EXPECT_EQ(indexScene, 0);
    // Opening the dialog asks the Java side about an ad. The count must still be 1 after the
    // second key, which shows that the whole opening path was skipped and not just the new child.
    EXPECT_EQ(world.calls("isAvailAd"), 1);
    EXPECT_EQ(world.count("button.mp3"), 1);

    // A second key and the menu do nothing while the dialog is up.
    world.backKey();
    world.until(2.6f);
    world.tapOn(screen->soundItem());
    EXPECT_EQ(world.calls("isAvailAd"), 1);
    EXPECT_EQ(world.count("button.mp3"), 1);
    // A lookup by tag returns a single node and would hide a duplicate, so the children are
    // counted one by one.
    int dialogs = 0;
    for (eng::Node* child : screen->getChildren())
        dialogs += child->getTag() == 1005;
    EXPECT_EQ(dialogs, 1);

    // No closes the dialog 0.25 s later, before 3 s: its RingIndex 20 turns touch on at the next frame.
    eng::RefPtr<RingAlertExtra> keep(dialog);
    world.tap(veil_test::onDialog(veil_test::kTitleExitPicture, veil_test::kNo));
    EXPECT_EQ(world.count("button.mp3"), 2);
    // The 2.95 s limit does two jobs. It ends the loop if the dialog never closes, leaving the
    // assertion to fail, and it stays ahead of the start-up timeline, which turns touch on by
    // itself at about 3 s. Touch seen on before then can only come from the closed dialog.
    while (dialog->getParent() && world.now() < 2.95f) {
        EXPECT_FALSE(screen->isTouchEnabled());
        world.frames(1);
    }
    ASSERT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(screen->getChildByTag(1005), nullptr);
    // The closing only leaves its message behind. The screen needs one more frame to read
    // RingIndex, clear it and turn touch on.
    world.frames(1);
    EXPECT_EQ(RingIndex, 0);
    EXPECT_TRUE(screen->isTouchEnabled());

    // The screen's own buttons answer again.
    const bool soundWas = world.settings().getBoolForKey("isSound");
    world.tapOn(screen->soundItem());
    EXPECT_EQ(world.count("button.mp3"), 3);
    EXPECT_NE(world.settings().getBoolForKey("isSound"), soundWas);

    // A 2 here is also a message taken on the next frame, and 3 marks it as handled. The play test
    // finds the same 3 once the page turn has begun.
    isWebPosterLoaded = 2;
    world.frames(1);
    EXPECT_EQ(isWebPosterLoaded, 3);
}

TEST(MainScreen, MoreGamesFollowsItsDecisionTable) {
    enum class Result { DeveloperPage, Nothing, List };
    struct Case {
        const char* name;
        int account;
        bool online;
        int fileBytes; // -1: no file
        int allIcons;
        Result result;
    };
    // The last row meets all conditions, and each other row breaks just one of them. The 15 and 16
    // byte rows pin the limit: 16 is the smallest file that counts as ready. Being offline opens
    // nothing, while the other failures fall back to the developer page.
    const std::vector<Case> cases = {
        {"account off", 0, true, 100, 1, Result::DeveloperPage},
        {"offline", 1, false, 100, 1, Result::Nothing},
        {"no file", 1, true, -1, 1, Result::DeveloperPage},
        {"short file", 1, true, 15, 1, Result::DeveloperPage},
        {"icons missing", 1, true, 16, 0, Result::DeveloperPage},
        {"ready", 1, true, 16, 1, Result::List},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontWorld world(768, 1024, c.online ? DesktopActivity::Options{} : offline());
        veil_test::LocalWebService web;
        web.holdPopUpDocuments();
        web.answer("/webservice/api/singlegame/5", "{}");
        isPlayGoogleAccountIndex = c.account;
        isLoadedAllImageFromServer = c.allIcons;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the screen starts. Its content is only repeated letters, so the button's choice rests on
        // the size and not on valid JSON.
        if (c.fileBytes >= 0)
            std::ofstream(world.dir() / "data" / "moregame.json") << std::string(c.fileBytes, 'x');
        MainScreen* screen = startMainScreen(world);
        world.until(2.6f);
        // Comparing with the number of links opened before the tap ties any new link to the tap
        // itself.
        const std::size_t openedBefore = world.urls().opened().size();
        world.tapOn(screen->moreGamesItem());

        EXPECT_EQ(world.count("button.mp3"), 1);
        const bool opened = world.urls().opened().size() > openedBefore;
        EXPECT_EQ(opened, c.result == Result::DeveloperPage);
        if (opened) {
            EXPECT_EQ(world.urls().opened().back(), kDeveloperPageLink);
        }
        // Looking for tag 1005 matters when online, because the hidden list from the start-up is
        // already a child under tag 1001 and must not be taken for the opened one.
        auto* list = dynamic_cast<RingAlert_MoreGame*>(screen->getChildByTag(1005));
        EXPECT_EQ(list != nullptr, c.result == Result::List);
        EXPECT_EQ(isLoadMoreGames, c.result == Result::List);
        if (list) {
            EXPECT_EQ(list->getLocalZOrder(), 101);
            EXPECT_EQ(AlertIndex_MoreGame, 200);
            EXPECT_FALSE(screen->isTouchEnabled());
        }
    }
}

TEST(MainScreen, AServiceThatDoesNotAnswerNeverHoldsUpTheTitle) {
    // It resolves, but its accept queue is full: connects hang until the probe gives up.
    veil_test::LoopbackListener hanging(0);
    ASSERT_TRUE(hanging.fillBacklog());
    // The address must be set before the world is built, because an online world starts its probe
    // at once. The inner scope ends before the reset, so the world is gone by the time the address
    // changes back.
    WebServiceBase::set(hanging.url());
    {
        using Clock = std::chrono::steady_clock;
        FrontWorld world(1080, 1920); // online: the launch probe starts now
        world.start(MainScreen::scene());
        auto* screen = world.top<MainScreen>();
        ASSERT_NE(screen, nullptr);
        // With the launch probe over, the question after 5 s starts a refresh.
        ASSERT_TRUE(world.activity().waitForConnectivityProbe());
        // Starts at zero and keeps the longest frame. An average would hide a single stall among
        // 480 frames.
        Clock::duration slowest{};
        // Eight seconds of the title, with more-games taps before and after a refresh is due. Input is
        // handled as it comes, so each frame is timed with the touches that come before it.
        for (int frame = 0; frame < 8 * 60; ++frame) {
            const Clock::time_point start = Clock::now();
            // The item slides in during the start-up, so its centre is read anew on every frame.
            const eng::Vec2 moreGames = FrontWorld::centreOf(screen->moreGamesItem());
            // At 60 frames a second, frame 200 is about 3.3 s and frame 400 about 6.7 s, one on
            // each side of the 5 s refresh. The finger goes up one frame later, so each tap spans
            // a drawn step as a real one would.
            if (frame == 200 || frame == 400) world.touchDown(moreGames);
            if (frame == 201 || frame == 401) world.touchUp(moreGames);
            world.frame(1.0f / 60);
            slowest = std::max(slowest, Clock::now() - start);
        }
        // A stall detector, not a speed check: a probe on the main thread would hold a frame for the
        // probe's whole 1.5 s; these frames draw nothing and take milliseconds even on a loaded machine.
        EXPECT_LT(slowest, std::chrono::milliseconds(1000))
            << std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count() << " ms";
        EXPECT_EQ(world.count("button.mp3"), 2) << "both taps reached the button";
        // With no answer from the service the button treats the game as offline, which is the row
        // of the decision table that opens nothing.
        EXPECT_TRUE(world.urls().opened().empty());
        // The refresh may still be running after the last frame. Waiting for it settles the answer
        // before it is read.
        ASSERT_TRUE(world.activity().waitForConnectivityProbe());
        EXPECT_FALSE(AdmobHelper::isInternetConnected());
    }
    WebServiceBase::reset();
}

TEST(MainScreen, RateShareAndThePrivacyLinkOpenTheirPages) {
    FrontWorld world(768, 1024, offline());
    MainScreen* screen = startMainScreen(world);
    world.until(3.1f);
    world.tapOn(screen->rateItem());
    // This has to stop the test on failure, since reading the last element of an empty list is
    // undefined.
    ASSERT_FALSE(world.urls().opened().empty());
    EXPECT_EQ(world.urls().opened().back(), kAppStoreLink);

    // The flag is global, so it is cleared first to prove that this tap is what sets it.
    isSharePoster = false;
    world.tapOn(screen->shareItem());
    EXPECT_TRUE(isSharePoster);
    EXPECT_EQ(world.calls("SharePoster"), 1);

    world.tapOn(screen->privacyLink());
    EXPECT_EQ(world.urls().opened().back(), "https://www.quillfern.example/privacy-policy");
}
