/*
 * Builds the title screen, times its opening and turns taps into dialogs, outside links or the
 * move to the level map. The opening is a chain of actions: the title's drop leads to
 * startTitleRocking, which turns touches on and grows the play button, and DelayTask(7) then keeps
 * that button moving. Sprites are hit-tested by hand in onTouchesBegan, while the menu items call
 * their own handlers. holdsDialog and leaving_ are the shared guards against opening something
 * over a dialog or after play has fired. Dialogs are set up through globals such as AlertIndexEx,
 * written just before each one is created.
 */
#include "game/screens/MainScreen.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/platform/settings/UserDefault.h"
#include "engine/platform/url/UrlOpener.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/popups/PopUpStack.h"
#include "game/popups/PopUpTags.h"
#include "game/popups/RingAlert.h"
#include "game/popups/RingAlertExtra.h"
#include "game/popups/RingAlert_MoreGame.h"
#include "game/shell/java/AdmobHelper.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/state/BuildSettings.h"
#include "game/shell/state/Globals.h"
#include "game/shell/ui/Helpers.h"
#include "game/web/MakerLinks.h"

using namespace eng;

namespace {
constexpr int kWebPosterTag = 102;
// The play button's opacity serves as its one-shot latch. 254 looks the same as 255 but fails the
// equality test in onTouchesBegan, so fading this button would also disarm it.
constexpr int kPlayArmed = 255;
constexpr int kPlayFired = 254;

// Turns a point of the 768 by 1024 design into screen units. With scaleX at 0.5, for example, x
// 384 becomes 192.
Vec2 design(float x, float y) {
    return Vec2(x * scaleX, y * scaleY);
}

// The same picture serves for the normal and the pressed state; the press feedback comes from
// pressPulse instead.
MenuItemImage* imageItem(const char* file, const MenuItem::Callback& handler) {
    return MenuItemImage::create(file, file, handler);
}

// Rocks an item about its bottom centre, forever.
void wobble(MenuItemImage* item) {
    // With this anchor the item's position marks its bottom centre, so the picture stands above
    // the given point rather than around it. A round of rocking takes 2 s and ends upright, ready
    // to repeat.
    item->setAnchorPoint(Vec2(0.5f, 0));
    item->runAction(
        RepeatForever::create(Sequence::create({RotateTo::create(0.5f, 4), RotateTo::create(0.5f, 0),
                                                RotateTo::create(0.5f, -4), RotateTo::create(0.5f, 0)})));
}
} // namespace

