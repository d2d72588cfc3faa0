// The control panel inside a level: its buttons after creation, the slide-out menu, sound, home, more
// games, the Next chain through every level and mehndi view, the camera, the back key and the gate of an
// open more-games list.
#include "game/shell/panel/SettingPanel.h"
#include "engine/core/TransitionFade.h"
#include "engine/core/TransitionPageTurn.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/levels/ceremony/Doli.h"
#include "game/levels/ceremony/Dressup.h"
#include "game/levels/ceremony/Mandap.h"
#include "game/levels/mehndi_makeup/Mahendi1.h"
#include "game/levels/mehndi_makeup/Mahendi2.h"
#include "game/levels/mehndi_makeup/Mahendi3.h"
#include "game/levels/mehndi_makeup/Makeup.h"
#include "game/levels/spa/FaceSpa.h"
#include "game/levels/spa/HairSpa.h"
#include "game/levels/spa/HandSpa.h"
#include "game/levels/spa/LegSpa.h"
#include "game/shell/state/BuildSettings.h"
#include "game/shell/ui/Helpers.h"
#include "game/web/WebServiceBase.h"
#include "tests/support/LocalWebService.h"
#include "tests/support/ShellWorld.h"

#include <functional>

using veil_test::ShellWorld;

namespace {

// Gives the bare file name of the item's normal picture, or an empty string when that image is not
// a sprite. A path without a slash comes back whole, because npos + 1 wraps to 0.
std::string pictureOf(const eng::MenuItemImage* item) {
    auto* sprite = dynamic_cast<eng::Sprite*>(item->getNormalImage());
    if (!sprite) return {};
    std::string path = sprite->getTextureFileName();
    return path.substr(path.find_last_of('/') + 1);
}

// A scene whose layer holds nothing but the control panel, as every level attaches it.
eng::Scene* panelScene() {
    auto* scene = eng::Scene::create();
    auto* layer = eng::Layer::create();
    scene->addChild(layer);
    // Once this has run, the tests reach the panel through the global Setting, so a test must
    // build its scene before reading that pointer.
    SetttingPanel(layer);
    return scene;
}

// Turns a point of the design layout into screen coordinates. The axes scale separately, so the
// scale globals must already fit the current world; call it after the ShellWorld is made.
eng::Vec2 design(float x, float y) {
    return eng::Vec2(x * scaleX, y * scaleY);
}

void expectAt(const eng::Node* node, eng::Vec2 at, const char* what) {
    EXPECT_NEAR(node->getPosition().x, at.x, 0.01f) << what;
    EXPECT_NEAR(node->getPosition().y, at.y, 0.01f) << what;
}

// Counts the calls to Java with exactly this name. The record builds up from the start of the
// world, so a test that wants only the effect of one tap clears it first.
int javaCalls(const std::string& method) {
    int n = 0;
    for (const auto& name : DesktopActivity::installed()->callNames())
        n += name == method;
    return n;
}

int count(const std::vector<std::string>& files, const std::string& file) {
    return static_cast<int>(std::count(files.begin(), files.end(), file));
}

} // namespace

