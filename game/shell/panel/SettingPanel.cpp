/*
 * Builds the buttons that lie over a level and turns their taps into sound changes, pop-ups and
 * scene changes. init places everything from the scale globals and the isPhotoView and isDebug
 * flags, so those must be set before SetttingPanel is called. ViewDone later reveals the button
 * that leads onward. The button handlers ignore taps while the more-games list is a child of the
 * panel, and leaving through home or Next switches the menu off so that no second exit can start.
 */
#include "game/shell/panel/SettingPanel.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/platform/settings/UserDefault.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/popups/MoreGamesChoice.h"
#include "game/popups/PopUpStack.h"
#include "game/popups/PopUpTags.h"
#include "game/popups/RingAlertExtra.h"
#include "game/shell/java/AdmobHelper.h"
#include "game/shell/navigation/Routes.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/state/BuildSettings.h"
#include "game/shell/state/Globals.h"
#include "game/shell/ui/Helpers.h"

using namespace eng;

// The level owns the panel as its child; Setting is a plain pointer that holds no reference. A
// second call points Setting at the newer panel, even while the older one is still alive.
void SetttingPanel(Node* level) {
    Setting = SettingPanel::create();
    level->addChild(Setting, 50);
}

// A new scene is built before the old one goes, so Setting may already name the next level's panel
// when this one dies. The comparison keeps the old panel from clearing that pointer.
SettingPanel::~SettingPanel() {
    // Levels reach their panel through Setting; never leave it pointing at a freed panel.
    if (Setting == this) Setting = nullptr;
}