bool MainScreen::init() {
    if (!Layer::init()) return false;

    listenToTouches();

    if (isAdActive) AdmobHelper::hideAd();
    addcount = 0;

    // The title music starts once per run: the launch clears "isStartSound".
    auto* store = UserDefault::getInstance();
    if (!store->getBoolForKey("isStartSound")) {
        // Stored at once, so coming back to this screen does not start the music over.
        store->setBoolForKey("isStartSound", true);
        AudioEngine::getInstance()->playBackgroundMusic("bg.mp3", true);
        // With sound off the music still starts, only at volume 0. That is why onSound can bring
        // it back by raising the volume alone.
        if (!store->getBoolForKey("isSound")) AudioEngine::getInstance()->setBackgroundMusicVolume(0);
    }

    background_ = Sprite::create("splash_bg.png");
    background_->setPosition(design(384, 512));
    background_->setScale(scaleX, scaleY);
    addChild(background_, 0);

    // Creates soundItem_, whose pictures SoundChecking sets further down, so it has to come first.
    addMenuItem();

    model_ = Sprite::create("model.png");
    model_->setPosition(design(542, 198));
    model_->setScale(scaleX, scaleY);
    addChild(model_, 5);

    title_ = Sprite::create("title.png");
    title_->setPosition(design(352, 888));
    title_->setScale(minscale);
    addChild(title_, 5);
    // Drops in; a second later it starts rocking, and a second after that the play button grows in.
    title_->runAction(Sequence::create({MoveTo::create(1.0f, design(352, 850)), DelayTime::create(1.0f),
                                        CallFunc::create([this] { startTitleRocking(); })}));

    playButton_ = Sprite::create("play_btn.png");
    playButton_->setPosition(design(221, 472));
    // Stays at scale 0, and so unseen, until startTitleRocking grows it.
    playButton_->setScale(0);
    addChild(playButton_, 6);

    privacy_ = Sprite::create("privacy.png");
    privacy_->setPosition(design(150, 30));
    privacy_->setScale(minscale);
    addChild(privacy_, 6);
    privacyBlink_ = Sprite::create("privacy1.png");
    // A child of the privacy picture, hence placed in that picture's own coordinates and scaled
    // with it.
    privacyBlink_->setPosition(centreOf(privacy_));
    privacyBlink_->setVisible(false);
    privacy_->addChild(privacyBlink_, 0);
    // Starts hidden and alternates: 0.2 s hidden, 0.2 s shown.
    privacyBlink_->runAction(RepeatForever::create(Sequence::create(
        {DelayTime::create(0.2f), Show::create(), DelayTime::create(0.2f), Hide::create()})));

    // The greeting begins as the title finishes its 1 s drop. It counts as busy for 2.45 s, so
    // tapping the title does not speak its name before about 3.45 s.
    runAction(Sequence::create({DelayTime::create(1.0f), CallFunc::create([this] { DelaySound(4); })}));

    SoundChecking();

    featuredFramePosition_ = design(160, 200);

    // Offline the poster is left out altogether.
    if (AdmobHelper::isInternetConnected()) openWebPoster();

    requestNewGameIconWeb();

    ForMoreAlert();

    // Touches stay off until startTitleRocking's delay ends: 1 s of drop, 1 s of rest and 1 s of
    // rocking, 3 s in all. The menu items are not covered by this.
    TouchStatus(false);
    schedule([this](float) { checkSchedule(); }, "checkSchedule");
    keyListener_ = EventListenerKeyboard::create();
    keyListener_->onKeyReleased = [this](KeyCode key, Event* e) { onKeyReleased(key, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener_, this);
    return true;
}

void MainScreen::addMenuItem() {
    soundItem_ = imageItem("BT_Sound.png", [this](Ref* s) { onSound(s); });
    // x 1100 lies to the right of the 768 wide design, so the item waits out of view until its
    // slide to 710.
    soundItem_->setPosition(design(1100, 890));
    soundItem_->setScale(minscale);
    wobble(soundItem_);
    // Runs beside the endless wobble: one action changes the rotation, the other the position, so
    // neither disturbs the other.
    soundItem_->runAction(
        Sequence::create({DelayTime::create(1.4f), MoveTo::create(1.0f, design(710, 890))}));

    moreGamesItem_ = imageItem("BT_Level_MoreApps.png", [this](Ref* s) { onMoreGame(s); });
    moreGamesItem_->setPosition(design(1100, 760));
    moreGamesItem_->setScale(minscale);
    wobble(moreGamesItem_);
    moreGamesItem_->runAction(
        Sequence::create({DelayTime::create(1.5f), MoveTo::create(1.0f, design(710, 760))}));

    // Grows from nothing in its first half-second of breathing.
    rateItem_ = imageItem("splash_rate_us.png", [this](Ref* s) { onRateUs(s); });
    // Waits below the lower edge and rises to y 80, arriving after 1.5 s.
    rateItem_->setPosition(design(630, -200));
    rateItem_->setScale(0);
    // The count is the largest 32-bit unsigned number. At 0.7 s a round it would take about 95
    // years to run out, so in practice the breathing does not end.
    rateItem_->runAction(Repeat::create(Sequence::create({ScaleTo::create(0.5f, 0.96f * minscale),
                                                          ScaleTo::create(0.2f, 0.9f * minscale, minscale)}),
                                        4294967295u));
    rateItem_->runAction(Sequence::create({DelayTime::create(0.5f), MoveTo::create(1.0f, design(630, 80))}));

    // Never moved: x 1100 is beyond the right edge, so it cannot be tapped.
    infoItem_ = imageItem("BT_Info.png", [this](Ref* s) { onSocial(s); });
    infoItem_->setPosition(design(1100, 630));
    infoItem_->setScale(minscale);
    wobble(infoItem_);

    shareItem_ = imageItem("BT_Share.png", [this](Ref* s) { onShare(s); });
    shareItem_->setPosition(design(1100, 630));
    shareItem_->setScale(minscale);
    wobble(shareItem_);
    shareItem_->runAction(
        Sequence::create({DelayTime::create(1.5f), MoveTo::create(1.0f, design(710, 630))}));

    menu_ = Menu::create(soundItem_, moreGamesItem_, rateItem_, infoItem_, shareItem_);
    menu_->setPosition(Vec2(0, 0));
    // At order 10 the menu is drawn over the model and title at 5 and the play button at 6.
    addChild(menu_, 10);
}

void MainScreen::startTitleRocking() {
    title_->runAction(
        RepeatForever::create(Sequence::create({RotateTo::create(1.0f, -3), RotateTo::create(1.0f, 3)})));
    // Touches come on as the play button begins to grow; its endless animation waits another 0.5
    // s, until it has reached full size.
    runAction(Sequence::create({DelayTime::create(1.0f), CallFunc::create([this] {
                                    TouchStatus(true);
                                    playButton_->runAction(
                                        Sequence::create({ScaleTo::create(0.5f, minscale),
                                                          CallFunc::create([this] { DelayTask(7); })}));
                                })}));
}

void MainScreen::openWebPoster() {
    isSplash = true;
    // The globals are written before create(), so the poster finds them in place while it is being
    // built. If create() returns null, nothing is added.
    AlertIndex = 201;
    if (auto* poster = RingAlert::create()) addPopUp(this, poster, 102, kWebPosterTag);
    log("web poster");
}

void MainScreen::ForMoreAlert() {
    // The hidden list is prepared only when the account index is 1, the same value for which
    // onMoreGame shows a list of its own.
    if (isPlayGoogleAccountIndex != 1 || !AdmobHelper::isInternetConnected()) return;
    TouchStatus(false);
    AlertIndex_MoreGame = 200;
    // Downloads the list and its icons while out of sight.
    if (auto* list = RingAlert_MoreGame::create()) {
        // holdsDialog looks for kDialogTag, not for the tag given here; the list shown to the
        // player in onMoreGame does carry kDialogTag.
        addPopUp(this, list, 101, kMoreGamesListTag);
        list->setPosition(Vec2(50000, 6000));
        list->setScale(0);
    }
}

void MainScreen::DelayTask(int code) {
    // Other codes do nothing.
    if (code == 6) {
        titleVoiceBusy_ = false;
    } else if (code == 7) {
        // Squashes and stretches for 2.1 s, then hops for 1 s, 3.1 s a round. The position is read
        // once, when the actions are made, so each hop lands on that same spot.
        const float m = minscale;
        playButton_->runAction(RepeatForever::create(Sequence::create(
            {ScaleTo::create(0.7f, 0.9f * m, m), ScaleTo::create(0.7f, m, 0.9f * m), ScaleTo::create(0.7f, m),
             JumpTo::create(1.0f, playButton_->getPosition(), 70, 1)})));
    }
}

void MainScreen::DelaySound(int number) {
    // Plays a voice and marks the title busy for the given time, normally long enough to keep taps
    // on the title from speaking over it. The end is a timer of its own and does not follow the
    // sound itself.
    auto voice = [this](const char* file, float busySeconds) {
        playEffectOnce(file);
        titleVoiceBusy_ = true;
        runAction(
            Sequence::create({DelayTime::create(busySeconds), CallFunc::create([this] { DelayTask(6); })}));
    };
    switch (number) {
    case 1:
        playEffectOnce("whoo_came.mp3");
        break;
    case 3:
        playEffectOnce("popup_story_open.mp3");
        break;
    case 4:
        voice("welcome_splash.mp3", 2.45f);
        break;
    case 5:
        voice("title.mp3", 1.85f);
        break;
    case 99:
        AudioEngine::getInstance()->stopAllEffects();
        break;
    default:
        break;
    }
}

void MainScreen::SoundChecking() {
    const bool on = UserDefault::getInstance()->getBoolForKey("isSound");
    const char* picture = on ? "BT_Sound.png" : "BT_Mute.png";
    // Only the volume changes, so the music keeps its place while muted.
    AudioEngine::getInstance()->setBackgroundMusicVolume(on ? 1.0f : 0.0f);
    soundItem_->setNormalImage(picture);
    soundItem_->setSelectedImage(picture);
}

void MainScreen::TouchStatus(bool on) {
    // Once play has fired, a late request for touches, such as one from a timer, is dropped.
    if (on && leaving_) return;
    touchListener_->setEnabled(on);
}

bool MainScreen::isTouchEnabled() const {
    return touchListener_->isEnabled();
}

void MainScreen::checkSchedule() {
    pollPopUpClosed();
    // A 2 is moved on to 3 at the next poll; Next_Wait writes the same 3 on the way out.
    if (isWebPosterLoaded == 2) isWebPosterLoaded = 3;
}

void MainScreen::Next_Wait() {
    isWebPosterLoaded = 3;
    ScreenManager::go(Entry::turnToLevelSelect);
}

bool MainScreen::holdsDialog() const {
    return getChildByTag(kDialogTag) != nullptr;
}

void MainScreen::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
    // Stores the point in lastTouch_, which the hit tests below read. An empty list is turned away
    // before that, as it would leave them with an older point.
    recordTouch(touches);
    if (touches.empty() || holdsDialog()) return;
    const Vec2 at = lastTouch_;

    if (playButton_->getBoundingBox().containsPoint(at) && playButton_->getOpacity() == kPlayArmed) {
        playButton_->setOpacity(kPlayFired); // fires once
        // Stopped before the next sound is played, so this cuts off a running voice and not the
        // new effect.
        AudioEngine::getInstance()->stopAllEffects();
        playEffectOnce("particle.mp3");
        TouchStatus(false);
        leaving_ = true;
        isSplash = false;
        TapSound();
        auto* hearts = ParticleSystem::create("ToolCompleteHeart.plist");
        hearts->setPosition(centreOf(playButton_) + Vec2(0, 50));
        playButton_->addChild(hearts);
        const float m = minscale;
        playButton_->runAction(
            Sequence::create({ScaleTo::create(0.2f, m, 0.95f * m), ScaleTo::create(0.2f, m)}));
        // The second leaves time for the hearts and the 0.4 s pulse before the screen changes.
        scheduleOnce([this](float) { Next_Wait(); }, 1.0f, "Next_Wait");
        return;
    }
    // From here on the tests are independent: where pictures overlap, one touch can set off more
    // than one of them. Only the play button returns early.
    if (title_->getBoundingBox().containsPoint(at) && !titleVoiceBusy_) DelaySound(5);
    // featuredFrame_ starts out null, so the loaded flag is tested before the frame is used.
    if (isNewGameTextureLoaded && featuredFrame_->isVisible() &&
        featuredFrame_->getBoundingBox().containsPoint(at)) {
        TapSound();
        AdmobHelper::showMoreApps(webIconLink_Stable);
    }
    if (privacy_->isVisible() && privacy_->getBoundingBox().containsPoint(at)) openPrivacyPage();
}