TEST(SettingPanel, ButtonsAfterCreationAtEverySize) {
    struct Case {
        int w, h;
        bool photoView, debug;
    } cases[] = {{768, 1024, false, false},
                 {1080, 1920, false, false},
                 {1080, 1920, true, false},
                 {768, 1024, false, true},
                 {1920, 1080, false, false}};
    // Each case gets its own world, and the two flags are set before the scene is built because
    // the panel picks its layout from them while it is being created.
    for (const auto& c : cases) {
        ShellWorld world(c.w, c.h);
        isPhotoView = c.photoView;
        isDebug = c.debug;
        world.start(panelScene());
        ASSERT_NE(Setting, nullptr);
        SettingPanel& panel = *Setting;
        EXPECT_EQ(panel.getLocalZOrder(), 50);
        EXPECT_EQ(panel.menu()->getLocalZOrder(), 12);
        // Next and the camera share the top right corner: the photo view puts the camera there and
        // parks Next at (7100, 9500), far outside the screen, and the other views do the reverse.
        const eng::Vec2 corner = design(68, 970), topRight = design(710, 970), off = design(7100, 9500);
        for (auto* item :
             {panel.menuButton(), panel.soundButton(), panel.homeButton(), panel.moreGamesButton()})
            expectAt(item, corner, "corner buttons");
        EXPECT_TRUE(panel.menuButton()->isVisible());
        EXPECT_FALSE(panel.soundButton()->isVisible());
        EXPECT_FALSE(panel.homeButton()->isVisible());
        EXPECT_FALSE(panel.moreGamesButton()->isVisible());
        EXPECT_FLOAT_EQ(panel.menuButton()->getScale(), minscale);
        EXPECT_EQ(pictureOf(panel.soundButton()), "BT_Sound.png");
        expectAt(panel.nextButton(), c.photoView ? off : topRight, "next");
        expectAt(panel.cameraButton(), c.photoView ? topRight : off, "camera");
        EXPECT_EQ(panel.nextButton()->isVisible(), c.debug);
        EXPECT_EQ(panel.nextButton()->isEnabled(), c.debug);
        // The camera's visibility looks inverted but is right. Outside the photo view it is
        // visible yet parked off screen; in the photo view it stands in the corner and stays
        // hidden until ViewDone() shows it.
        EXPECT_EQ(panel.cameraButton()->isVisible(), !c.photoView);
        EXPECT_FALSE(panel.pauseButton()->isVisible());
        EXPECT_FALSE(panel.pauseButton()->isEnabled());
        // The menu holds its items in this order, so the menu button draws over the slide-outs.
        const auto& items = panel.menu()->getChildren();
        ASSERT_EQ(items.size(), 7u);
        EXPECT_EQ(items[0], panel.soundButton());
        EXPECT_EQ(items[3], panel.menuButton());
        EXPECT_EQ(items[6], panel.cameraButton());
        // The flags are globals that outlive the world, so they are put back before the next case
        // or test.
        isPhotoView = isDebug = false;
    }
}

TEST(SettingPanel, SlideOutMenuAndItsDoubleTap) {
    ShellWorld world(1080, 1920);
    world.start(panelScene());
    SettingPanel& panel = *Setting;
    // Shifts the slide-out positions so that they hang on the menu button. Home ends at 178 *
    // minscale + 68 * (scaleX - minscale), which is 68 * scaleX + 110 * minscale: 110 small-scale
    // units to the right of the menu button. Sound, starting from 288, ends 220 units away.
    const float offset = (scaleX - minscale) * 68;
    world.tap(design(68, 970));
    EXPECT_TRUE(panel.isMenuOpen());
    EXPECT_FALSE(panel.menuButton()->isEnabled()) << "the button waits for its pulse";
    world.tap(design(68, 970)); // a second tap inside the 0.2 s pulse is ignored
    EXPECT_TRUE(panel.isMenuOpen());
    world.advance(0.3f);
    EXPECT_TRUE(panel.menuButton()->isEnabled());
    EXPECT_TRUE(panel.soundButton()->isEnabled());
    EXPECT_TRUE(panel.homeButton()->isVisible());
    expectAt(panel.homeButton(), eng::Vec2(178 * minscale + offset, 970 * scaleY), "home out");
    expectAt(panel.soundButton(), eng::Vec2(288 * minscale + offset, 970 * scaleY), "sound out");
    // More games moves along the other axis: x stays at 68 and y goes from 970 to 885, both in
    // plain design scale, so the offset above plays no part.
    expectAt(panel.moreGamesButton(), design(68, 885), "more games out");
    // Two taps but one sound: the tap that came during the pulse was dropped before it could play
    // anything.
    EXPECT_EQ(count(world.effectsPlayed(), "button.mp3"), 1);

    world.tap(design(68, 970));
    world.advance(0.3f);
    EXPECT_FALSE(panel.isMenuOpen());
    EXPECT_FALSE(panel.homeButton()->isVisible());
    EXPECT_FALSE(panel.soundButton()->isVisible());
    // Closing brings the buttons back under the menu button as well as hiding them, so the next
    // opening starts from the same corner.
    expectAt(panel.homeButton(), design(68, 970), "home back");
    expectAt(panel.moreGamesButton(), design(68, 970), "more games back");
    EXPECT_EQ(count(world.effectsPlayed(), "button.mp3"), 2);
}

