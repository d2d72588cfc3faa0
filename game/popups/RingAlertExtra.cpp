/*
 * Builds one of two dialogs, chosen by AlertIndexEx, and turns taps on its picture into closing,
 * quitting, changing screen or opening a link. init creates the touch listener first, then the
 * backdrop, the picture and the buttons. Touches are converted to the picture's own space and
 * handed to the handler of the dialog that AlertIndexEx still names, so setting it to 0 also stops
 * further taps. Closing ends in closePopUp, after a short timer or an animation.
 */
#include "game/popups/RingAlertExtra.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/InputRouter.h"
#include "engine/event/Touch.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/platform/url/UrlOpener.h"
#include "engine/scene/Sprite.h"
#include "game/popups/PopUpClose.h"
#include "game/popups/PopUpStack.h"
#include "game/shell/java/AdmobHelper.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/state/BuildSettings.h"
#include "game/shell/state/DesignScale.h"
#include "game/shell/state/Globals.h"
#include "game/shell/ui/Helpers.h"
#include "game/shell/ui/TouchForwarding.h"
#include "game/web/MakerLinks.h"

using namespace eng;

namespace {
constexpr int kExitDialog = 51;
constexpr int kSocialDialog = 3;
// Added to a social button's index to give its code for closeRingAlertDelay, leaving 1 free for
// closing.
constexpr int kFirstLinkCode = 8;

Sprite* buttonOn(Sprite* picture, const char* file, Vec2 at) {
    auto* button = Sprite::create(file);
    button->setPosition(at);
    picture->addChild(button);
    return button;
}

// Accepts null because some dialogs lack a button: the title screen's exit dialog has no
// rateButton_. The bounding box is in the picture's space, so the point must be too.
bool holds(const Sprite* button, const Vec2& at) {
    return button && button->getBoundingBox().containsPoint(at);
}
} // namespace

RingAlertExtra* RingAlertExtra::create() {
    return createObject<RingAlertExtra>();
}

RingAlertExtra::RingAlertExtra() : visibleSize_(Director::getInstance()->getVisibleSize()) {}

bool RingAlertExtra::init() {
    if (!Layer::init()) return false;

    // Must come before takeTapsOnPicture is of use, since that asks isTouchEnabled, which reads
    // this listener without a null check.
    touchListener_ = forwardTouchesTo(this);

    const DesignScale scale = designScaleFor(visibleSize_);
    xFactor_ = scale.x;
    yFactor_ = scale.y;
    smallerFactor_ = scale.min;

    // Selectors of 200 and up get no dimming. The backdrop is added before the picture so that it
    // lies beneath it.
    if (AlertIndexEx < 200) {
        backdrop_ = Sprite::create("black_screen.png");
        backdrop_->setPosition(Vec2(384 * xFactor_, 512 * yFactor_));
        backdrop_->setScale(xFactor_, yFactor_);
        addChild(backdrop_);
        backdrop_->setOpacity(180);
    }

    if (AlertIndexEx == kExitDialog)
        buildExitDialog();
    else if (AlertIndexEx == kSocialDialog)
        buildSocialDialog();
    // Any other selector builds no picture; the layer then has nothing to tap and onTouchesBegan
    // returns early.
    if (picture_) takeTapsOnPicture(this, picture_);

    addMenuItem();
    return true;
}

bool RingAlertExtra::isTouchEnabled() const {
    return touchListener_->isEnabled();
}

void RingAlertExtra::onExit() {
    // A dialog taken away while it holds the app's input off must not leave the app deaf.
    if (holdsDispatchOff_) TouchStatus(true);
    Layer::onExit();
}

void RingAlertExtra::buildExitDialog() {
    log("ex-init1");
    // Decided once, at creation, so that the buttons and their meaning stay matched even if
    // indexScene changes while the dialog is open.
    leavesGame_ = indexScene == 0;
    picture_ = Sprite::create(leavesGame_ ? "Alert_Exit2.png" : "Alert_Exit.png");
    picture_->setPosition(Vec2(384 * xFactor_, 512 * yFactor_));
    picture_->setScale(smallerFactor_);
    addChild(picture_);
    log("ex-init2");
}