void MainScreen::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    recordTouch(touches);
}

void MainScreen::onTouchesEnded(const std::vector<Touch*>& touches, Event*) {
    recordTouch(touches);
}

void MainScreen::openPrivacyPage() {
    UrlOpener::getInstance()->openURL(privacyPageUrl());
}

// Grows the item by 5 percent and brings it back to minscale within 0.4 s, with the tap sound.
void MainScreen::pressPulse(MenuItemImage* item) {
    item->runAction(
        Sequence::create({ScaleTo::create(0.2f, 1.05f * minscale), ScaleTo::create(0.2f, minscale)}));
    TapSound();
}

void MainScreen::onSound(Ref*) {
    if (holdsDialog()) return;
    pressPulse(soundItem_);
    auto* store = UserDefault::getInstance();
    // The new state is the opposite of the stored one and is saved at the end, where SoundChecking
    // will find it on the next visit.
    const bool nowOn = !store->getBoolForKey("isSound");
    AudioEngine::getInstance()->setBackgroundMusicVolume(nowOn ? 1.0f : 0.0f);
    const char* picture = nowOn ? "BT_Sound.png" : "BT_Mute.png";
    soundItem_->setNormalImage(picture);
    soundItem_->setSelectedImage(picture);
    store->setBoolForKey("isSound", nowOn);
}