TEST(SettingPanel, SoundToggleWritesTheKeySetsTheMusicAndThePicture) {
    ShellWorld world;
    world.start(panelScene());
    SettingPanel& panel = *Setting;
    EXPECT_FLOAT_EQ(world.audio().getBackgroundMusicVolume(), 1.0f);
    world.tap(design(68, 970));
    world.advance(0.3f);
    // The position is read only after the slide has ended; taken earlier, it would be a point on
    // the way and the taps below would miss the button.
    const eng::Vec2 sound = panel.soundButton()->getPosition();
    // Sound starts on, so the first tap mutes. The odd number of taps leaves the key false, which
    // differs from the starting state and lets the new panel below prove that it reads the key.
    for (bool expected : {false, true, false}) {
        world.tap(sound);
        world.advance(0.5f);
        EXPECT_EQ(world.settings().getBoolForKey("isSound"), expected);
        EXPECT_FLOAT_EQ(world.audio().getBackgroundMusicVolume(), expected ? 1.0f : 0.0f);
        EXPECT_EQ(pictureOf(panel.soundButton()), expected ? "BT_Sound.png" : "BT_Mute.png");
    }
    // A new panel starts from the key.
    world.start(panelScene());
    EXPECT_EQ(pictureOf(Setting->soundButton()), "BT_Mute.png");
}

TEST(SettingPanel, HomeTurnsThePageBackToTheLevelMap) {
    ShellWorld world;
    world.start(panelScene());
    // Home is hidden until the menu is open, so the menu has to be opened and its slide finished
    // before home can be tapped.
    world.tap(design(68, 970));
    world.advance(0.3f);
    world.tap(Setting->homeButton()->getPosition());
    auto* turn = dynamic_cast<eng::TransitionPageTurn*>(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(turn, nullptr);
    EXPECT_FLOAT_EQ(turn->getDuration(), 0.5f);
    EXPECT_TRUE(turn->isBackwards());
    // The calls are searched for stopAllEffects in any position, so other audio calls around it do
    // not matter.
    bool stopped = false;
    for (const auto& call : world.audio().calls())
        stopped |= call.op == "stopAllEffects";
    EXPECT_TRUE(stopped);
    world.advance(0.6f);
    EXPECT_EQ(nodeClassName(world.topLayer()), "LevelSelect");
}

TEST(SettingPanel, MoreGamesOnlineAndOffline) {
    struct Case {
        bool online, loadMoreGames;
        int accountIndex;
        bool listOpens, storeOpens;
    } cases[] = {
        {false, false, 1, false, false}, {false, true, 1, false, false}, {true, true, 1, true, false},
        {true, false, 1, false, true},   {false, false, 0, false, true},
    };
    for (const auto& c : cases) {
        DesktopActivity::Options options;
        // The connection state goes in through the options because the world takes them in its
        // constructor.
        options.offline = !c.online;
        ShellWorld world(768, 1024, options);
        veil_test::LocalWebService service;
        service.holdPopUpDocuments(); // the list waits for its document while the test looks at it
        isLoadMoreGames = c.loadMoreGames;
        isPlayGoogleAccountIndex = c.accountIndex;
        // Cleared first, so that the 200 expected below can only have been written by this tap.
        AlertIndex_MoreGame = 0;
        world.start(panelScene());
        world.tap(design(68, 970));
        world.advance(0.3f);
        world.tap(Setting->moreGamesButton()->getPosition());
        auto* list = Setting->getChildByTag(1001);
        EXPECT_EQ(list != nullptr, c.listOpens) << c.online << c.loadMoreGames << c.accountIndex;
        if (list) {
            EXPECT_EQ(nodeClassName(list), "RingAlert_MoreGame");
            EXPECT_EQ(list->getLocalZOrder(), 101);
            EXPECT_EQ(AlertIndex_MoreGame, 200);
            EXPECT_TRUE(Setting->menu()->isEnabled()) << "the panel stays on under the list";
        }
        EXPECT_EQ(world.urls().opened().size(), c.storeOpens ? 1u : 0u);
        if (c.storeOpens) {
            EXPECT_EQ(world.urls().opened()[0], kDeveloperPageLink);
        }
        // Every row expects two sounds, also those where nothing opens: the tap on more games is
        // heard before its outcome is known.
        EXPECT_EQ(count(world.effectsPlayed(), "button.mp3"), 2) << "menu and more games";
        // The web service state and both globals would leak into the next row or test, so they are
        // returned to their resting values here.
        WebServiceBase::reset();
        isPlayGoogleAccountIndex = 1;
        isLoadMoreGames = false;
    }
}

TEST(SettingPanel, NextWalksTheLevelChain) {
    // The rows follow the game from the face spa to the level map. Steps between screens fade for
    // 1.5 s and the two rows that end at LevelSelect for 0.5 s. Level 5 moves through its views 1
    // to 3 without an interstitial; view 0 has no successor there and falls back to the map.
    struct Case {
        int level, subView;
        std::function<eng::Scene*()> scene;
        const char* next;
        bool interstitial;
        float fade;
    } cases[] = {
        {1, 0, FaceSpa::scene, "HairSpa", true, 1.5f},
        {2, 0, HairSpa::scene, "HandSpa", true, 1.5f},
        {3, 0, HandSpa::scene, "LegSpa", true, 1.5f},
        {4, 0, LegSpa::scene, "Mahendi1", true, 1.5f},
        {5, 1, Mahendi1::scene, "Mahendi2", false, 1.5f},
        {5, 2, Mahendi2::scene, "Mahendi3", false, 1.5f},
        {5, 3, Mahendi3::scene, "Makeup", false, 1.5f},
        {6, 0, Makeup::scene, "Dressup", true, 1.5f},
        {7, 0, Dressup::scene, "LastScreen", true, 1.5f}, // Next stands off screen there; the rule still
                                                          // holds
        {8, 0, Mandap::scene, "Doli", true, 1.5f},
        {9, 0, Doli::scene, "LevelSelect", true, 0.5f},
        {5, 0, Mahendi1::scene, "LevelSelect", false, 0.5f},
    };
    for (const auto& c : cases) {
        ShellWorld world;
        isPhotoView = false; // the dress-up entry of the case before sets it
        // LevelNumber is set before the scene is built, while SubView has to wait until after the
        // start, or the mehndi scenes would overwrite it.
        LevelNumber = c.level;
        world.start(c.scene());
        SubView = c.subView; // the mehndi views write their own number; the odd case overrides it
        world.advance(0.5f);
        // The old panel is kept in a pointer of its own, since Setting is a global and the level
        // that comes in brings its own panel.
        SettingPanel* panel = Setting;
        // Outside debug, Next starts hidden and disabled; without ViewDone() the tap below would
        // do nothing.
        panel->ViewDone();
        // Creating the level makes Java calls too. Clearing them leaves only what the tap on Next
        // causes, so the loadAdmob count is exact.
        world.activity().clearCalls();
        world.tap(design(710, 970));
        // The old level still runs under the fade; its panel is off until the scene goes.
        EXPECT_EQ(panel->nextButton()->getTag(), 3);
        EXPECT_FALSE(panel->menu()->isEnabled());
        EXPECT_EQ(javaCalls("loadAdmob"), c.interstitial ? 1 : 0) << c.level << "/" << c.subView;
        auto* fade = dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene());
        ASSERT_NE(fade, nullptr) << c.level << "/" << c.subView;
        EXPECT_FLOAT_EQ(fade->getDuration(), c.fade);
        // A tenth of a second past the fade lets the transition finish and hand over to the new
        // scene, for example 1.6 s for a fade of 1.5 s.
        world.advance(c.fade + 0.1f);
        EXPECT_EQ(nodeClassName(world.topLayer()), c.next) << c.level << "/" << c.subView;
    }
}

