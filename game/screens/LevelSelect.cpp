/*
 * Builds the scrolling level map and leaves it for a level, the main screen or the splash. init
 * lays out the scene and, on early visits, plays a scroll hint with the touch listener and menu
 * off. A level tap puts the button's tag into the shared LevelNumber, locks the map and starts a 3
 * s wait, after which Next_Wait reads LevelNumber to pick the screen. leaving_ ties the exits
 * together: once it is set, TouchStatus refuses to turn input on and the home, more games and key
 * handlers do nothing further.
 */
#include "game/screens/LevelSelect.h"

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
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "game/popups/MoreGamesChoice.h"
#include "game/shell/java/AdmobHelper.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/state/BuildSettings.h"
#include "game/shell/state/DesignScale.h"
#include "game/shell/state/Globals.h"
#include "game/shell/ui/Helpers.h"

#include <cstdio>

using namespace eng;

namespace {
// levelButtons_ has ten fixed slots in the header, so a higher count also needs a larger array
// there, another voice below and another case in Next_Wait.
constexpr int kLevels = 9;
constexpr int kScrollHintVisits = 5;

// The spoken name of each level, 1 to 9.
constexpr const char* kLevelVoices[kLevels + 1] = {
    nullptr,      "face_spa.mp3", "hair_spa.mp3", "manicure.mp3", "pedicure.mp3",
    "mehndi.mp3", "makeup.mp3",   "dressup.mp3",  "mandap.mp3",   "doli.mp3",
};
} // namespace

LevelSelect::LevelSelect() : visibleSize_(Director::getInstance()->getVisibleSize()) {}

bool LevelSelect::init() {
    if (!Layer::init()) return false;

    indexScene = 1;

    listenToTouches();

    // isAdActive is read when the half second is over, not while init runs, so a change in between
    // still counts.
    runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([] {
                                    if (!isAdActive) return;
                                    AdmobHelper::showAd();
                                    AdmobHelper::loadAdmob();
                                })}));

    isPhotoView = false;

    // Positions are given in a 768 by 1024 design. Full-width pictures stretch by x and y
    // separately; buttons use min on both axes and so keep their proportions.
    scale_ = designScaleFor(visibleSize_);

    background_ = Sprite::create("se_bg.png");
    background_->setPosition(Vec2(384 * scale_.x, 512 * scale_.y));
    background_->setScale(scale_.x, scale_.y);
    addChild(background_, 0);

    scrollView_ = ui::ScrollView::create();
    scrollView_->setDirection(ui::ScrollView::Direction::VERTICAL);
    scrollView_->setTouchEnabled(true);
    scrollView_->setPosition(Vec2(0, 0));
    scrollView_->setBounceEnabled(true);
    scrollView_->setScrollBarEnabled(false);
    scrollView_->setContentSize(Size(768 * scale_.x, 1024 * scale_.y));
    addChild(scrollView_, 0);
    // The inner height has to be set before the jump, because the top is measured from it.
    scrollView_->setInnerContainerSize(Size(768 * scale_.x, 6300 * scale_.y));
    scrollView_->jumpToTop(); // level 1 first

    for (int n = 1; n <= kLevels; ++n) {
        char file[32];
        std::snprintf(file, sizeof file, "Se_BT_%d.png", n);
        auto* button = ui::Button::create(file, "", "", ui::TextureResType::LOCAL);
        button->setScale(scale_.min);
        // The tag is the level number, and touchbtn1 has no other way to tell the buttons apart.
        button->setTag(n);
        button->addClickEventListener([this](Ref* sender) { touchbtn1(sender); });
        // Level 1 sits at 5880 and each further level 670 lower: level 2 at 5210, level 9 at 5880
        // - 670 * 8 = 520, all within the inner height of 6300.
        button->setPosition(Vec2(384 * scale_.x, (5880 - 670 * (n - 1)) * scale_.y));
        scrollView_->addChild(button, 10);
        levelButtons_[static_cast<std::size_t>(n)] = button;
    }

    runAction(Sequence::create({CallFunc::create([this] { DelayTask(1); })}));

    // Added after the scroll view, so it covers the view's lower edge.
    bottomBar_ = Sprite::create("block_portraint.png");
    bottomBar_->setPosition(Vec2(384 * scale_.x, 50 * scale_.y));
    bottomBar_->setScale(scale_.x, scale_.y);
    addChild(bottomBar_, 0);

    // Creates menu_, which TouchStatus dereferences, so it must run before the scroll hint below.
    addMenuItem();
    SoundChecking();
    schedule([this](float) { checkSchedule(); }, "checkSchedule");

    // Stored counts 0 to 4 play the hint and 5 ends it. The count goes up in CallIntertial, when
    // the downward half is over.
    if (UserDefault::getInstance()->getIntegerForKey("isScrollTime_Level") < kScrollHintVisits) {
        TouchStatus(false);
        scrollView_->scrollToBottom(1.5f, false);
        // The delay equals the downward scroll time, so the way back starts as the bottom is
        // reached. With the 2 s upward scroll, input returns after 3.5 s.
        scheduleOnce([this](float) { CallIntertial(); }, 1.5f, "CallIntertial");
    }

    keyListener_ = EventListenerKeyboard::create();
    keyListener_->onKeyReleased = [this](KeyCode key, Event* e) { onKeyReleased(key, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener_, this);
    return true;
}