void MainScreen::onMoreGame(Ref*) {
    if (holdsDialog() || leaving_) return;
    pressPulse(moreGamesItem_);
    // For account indexes other than 1 there is no list in the game, so the tap goes to the
    // developer page.
    if (isPlayGoogleAccountIndex != 1) {
        AdmobHelper::showMoreApps(kDeveloperPageLink);
        return;
    }
    // Reached only with account index 1; offline, the tap gives its pulse and sound and nothing
    // else.
    if (!AdmobHelper::isInternetConnected()) return;
    // A list fetched at some time leaves a file of more than 15 bytes.
    moreGamesFilePath_ = FileUtils::getInstance()->getWritablePath() + "moregame.json";
    const std::size_t size = FileUtils::getInstance()->getDataFromFile(moreGamesFilePath_).size();
    // Both conditions are needed for the game's own list. A file of 15 bytes, or icons not yet all
    // loaded, leads to the developer page; 16 bytes with all icons loaded opens the list.
    if (size <= 15 || isLoadedAllImageFromServer != 1) {
        AdmobHelper::showMoreApps(kDeveloperPageLink);
        return;
    }
    isLoadMoreGames = true;
    TouchStatus(false);
    AlertIndex_MoreGame = 200;
    // Under kDialogTag the list counts as an open dialog, so the guarded handlers ignore taps
    // while it is up.
    if (auto* list = RingAlert_MoreGame::create()) addPopUp(this, list, 101, kDialogTag);
}