// Relies on buildExitDialog having run, because the buttons become children of picture_.
void RingAlertExtra::addMenuItem() {
    if (AlertIndexEx != kExitDialog) return;
    // In the picture's own space, so the buttons scale and move with it.
    if (leavesGame_) {
        secondButton_ = buttonOn(picture_, "BT_yes.png", Vec2(150, 112));
        firstButton_ = buttonOn(picture_, "BT_no.png", Vec2(310, 112));
    } else {
        firstButton_ = buttonOn(picture_, "BT_close.png", Vec2(430, 303));
        secondButton_ = buttonOn(picture_, "BT_Exit_No_now.png", Vec2(135, 112));
        rateButton_ = buttonOn(picture_, "BT_Exit_Rateus.png", Vec2(325, 112));
    }
    // A short pop to 110% and back, 0.4 s in all. Both steps multiply smallerFactor_, so the
    // picture ends at the scale it was given.
    picture_->runAction(Sequence::create(
        {ScaleTo::create(0.2f, 1.1f * smallerFactor_), ScaleTo::create(0.2f, smallerFactor_)}));
}

void RingAlertExtra::buildSocialDialog() {
    playEffectOnce("popup_open.mp3");
    picture_ = Sprite::create("social_media_alert.png");
    picture_->setPosition(Vec2(384 * xFactor_, 512 * yFactor_));
    // At scale 0 shownPictureOf reports nothing, so the dialog does not count as shown until its
    // entry begins to grow it.
    picture_->setScale(0);
    addChild(picture_);

    // The order is fixed by closeRingAlertDelay: index 0 becomes code 8 and index 3 becomes code
    // 11.
    socialButtons_ = {buttonOn(picture_, "BT_facebook.png", Vec2(117, 163)),
                      buttonOn(picture_, "BT_twitter.png", Vec2(237, 163)),
                      buttonOn(picture_, "BT_youtube.png", Vec2(357, 163)),
                      buttonOn(picture_, "privacy.png", Vec2(237, 75))};
    Sprite* privacy = socialButtons_[3];
    auto* blink = Sprite::create("privacy1.png");
    blink->setPosition(centreOf(privacy));
    blink->setVisible(false);
    privacy->addChild(blink);
    // The endless blink runs on its own sprite. On picture_ it would count as a running action and
    // onSocialDialogTouch would refuse taps for good.
    blink->runAction(RepeatForever::create(Sequence::create(
        {DelayTime::create(0.2f), Show::create(), DelayTime::create(0.2f), Hide::create()})));

    firstButton_ = buttonOn(picture_, "BT_close.png", Vec2(445, 310));

    const float m = smallerFactor_;
    // The entry lasts 1.3 s: a 0.2 s wait, growth to a slightly flattened shape, a narrow one,
    // then the even scale. Taps are refused until it is over.
    picture_->runAction(Sequence::create({DelayTime::create(0.2f), ScaleTo::create(0.5f, m, 0.95f * m),
                                          ScaleTo::create(0.3f, 0.95f * m, m), ScaleTo::create(0.3f, m)}));
}

void RingAlertExtra::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
    if (touches.empty() || !picture_) return;
    const Vec2 world =
        Director::getInstance()->getInputRouter()->viewToEngine(touches.front()->getLocationInView());
    const Vec2 at = picture_->convertToNodeSpace(world);
    if (AlertIndexEx == kExitDialog)
        onExitDialogTouch(at);
    else if (AlertIndexEx == kSocialDialog)
        onSocialDialogTouch(at);
}

void RingAlertExtra::onTouchesMoved(const std::vector<Touch*>&, Event*) {}
void RingAlertExtra::onTouchesEnded(const std::vector<Touch*>&, Event*) {}