TEST(SettingPanel, CameraInPhotoViewLeadsToTheLastScreenWithoutAnInterstitial) {
    ShellWorld world;
    LevelNumber = 7;
    isPhotoView = true;
    world.start(panelScene());
    SettingPanel& panel = *Setting;
    EXPECT_FALSE(panel.cameraButton()->isVisible());
    // This tap comes before ViewDone() on purpose: the camera already stands at this point, and
    // only its being hidden keeps it from answering.
    world.tap(design(710, 970));
    EXPECT_EQ(count(world.effectsPlayed(), "camera.mp3"), 0) << "hidden until the level is done";
    panel.ViewDone();
    EXPECT_TRUE(panel.cameraButton()->isVisible());
    EXPECT_FALSE(panel.nextButton()->isVisible());
    // ViewDone() has just added its star burst, so it is the last child. It stands at the camera
    // because in this view the camera, not Next, is the button that leads on.
    auto* stars = panel.getChildren().back();
    EXPECT_EQ(stars->getLocalZOrder(), 90);
    expectAt(stars, design(710, 970), "stars at the camera");
    world.activity().clearCalls();
    world.tap(design(710, 970));
    EXPECT_EQ(count(world.effectsPlayed(), "camera.mp3"), 1);
    EXPECT_EQ(javaCalls("loadAdmob"), 0);
    world.advance(1.6f);
    EXPECT_EQ(nodeClassName(world.topLayer()), "LastScreen");
    // Going to the last screen leaves LevelNumber as it was, so the photo view's 7 survives the
    // change of scene.
    EXPECT_EQ(LevelNumber, 7);
}

