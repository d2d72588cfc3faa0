// The dialogs played on a drawn screen at two sizes by the scripted player, tapping the buttons' centres
// worked out from the design: the title screen's exit dialog (no, then play; yes with and without an
// interstitial), the face spa's (rate three times, close, not now to the level map), the social dialog
// and the house banner. A screenshot per dialog in build/test-shots.
#include "engine/core/TransitionFade.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/levels/spa/FaceSpa.h"
#include "game/popups/MyAds.h"
#include "game/popups/RingAlertExtra.h"
#include "game/screens/LevelSelect.h"
#include "game/screens/MainScreen.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/BuildSettings.h"
#include "tests/support/DialogLayout.h"
#include "tests/support/DrawnPlay.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace veil_test;

namespace {

DesktopActivity::Options device(bool interstitialReady) {
    DesktopActivity::Options o = veil_test::offline();
    o.adAvailable = interstitialReady;
    return o;
}

// The position of the first call of that method at or after `from`, or -1.
int callIndex(const DesktopActivity& activity, const std::string& method, std::size_t from) {
    const auto& calls = activity.calls();
    for (std::size_t i = from; i < calls.size(); ++i)
        if (calls[i].method == method) return static_cast<int>(i);
    return -1;
}

class DialogsPlay : public veil_test::DrawnPlay {
protected:
    explicit DialogsPlay(bool interstitialReady = true) : DrawnPlay("dialog", device(interstitialReady)) {}

    // The title screen once its opening choreography is over.
    MainScreen* title() {
        world->start(MainScreen::scene());
        player->wait(3.5);
        return world->top<MainScreen>();
    }
    // The back key on an opener that adds its dialog to `holder`: the dialog, after its pop.
    RingAlertExtra* exitDialogOf(eng::Node* holder) {
        world->backKey();
        auto* dialog = dynamic_cast<RingAlertExtra*>(holder->getChildByTag(1005));
        player->wait(0.45);
        return dialog;
    }
    // Taps the point and returns the game time at which the node has left its parent (at most 0.5 s on).
    float tapAndTimeTheClose(eng::Vec2 at, const eng::Node* node) {
        const float tappedAt = world->now();
        player->tap(at);
        while (node->getParent() && world->now() < tappedAt + 0.5f)
            player->frames(1);
        return world->now() - tappedAt;
    }
};

class DialogsPlayWithoutInterstitial : public DialogsPlay {
protected:
    DialogsPlayWithoutInterstitial() : DialogsPlay(false) {}
};

} // namespace

TEST_P(DialogsPlay, TitleScreenBackKeyThenNoGivesTheScreenBackAndPlayLeadsOn) {
    MainScreen* screen = title();
    ASSERT_NE(screen, nullptr);
    RingAlertExtra* dialog = exitDialogOf(screen);
    ASSERT_NE(dialog, nullptr);
    const eng::RefPtr<RingAlertExtra> keep(dialog);
    EXPECT_EQ(dialog->dialogPicture()->getTextureFileName(), kTitleExitPicture.file);
    EXPECT_FALSE(screen->isTouchEnabled());
    shot("exit_title");

    EXPECT_NEAR(tapAndTimeTheClose(onDialog(kTitleExitPicture, kNo), dialog), 0.25f, 1.0f / 60 + 1e-3f);
    EXPECT_EQ(dialog->getParent(), nullptr);
    player->frames(1);
    EXPECT_EQ(RingIndex, 0);
    EXPECT_TRUE(screen->isTouchEnabled());
    EXPECT_FALSE(eng::Director::getInstance()->isEnding());

    player->tap(eng::Vec2(221 * scaleX, 472 * scaleY)); // play
    player->wait(1.7);
    EXPECT_EQ(world->topClass(), "LevelSelect");
}

TEST_P(DialogsPlay, TitleScreenYesWithAnInterstitialLeavesThroughTheActivity) {
    MainScreen* screen = title();
    RingAlertExtra* dialog = exitDialogOf(screen);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(isAvail) << "the activity answered the screen's question";
    const std::size_t before = world->activity().calls().size();
    player->press(onDialog(kTitleExitPicture, kYes));
    EXPECT_EQ(AlertIndexEx, 0);
    EXPECT_FALSE(isAvail);
    const int marked = callIndex(world->activity(), "setValueForCheckScreen", before);
    ASSERT_GE(marked, 0);
    EXPECT_EQ(world->activity().calls()[static_cast<std::size_t>(marked)].args,
              std::vector<std::string>{"closeApp"});
    EXPECT_GT(callIndex(world->activity(), "loadAdmob", before), marked);
    EXPECT_EQ(dialog->getParent(), screen) << "it waits on screen for the activity";
    // The activity ends the game once its interstitial is over.
    EXPECT_TRUE(eng::Director::getInstance()->isEnding());
    player->release();
}