// The closing branches set AlertIndexEx to 0 at once, so a second tap during the 0.25 s wait does
// nothing. RingIndex changes only when someDelayToSet runs, so the opener learns of the close
// after that wait.
void RingAlertExtra::onExitDialogTouch(const Vec2& at) {
    auto* audio = AudioEngine::getInstance();
    if (holds(firstButton_, at)) { // no, or close
        TapSound();
        Director::getInstance()->resume();
        scheduleOnce([this](float) { someDelayToSet(); }, 0.25f, "someDelayToSet");
        AlertIndexEx = 0;
    } else if (holds(secondButton_, at) && leavesGame_) { // yes
        AlertIndexEx = 0;
        // Effects are stopped before the tap sound; the other way round the tap would be silenced
        // too.
        audio->stopAllEffects();
        TapSound();
        if (isAvail) {
            // The activity shows the interstitial and then closes the app; the dialog waits, inert.
            isAvail = false;
            AdmobHelper::setValueForCheckScreen("closeApp");
            AdmobHelper::loadAdmob();
        } else {
            Director::getInstance()->end();
        }
    } else if (holds(secondButton_, at)) { // not now
        AlertIndexEx = 0;
        audio->stopAllEffects();
        TapSound();
        Director::getInstance()->resume();
        // Moves the dialog out of view at once, while the layer itself must live on for its timer
        // to fire.
        setPosition(Vec2(50000, 50000));
        // Runs on the outgoing level while the level map fades in.
        scheduleOnce([this](float) { someDelayToSet(); }, 0.25f, "someDelayToSet");
        ScreenManager::onLevelSelect();
    } else if (holds(rateButton_, at)) {
        // Rating leaves AlertIndexEx alone, so the dialog stays open and usable.
        TapSound();
        AdmobHelper::showMoreApps(kAppStoreLink);
    }
}

void RingAlertExtra::someDelayToSet() {
    closePopUp(this, AlertIndexEx);
}

void RingAlertExtra::onSocialDialogTouch(const Vec2& at) {
    // Nothing acts while the picture moves: during its entry and once a close has begun.
    if (picture_->getNumberOfRunningActions() != 0) return;
    if (holds(firstButton_, at)) {
        startSocialClose();
        return;
    }
    for (std::size_t i = 0; i < socialButtons_.size(); ++i) {
        if (holds(socialButtons_[i], at)) {
            startSocialLink(static_cast<int>(i));
            return;
        }
    }
}

// Only the dialog's own listener goes off, so the rest of the app keeps its input during the
// animation. The picture's sequence removes the layer after 1.9 s; the fade follows Hide and so
// only adds its 0.5 s of waiting.
void RingAlertExtra::startSocialClose() {
    TapSound();
    switchOwnTouches(false);
    const float m = smallerFactor_;
    picture_->runAction(Sequence::create(
        {DelayTime::create(0.4f), ScaleTo::create(0.5f, 0.95f * m, m), ScaleTo::create(0.5f, m, 0.95f * m),
         Hide::create(), FadeTo::create(0.5f, 0), CallFunc::create([this] { closeRingAlertDelay(1); })}));
    // The button's bounce fills the 0.4 s that the picture waits before it starts to shrink.
    firstButton_->runAction(Sequence::create({ScaleTo::create(0.2f, 0.92f), ScaleTo::create(0.2f, 1)}));
}

// Input is off for the whole app during the 0.5 s button animation, so no second tap can start
// another link. It must be on again before the page opens. Button 2 ends in code 10, the YouTube
// page, and the dialog stays open behind it.
void RingAlertExtra::startSocialLink(int index) {
    TapSound();
    TouchStatus(false);
    socialButtons_[static_cast<std::size_t>(index)]->runAction(
        Sequence::create({ScaleTo::create(0.2f, 0.9f), ScaleTo::create(0.2f, 1), DelayTime::create(0.1f),
                          CallFunc::create([this] { TouchStatus(true); }),
                          CallFunc::create([this, index] { closeRingAlertDelay(index + kFirstLinkCode); })}));
}

// Only code 1 ends the dialog; a code outside the list does nothing.
void RingAlertExtra::closeRingAlertDelay(int code) {
    auto* opener = UrlOpener::getInstance();
    switch (code) {
    case 1:
        closePopUp(this, AlertIndexEx);
        break;
    case 8:
        opener->openURL(kFacebookLink);
        break;
    case 9:
        opener->openURL(kTwitterLink);
        break;
    case 10:
        opener->openURL(kYoutubeLink);
        break;
    case 11:
        opener->openURL(privacyPageUrl());
        break;
    default:
        break;
    }
}

// Keeps the flag in step with the dispatcher: off sets holdsDispatchOff_, on clears it. Switching
// the dispatcher directly would leave onExit with a stale flag.
void RingAlertExtra::TouchStatus(bool on) {
    Director::getInstance()->getEventDispatcher()->setEnabled(on);
    holdsDispatchOff_ = !on;
}

// The listener that takeTapsOnPicture adds is a separate one: it still claims taps on the picture
// but passes none on while this one is off.
void RingAlertExtra::switchOwnTouches(bool on) {
    touchListener_->setEnabled(on);
}