TEST(SettingPanel, ViewDoneTwiceGivesTwoBursts) {
    ShellWorld world;
    world.start(panelScene());
    // The count is taken relative to what creation left behind, so the test does not depend on how
    // many children the panel has.
    const auto before = Setting->getChildrenCount();
    Setting->ViewDone();
    Setting->ViewDone();
    EXPECT_EQ(Setting->getChildrenCount(), before + 2);
    EXPECT_EQ(count(world.effectsPlayed(), "particle.mp3"), 2);
}

TEST(SettingPanel, BackKeyTwiceOpensOneExitDialog) {
    ShellWorld world;
    world.start(panelScene());
    world.backKey();
    world.backKey();
    // getChildByTag() would find the first dialog and hide a second one, so the children are
    // counted by tag instead.
    int dialogs = 0;
    for (auto* child : Setting->getChildren())
        dialogs += child->getTag() == 1005;
    EXPECT_EQ(dialogs, 1);
    auto* dialog = Setting->getChildByTag(1005);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(nodeClassName(dialog), "RingAlertExtra");
    EXPECT_EQ(dialog->getLocalZOrder(), 101);
    EXPECT_EQ(AlertIndexEx, 51);
    EXPECT_EQ(count(world.effectsPlayed(), "button.mp3"), 1);
    // The dialog holds off only the back key: the panel's buttons still work.
    world.tap(design(68, 970));
    EXPECT_TRUE(Setting->isMenuOpen());
}

TEST(SettingPanel, AnOpenMoreGamesListHoldsOffEveryButton) {
    ShellWorld world;
    isDebug = true; // Next usable from creation
    world.start(panelScene());
    isDebug = false;
    // A plain layer with the list's z-order and tag is enough to close the gate, so the buttons do
    // not depend on the real list or its web document.
    Setting->addChild(eng::Layer::create(), 101, 1001);
    world.tap(design(68, 970));
    world.tap(design(710, 970));
    EXPECT_FALSE(Setting->isMenuOpen());
    EXPECT_FALSE(eng::Director::getInstance()->isInTransition()) << "Next ignored";
    // The held-off taps must be silent as well, not merely without effect.
    EXPECT_TRUE(world.effectsPlayed().empty());
    // The back key is not held off by the list.
    world.backKey();
    EXPECT_NE(Setting->getChildByTag(1005), nullptr);
}

TEST(LevelCreation, TouchComesOnAfterCreationAndAgainWhenAPopupCloses) {
    ShellWorld world;
    LevelNumber = 9;
    world.start(Doli::scene());
    auto* level = world.top<Doli>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(Setting->getParent(), level);
    EXPECT_EQ(Setting->getLocalZOrder(), 50);
    // Touch is still off when the scene has just started and comes on by itself within the next
    // 0.4 s.
    EXPECT_FALSE(level->isTouchEnabled());
    world.advance(0.4f);
    EXPECT_TRUE(level->isTouchEnabled());
    // Plays the end of a popup by hand: touch is turned off as under an open popup, then RingIndex
    // is set to 20. Within one frame the level takes the value, puts it back to 0 and turns touch
    // on again.
    level->TouchStatus(false);
    RingIndex = 20;
    world.frames(1);
    EXPECT_EQ(RingIndex, 0);
    EXPECT_TRUE(level->isTouchEnabled());
}

TEST(LevelCreation, BannerShownInTheFaceSpaAndFirstMehndiViewOnly) {
    struct Case {
        std::function<eng::Scene*()> scene;
        const char* call;
    } cases[] = {{FaceSpa::scene, "showAd"},  {Mahendi1::scene, "showAd"}, {HairSpa::scene, "hideAd"},
                 {HandSpa::scene, "hideAd"},  {LegSpa::scene, "hideAd"},   {Mahendi2::scene, "hideAd"},
                 {Mahendi3::scene, "hideAd"}, {Makeup::scene, "hideAd"},   {Dressup::scene, "hideAd"},
                 {Mandap::scene, "hideAd"},   {Doli::scene, "hideAd"}};
    // A fresh world for each level keeps the call record apart, so exactly one banner call is
    // expected per level, and none of the opposite kind.
    for (const auto& c : cases) {
        ShellWorld world;
        world.start(c.scene());
        EXPECT_EQ(javaCalls(c.call), 1) << nodeClassName(world.topLayer());
        EXPECT_EQ(javaCalls(std::string(c.call) == "showAd" ? "hideAd" : "showAd"), 0);
    }
}