void MainScreen::onRateUs(Ref*) {
    if (holdsDialog()) return;
    pressPulse(rateItem_);
    AdmobHelper::showMoreApps(kAppStoreLink);
}

void MainScreen::onShare(Ref*) {
    if (holdsDialog()) return;
    pressPulse(shareItem_);
    // Set before the call, so the flag is already in place when sharing begins.
    isSharePoster = true;
    AdmobHelper::SharePoster();
}

void MainScreen::onSocial(Ref*) {
    if (holdsDialog() || leaving_) return;
    pressPulse(infoItem_);
    // Touches go off so that the sprites beneath the dialog do not react.
    TouchStatus(false);
    AlertIndexEx = 3;
    if (auto* dialog = RingAlertExtra::create()) addPopUp(this, dialog, 105, kDialogTag);
}

void MainScreen::onKeyReleased(KeyCode, Event*) {
    // Any key gets here, since the key code is not looked at. The exit dialog carries kDialogTag,
    // so a second key release while it is open stops at this test.
    if (holdsDialog() || !menu_->isEnabled() || leaving_) return;
    AdmobHelper::isAvailAd();
    indexScene = 0; // the exit dialog then offers yes and no
    TapSound();
    TouchStatus(false);
    AlertIndexEx = 51;
    if (auto* dialog = RingAlertExtra::create()) addPopUp(this, dialog, 101, kDialogTag);
}