void LevelSelect::addMenuItem() {
    homeItem_ = MenuItemImage::create("BT_home.png", "BT_home.png", [this](Ref* s) { onMenu(s); });
    homeItem_->setPosition(Vec2(68 * scale_.x, 960 * scale_.y));
    homeItem_->setScale(scale_.min);
    moreGamesItem_ = MenuItemImage::create("BT_Level_MoreApps.png", "BT_Level_MoreApps.png",
                                           [this](Ref* s) { onMoreGame(s); });
    moreGamesItem_->setPosition(Vec2(700 * scale_.x, 960 * scale_.y));
    moreGamesItem_->setScale(scale_.min);
    menu_ = Menu::create(homeItem_, moreGamesItem_);
    // With the menu at the origin, its items' positions are also positions on the layer.
    menu_->setPosition(Vec2(0, 0));
    addChild(menu_, 16);
}

// Changes only the volume: with sound off the music goes on silently.
void LevelSelect::SoundChecking() {
    const bool on = UserDefault::getInstance()->getBoolForKey("isSound");
    AudioEngine::getInstance()->setBackgroundMusicVolume(on ? 1.0f : 0.0f);
}

void LevelSelect::TouchStatus(bool on) {
    // A pending callback may still ask for input after a choice. If a level is tapped 1 s into the
    // scroll hint, the hint ends at 3.5 s and asks for touches, but the level opens only at 4 s;
    // this line drops the request.
    if (on && leaving_) return;
    touchListener_->setEnabled(on);
    menu_->setEnabled(on);
}

bool LevelSelect::isTouchEnabled() const {
    return touchListener_->isEnabled();
}

void LevelSelect::checkSchedule() {
    pollPopUpClosed();
}

void LevelSelect::CallIntertial() {
    auto* store = UserDefault::getInstance();
    store->setIntegerForKey("isScrollTime_Level", store->getIntegerForKey("isScrollTime_Level") + 1);
    scrollView_->scrollToTop(2.0f, false);
    // The wait matches the upward scroll, so touches and menu come back once level 1 is in view
    // again.
    runAction(Sequence::create({DelayTime::create(2.0f), CallFunc::create([this] { TouchStatus(true); })}));
}

void LevelSelect::DelayTask(int) {}

void LevelSelect::touchbtn1(Ref* sender) {
    auto* button = static_cast<ui::Button*>(sender);
    loadingScreenTag = button->getTag();
    LevelNumber = loadingScreenTag;

    successParticle_ = ParticleSystem::create("success.plist");
    successParticle_->setPosition(centreOf(button));
    button->addChild(successParticle_.get());
    successParticle_->setGlobalZOrder(1);

    TouchStatus(false);
    leaving_ = true;
    // TouchStatus does not reach the level buttons. Left live, a second tap during the wait would
    // overwrite LevelNumber and queue another Next_Wait.
    for (int n = 1; n <= kLevels; ++n)
        levelButtons_[static_cast<std::size_t>(n)]->setTouchEnabled(false);

    // The voice table has a null in slot 0 and ends at 9, so the number is checked before it is
    // used as an index.
    if (LevelNumber >= 1 && LevelNumber <= kLevels) playEffectOnce(kLevelVoices[LevelNumber]);

    runAction(Sequence::create({DelayTime::create(3.0f), CallFunc::create([this] { Next_Wait(); })}));
}

void LevelSelect::Next_Wait() {
    // The numbering must agree with the button pictures and kLevelVoices: 3 shows Se_BT_3.png,
    // speaks manicure.mp3 and opens the hand spa.
    switch (LevelNumber) {
    case 1:
        ScreenManager::onFaceSpa();
        break;
    case 2:
        ScreenManager::onHairSpa();
        break;
    case 3:
        ScreenManager::onHandSpa();
        break;
    case 4:
        ScreenManager::onLegSpa();
        break;
    case 5: // the mehndi level always starts at its first view
        ScreenManager::onMahendi1();
        break;
    case 6:
        ScreenManager::onMakeup();
        break;
    case 7:
        ScreenManager::onDressup();
        break;
    case 8:
        ScreenManager::onMandap();
        break;
    case 9:
        ScreenManager::onDoli();
        break;
    default:
        break;
    }
}

void LevelSelect::onMenu(Ref*) {
    if (leaving_) return;
    TapSound();
    leaving_ = true;
    ScreenManager::OnMainScreen();
}

void LevelSelect::onMoreGame(Ref*) {
    // leaving_ is tested but not set here, since the map stays in place under the list.
    if (leaving_) return;
    TapSound();
    moreGamesItem_->runAction(
        Sequence::create({ScaleTo::create(0.2f, 0.9f * scale_.min), ScaleTo::create(0.2f, scale_.min)}));
    openMoreGames(this, [this] { TouchStatus(false); });
}

void LevelSelect::onKeyReleased(KeyCode, Event*) {
    TapSound();
    // The menu's enabled state doubles as the gate for keys, so a key released during the scroll
    // hint gives the tap sound and nothing else.
    if (!menu_->isEnabled() || leaving_) return;
    menu_->setEnabled(false);
    leaving_ = true;
    ScreenManager::onSplash();
}