bool SettingPanel::init() {
    if (!Layer::init()) return false;

    followsLastTouch_ = true;
    listenToTouches();

    // Makes 68 * minscale + menuOffset_ equal 68 * scaleX, the corner's x, while the gaps between
    // the sliding buttons grow with minscale as the buttons do. With scaleX 1.5 and minscale 1.25
    // the offset is 17: the corner stays at 85 + 17 = 102, and home slides to 222.5 + 17 = 239.5.
    menuOffset_ = (scaleX - minscale) * 68;

    auto item = [](const char* file, void (SettingPanel::*handler)(Ref*), SettingPanel* panel, Vec2 at) {
        auto* button =
            MenuItemImage::create(file, file, [panel, handler](Ref* sender) { (panel->*handler)(sender); });
        button->setScale(minscale);
        button->setPosition(at);
        return button;
    };
    const Vec2 corner(68 * scaleX, 970 * scaleY);
    const Vec2 topRight(710 * scaleX, 970 * scaleY);
    const Vec2 offScreen(7100 * scaleX, 9500 * scaleY);

    menuButton_ = item("BT_Menu.png", &SettingPanel::onMenu, this, corner);
    soundButton_ = item("BT_Sound.png", &SettingPanel::onSound, this, corner);
    soundButton_->setVisible(false);
    homeButton_ = item("BT_home.png", &SettingPanel::onHome, this, corner);
    homeButton_->setVisible(false);
    moreGamesButton_ = item("BT_Level_MoreApps.png", &SettingPanel::onMoreGame, this, corner);
    moreGamesButton_->setVisible(false);
    nextButton_ = item("BT_Level_Next.png", &SettingPanel::onNextLevel, this, topRight);
    nextButton_->setVisible(isDebug);
    nextButton_->setEnabled(isDebug);
    cameraButton_ = item("BT_camera.png", &SettingPanel::onCamera, this, offScreen);
    // The pause button has no handler that anything reaches; it stays hidden and disabled.
    pauseButton_ = MenuItemImage::create("BT_Level_Next.png", "BT_Level_Next.png", MenuItem::Callback());
    pauseButton_->setScale(minscale);
    pauseButton_->setPosition(Vec2(68 * scaleX, 600 * scaleY));
    pauseButton_->setVisible(false);
    pauseButton_->setEnabled(false);

    // In the photo view the two buttons trade places: Next goes off the screen, which hides it
    // even when isDebug made it visible, and the camera waits unseen at the top right until
    // ViewDone.
    if (isPhotoView) {
        nextButton_->setPosition(offScreen);
        cameraButton_->setPosition(topRight);
        cameraButton_->setVisible(false);
        cameraButton_->setEnabled(false);
    }

    menu_ = Menu::createWithArray(
        {soundButton_, homeButton_, moreGamesButton_, menuButton_, nextButton_, pauseButton_, cameraButton_});
    // With the menu at the origin, a button's position is also a position in the panel; ViewDone
    // relies on this to put its stars on the button.
    menu_->setPosition(Vec2(0, 0));
    addChild(menu_, 12);

    applySoundState();

    keyListener_ = EventListenerKeyboard::create();
    keyListener_->onKeyReleased = [this](KeyCode key, Event* e) { onKeyReleased(key, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener_, this);
    return true;
}

bool SettingPanel::holdsMoreGamesList() const {
    return getChildByTag(kMoreGamesListTag) != nullptr;
}

// Derives both the picture and the music volume from the stored flag, so the two cannot disagree.
// soundButton_ must exist before the call.
void SettingPanel::applySoundState() {
    const bool on = UserDefault::getInstance()->getBoolForKey("isSound");
    const char* picture = on ? "BT_Sound.png" : "BT_Mute.png";
    soundButton_->setNormalImage(picture);
    soundButton_->setSelectedImage(picture);
    AudioEngine::getInstance()->setBackgroundMusicVolume(on ? 1.0f : 0.0f);
}

void SettingPanel::ViewDone() {
    MenuItemImage* button = isPhotoView ? cameraButton_ : nextButton_;
    button->setVisible(true);
    button->setEnabled(true);
    playEffectOnce("particle.mp3");
    auto* stars = ParticleSystem::create("starSuccess.plist");
    stars->setPosition(button->getPosition());
    addChild(stars, 90);
}

void SettingPanel::TouchStatus(bool on) {
    touchListener_->setEnabled(on);
    menu_->setEnabled(on);
}

// Ends the lock that onMenu sets. The sound button's state stands for all three sliding buttons,
// because onMenu disables them together.
void SettingPanel::enableMenu() {
    if (!soundButton_->isEnabled()) {
        homeButton_->setEnabled(true);
        soundButton_->setEnabled(true);
        moreGamesButton_->setEnabled(true);
    }
    menuButton_->setEnabled(true);
}

void SettingPanel::onMenu(Ref*) {
    if (holdsMoreGamesList()) return;
    TapSound();
    if (!menuOpen_) {
        homeButton_->runAction(Sequence::create(
            {Show::create(), MoveTo::create(0.2f, Vec2(178 * minscale + menuOffset_, 970 * scaleY))}));
        soundButton_->runAction(Sequence::create(
            {Show::create(), MoveTo::create(0.2f, Vec2(288 * minscale + menuOffset_, 970 * scaleY))}));
        moreGamesButton_->runAction(
            Sequence::create({Show::create(), MoveTo::create(0.2f, Vec2(68 * scaleX, 885 * scaleY))}));
        menuOpen_ = true;
    } else {
        // The same x as the corner in init. Hide comes after the move so that the buttons are seen
        // sliding back; on opening, Show has to come first.
        const Vec2 home(68 * minscale + menuOffset_, 970 * scaleY);
        homeButton_->runAction(Sequence::create({MoveTo::create(0.2f, home), Hide::create()}));
        soundButton_->runAction(Sequence::create({MoveTo::create(0.2f, home), Hide::create()}));
        moreGamesButton_->runAction(
            Sequence::create({MoveTo::create(0.2f, Vec2(68 * scaleX, 970 * scaleY)), Hide::create()}));
        menuOpen_ = false;
    }
    // The buttons are locked while they slide for 0.2 s. The menu button's bounce takes 0.1 + 0.1
    // s as well, and its last step calls enableMenu. Without the lock a quick second tap would
    // start the opposite slide during the first.
    homeButton_->setEnabled(false);
    soundButton_->setEnabled(false);
    moreGamesButton_->setEnabled(false);
    menuButton_->setEnabled(false);
    menuButton_->runAction(
        Sequence::create({ScaleTo::create(0.1f, 1.05f * minscale), ScaleTo::create(0.1f, minscale),
                          CallFunc::create([this] { enableMenu(); })}));
}

void SettingPanel::onSound(Ref*) {
    if (holdsMoreGamesList()) return;
    soundButton_->runAction(
        Sequence::create({ScaleTo::create(0.2f, 0.9f * minscale), ScaleTo::create(0.2f, minscale)}));
    TapSound();
    auto* store = UserDefault::getInstance();
    store->setBoolForKey("isSound", !store->getBoolForKey("isSound"));
    applySoundState();
}

void SettingPanel::onHome(Ref*) {
    if (holdsMoreGamesList()) return;
    // Running effects are cut first; in the other order the tap sound would be silenced too.
    AudioEngine::getInstance()->stopAllEffects();
    TapSound();
    // This also blocks the key handler, which gives up while the menu is disabled.
    menu_->setEnabled(false);
    ScreenManager::go(Entry::turnToLevelSelect);
}

void SettingPanel::onMoreGame(Ref*) {
    if (holdsMoreGamesList()) return;
    TapSound();
    moreGamesButton_->runAction(
        Sequence::create({ScaleTo::create(0.2f, 0.9f * minscale), ScaleTo::create(0.2f, minscale)}));
    openMoreGames(this);
}

void SettingPanel::onNextLevel(Ref*) {
    if (holdsMoreGamesList()) return;
    AudioEngine::getInstance()->stopAllEffects();
    TapSound();
    nextButton_->setTag(3);
    // LevelNumber and SubView must still describe the level being left, so both lookups come
    // before go, which writes the globals for its target.
    if (nextLoadsInterstitial(LevelNumber)) AdmobHelper::loadAdmob();
    TouchStatus(false);
    if (auto next = nextEntry(LevelNumber, SubView))
        ScreenManager::go(*next);
    else
        ScreenManager::go(Entry::fadeToLevelSelect);
}

void SettingPanel::onCamera(Ref*) {
    if (holdsMoreGamesList()) return;
    AudioEngine::getInstance()->stopAllEffects();
    playEffectOnce("camera.mp3");
    ScreenManager::onLastScreen();
}

void SettingPanel::onKeyReleased(KeyCode, Event*) {
    // Allows one dialog at a time, and none once home or Next has been taken.
    if (getChildByTag(kDialogTag) || !menu_->isEnabled()) return;
    TapSound();
    // 51 selects the exit dialog, and is written before the dialog is created so that it is in
    // place whenever the dialog reads it.
    AlertIndexEx = 51;
    addPopUp(this, RingAlertExtra::create(), 101, kDialogTag);
}