TEST_P(DialogsPlayWithoutInterstitial, TitleScreenYesEndsTheGameAtOnce) {
    MainScreen* screen = title();
    ASSERT_NE(exitDialogOf(screen), nullptr);
    EXPECT_FALSE(isAvail);
    const std::size_t before = world->activity().calls().size();
    player->press(onDialog(kTitleExitPicture, kYes));
    EXPECT_EQ(AlertIndexEx, 0);
    EXPECT_EQ(callIndex(world->activity(), "setValueForCheckScreen", before), -1);
    EXPECT_EQ(callIndex(world->activity(), "loadAdmob", before), -1);
    EXPECT_TRUE(eng::Director::getInstance()->isEnding());
    player->release();
}

TEST_P(DialogsPlay, FaceSpaRateThreeTimesCloseThenNotNowToTheLevelMap) {
    world->start(eng::Scene::create());
    ScreenManager::onFaceSpa();
    player->wait(1.6);
    auto* level = world->top<FaceSpa>();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(Setting, nullptr);

    eng::RefPtr<RingAlertExtra> dialog(exitDialogOf(Setting));
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), 101);
    EXPECT_EQ(dialog->dialogPicture()->getTextureFileName(), kLevelExitPicture.file);
    shot("exit_level");

    for (int i = 0; i < 3; ++i)
        player->tap(onDialog(kLevelExitPicture, kRate));
    EXPECT_EQ(world->calls("showMoreApps"), 3);
    const auto& opened = world->urls().opened();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), kAppStoreLink), 3);
    EXPECT_EQ(AlertIndexEx, 51) << "still live";
    EXPECT_TRUE(level->isTouchEnabled()) << "the panel leaves the level's input on";
    // A tap on the dialog's picture is answered by the dialog alone: the panel beneath did not hear it.
    const eng::Vec2 rate = onDialog(kLevelExitPicture, kRate);
    EXPECT_GT(Setting->lastTouchLocation().distance(Setting->convertToNodeSpace(rate)), 1.0f);

    tapAndTimeTheClose(onDialog(kLevelExitPicture, kLevelClose), dialog.get());
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(Setting->getChildByTag(1005), nullptr);

    dialog = exitDialogOf(Setting);
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_NEAR(tapAndTimeTheClose(onDialog(kLevelExitPicture, kNotNow), dialog.get()), 0.25f,
                1.0f / 60 + 1e-3f);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(dialog->getPosition(), eng::Vec2(50000, 50000)) << "out of sight from the tap on";
    auto* fade = dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 1.5f);
    EXPECT_TRUE(eng::Director::getInstance()->isInTransition()) << "gone while the fade runs";
    player->wait(1.4);
    EXPECT_EQ(world->topClass(), "LevelSelect");
    EXPECT_FALSE(eng::Director::getInstance()->isInTransition());
}

TEST_P(DialogsPlay, SocialDialogOpensThePrivacyPageAndCloses) {
    MainScreen* screen = title();
    screen->onSocial(nullptr); // the info item's handler; the item itself stays off screen
    auto* dialog = dynamic_cast<RingAlertExtra*>(screen->getChildByTag(1005));
    ASSERT_NE(dialog, nullptr);
    const eng::RefPtr<RingAlertExtra> keep(dialog);
    player->wait(1.35);
    shot("social");

    player->tap(onDialog(kSocialPicture, kPrivacy));
    player->wait(0.55);
    ASSERT_EQ(world->urls().opened().size(), 1u);
    EXPECT_EQ(world->urls().opened().back(), "https://www.quillfern.example/privacy-policy");

    player->tap(onDialog(kSocialPicture, kSocialClose));
    player->wait(2.0);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_TRUE(screen->isTouchEnabled());
}

TEST_P(DialogsPlay, HouseBannerShowsWhileOffline) {
    deviceOrientation = 2;
    bannerAdLocation = 2;
    auto* root = eng::Scene::create();
    auto* ads = MyAds::create();
    root->addChild(ads);
    world->start(root);
    player->wait(0.2);
    EXPECT_EQ(ads->getItButton()->getOpacity(), 255);
    shot("house_banner");
    player->tap(eng::Vec2(384 * scaleX, 50 * scaleY));
    ASSERT_EQ(world->urls().opened().size(), 1u);
    EXPECT_EQ(world->urls().opened().back(), kHouseBannerLink1);
}

INSTANTIATE_TEST_SUITE_P(Screens, DialogsPlay, testing::Values(ScreenSize{768, 1024}, ScreenSize{1080, 1920}),
                         sizeCaseName);
INSTANTIATE_TEST_SUITE_P(Screens, DialogsPlayWithoutInterstitial,
                         testing::Values(ScreenSize{768, 1024}, ScreenSize{1080, 1920}), sizeCaseName);
