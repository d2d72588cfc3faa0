/*
 * Shows a loading animation in which the progress bar is itself the timer: the action that fills
 * it also opens the main screen when it ends. The bar measures time, not work done. init builds
 * the background and the key listener, shuts input off for one second through TouchOff, then adds
 * the animated sprites and sets the music. The touch handlers only record the touch point.
 */
#include "game/screens/LoadingScreen.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/platform/settings/UserDefault.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/shell/java/AdmobHelper.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/state/DesignScale.h"
#include "game/shell/state/Globals.h"
#include "game/shell/ui/Helpers.h"

using namespace eng;

LoadingScreen::LoadingScreen() : visibleSize_(Director::getInstance()->getVisibleSize()) {}

bool LoadingScreen::init() {
    if (!Layer::init()) return false;

    listenToTouches();

    if (isAdActive) AdmobHelper::hideAd();

    scale_ = designScaleFor(visibleSize_);

    background_ = Sprite::create("loading_bg.png");
    background_->setPosition(Vec2(384 * scale_.x, 512 * scale_.y));
    background_->setScale(scale_.x, scale_.y);
    addChild(background_, 0);

    schedule([this](float) { checkSchedule(); }, "checkSchedule");
    keyListener_ = EventListenerKeyboard::create();
    keyListener_->onKeyReleased = [this](KeyCode key, Event* e) { onKeyReleased(key, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener_, this);

    // TouchOff uses background_ and keyListener_, so both must exist by now.
    TouchOff(1);
    addSprites();
    SoundChecking();
    return true;
}

void LoadingScreen::addSprites() {
    // The loading display is laid out in plain units at scale 1.
    title_ = CreatSprite(this, "loading_title.png", Vec2(384, 699.69116f), 1, 1);
    // One round takes five steps of 0.2 s, 1 s in all, and ends at scale 1 on both axes so that
    // the next begins without a jump.
    title_->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.2f, 1.1f, 1.0f), ScaleTo::create(0.2f, 1.0f, 1.1f),
                          ScaleTo::create(0.2f, 1.1f, 1.1f), ScaleTo::create(0.2f, 1.1f, 1.0f),
                          ScaleTo::create(0.2f, 1.0f, 1.0f)})));
    // As a child of the title the rays wobble with it, and their position is in the title's own
    // coordinates.
    rays_ = CreatSprite(title_, "loading_rays.png", centreOf(title_), 1, -1);
    rays_->runAction(RepeatForever::create(RotateBy::create(1.0f, 360)));

    barFrame_ = CreatSprite(this, "loading_bar_back.png", Vec2(410.95563f, 307.33682f), 1, 1);
    bar_ = ProgressTimer::create(Sprite::create("loadnig_line_inside.png"));
    bar_->setType(ProgressTimer::Type::BAR);
    bar_->setAnchorPoint(Vec2(0, 0.5f));
    // A midpoint at x 0 with a change rate of 1 in x and 0 in y makes the bar grow from left to
    // right at full height; at 50 percent the left half shows.
    bar_->setMidpoint(Vec2(0, 0));
    bar_->setBarChangeRate(Vec2(1, 0));
    bar_->setPercentage(0);
    bar_->setPosition(Vec2(1.400955f, 23));
    barFrame_->addChild(bar_);
    // The fill gains 20 percent a second. The screen change is the last step of this same
    // sequence, so stopping the bar's actions would also cancel it.
    bar_->runAction(Sequence::create(
        {ProgressTo::create(5.0f, 100), CallFunc::create([] { ScreenManager::OnMainScreen(); })}));

    // The fill picture once more, far outside the view.
    CreatSprite(this, "loadnig_line_inside.png", Vec2(10000, 500000), 1, 1);
}

void LoadingScreen::TouchStatus(bool on) {
    touchListener_->setEnabled(on);
    keyListener_->setEnabled(on);
}

bool LoadingScreen::isTouchEnabled() const {
    return touchListener_->isEnabled();
}

// Blocks input in two ways: the listeners are disabled, and a delay action on the background
// serves as a busy mark that the touch handlers check.
void LoadingScreen::TouchOff(int seconds) {
    TouchStatus(false);
    // An earlier mark is removed first, so the new one lasts its own full time. This also means
    // that any other action put on the background would be stopped here and, while running, would
    // block touches.
    background_->stopAllActions();
    background_->runAction(DelayTime::create(static_cast<float>(seconds)));
    runAction(Sequence::create(
        {DelayTime::create(static_cast<float>(seconds)), CallFunc::create([this] { TouchStatus(true); })}));
}

void LoadingScreen::checkSchedule() {
    pollPopUpClosed();
}

void LoadingScreen::SoundChecking() {
    auto* audio = AudioEngine::getInstance();
    if (UserDefault::getInstance()->getBoolForKey("isSound")) {
        if (!audio->isBackgroundMusicPlaying()) audio->playBackgroundMusic("bg.mp3", true);
        audio->setBackgroundMusicVolume(0.3f);
    } else {
        // Pauses rather than setting the volume to 0, as the level map and the title screen do.
        audio->pauseBackgroundMusic();
    }
}

void LoadingScreen::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
    // A running action here is the mark left by TouchOff; until it ends, touches are not recorded.
    if (background_->getNumberOfRunningActions() > 0) return;
    recordTouch(touches);
}

void LoadingScreen::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    if (background_->getNumberOfRunningActions() > 0) return;
    recordTouch(touches);
}

void LoadingScreen::onTouchesEnded(const std::vector<Touch*>&, Event*) {}

void LoadingScreen::onKeyReleased(KeyCode, Event*) {}
