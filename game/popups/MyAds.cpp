/*
 * Builds a banner strip at the top or bottom of the screen and decides every 0.1 s whether it
 * shows the game's own banners, the ad from AdmobHelper or nothing. Two independent switches
 * control the own banners: opacity turns the whole set on or off, while visibility selects the one
 * numbered BannerNo. A tap reads the same state, since it needs the button's opacity to be above 0
 * and takes its link from BannerNo.
 */
#include "game/popups/MyAds.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/platform/url/UrlOpener.h"
#include "engine/scene/Sprite.h"
#include "game/shell/java/AdmobHelper.h"
#include "game/shell/state/BuildSettings.h"
#include "game/shell/state/DesignScale.h"
#include "game/shell/state/Globals.h"
#include "game/shell/ui/Helpers.h"

#include <string>

using namespace eng;

MyAds::MyAds() : visibleSize_(Director::getInstance()->getVisibleSize()) {}

bool MyAds::init() {
    if (!Layer::init()) return false;

    const bool landscape = deviceOrientation == 1;
    const DesignScale scale = designScaleFor(visibleSize_, landscape ? kLandscapeDesign : kPortraitDesign);
    xFactor_ = scale.x;
    yFactor_ = scale.y;
    smallerFactor_ = scale.min;

    const bool top = bannerAdLocation == 1;
    Vec2 at;
    if (landscape)
        at = Vec2(512 * xFactor_, (top ? 717 : 50) * yFactor_);
    else
        at = Vec2(384 * xFactor_, (top ? 973 : 50) * yFactor_);
    // The strip is stretched by both factors to fit the screen, while the banners use the smaller
    // one and keep their proportions.
    strip_ = Sprite::create(landscape ? "block_landscape.png" : "block_portraint.png");
    strip_->setScale(xFactor_, yFactor_);
    addChild(strip_);
    strip_->setPosition(at);

    for (int i = 1; i <= 3; ++i) {
        const std::string file =
            (AccountNo == 1 ? "banner_ad_" : "banner_ad_kmr") + std::to_string(i) + ".png";
        auto* banner = Sprite::create(file);
        banner->setPosition(at);
        banner->setScale(smallerFactor_);
        addChild(banner);
        // Pictures are numbered from 1 and the array from 0, so banner 3 sits in slot 2.
        banners_[static_cast<std::size_t>(i - 1)] = banner;
    }
    // The picture on top must be the one a tap opens.
    showOnlyBanner(BannerNo);

    touchArea_ = Sprite::create("banner_touch.png");
    touchArea_->setPosition(at);
    touchArea_->setScale(smallerFactor_);
    addChild(touchArea_);
    // Stays at opacity 0 and serves as the hit box for taps and as the parent that places and
    // scales the button.
    touchArea_->setOpacity(0);

    getIt_ = Sprite::create("BT_get_it.png");
    getIt_->setPosition(Vec2(630, 42));
    touchArea_->addChild(getIt_);
    // The button is moved far off and scaled to nothing, but it is not removed: its opacity still
    // tells onTouchesBegan whether the own banners are showing.
    if (AccountNo == 2) {
        getIt_->setPosition(Vec2(6300, 420));
        getIt_->setScale(0);
    }

    // Everything starts hidden until the first tick of checkSchedule decides what to show.
    strip_->setVisible(false);
    setShowingOpacity(0);

    listenToTouches();
    schedule([this](float) { checkSchedule(); }, 0.1f, "checkSchedule");
    return true;
}

void MyAds::setShowingOpacity(std::uint8_t opacity) {
    getIt_->setOpacity(opacity);
    for (Sprite* banner : banners_)
        banner->setOpacity(opacity);
}

// A number outside 1 to 3 hides all three banners.
void MyAds::showOnlyBanner(int number) {
    for (int i = 1; i <= 3; ++i)
        banners_[static_cast<std::size_t>(i - 1)]->setVisible(i == number);
}

// AdManage comes first and hides both kinds of banner. Otherwise the own banners show when offline
// or while IsBannerShow is set, and the ad shows in the remaining case.
void MyAds::checkSchedule() {
    if (AdManage) {
        strip_->setVisible(false);
        setShowingOpacity(0);
        AdmobHelper::hideAd();
        return;
    }
    strip_->setVisible(true);
    if (!AdmobHelper::isInternetConnected() || IsBannerShow) {
        AdmobHelper::hideAd();
        setShowingOpacity(255);
        // The next banner every 60 ticks: 2, 3, 1, 2, ...
        if (++BannerSec < 60) return;
        // 60 ticks of 0.1 s make about 6 s per banner. WhichGame wraps before it is raised: 3
        // becomes 0, then 1, which selects banner 2.
        BannerSec = 0;
        if (WhichGame == 3) WhichGame = 0;
        ++WhichGame;
        if (WhichGame == 1)
            BannerNo = 2;
        else if (WhichGame == 2)
            BannerNo = 3;
        else if (WhichGame == 3)
            BannerNo = 1;
        showOnlyBanner(BannerNo);
    } else {
        AdmobHelper::showAd();
        setShowingOpacity(0);
    }
}

// Keeps the first touch in two spaces: the layer's for the hit test and the strip's for the log.
// An empty list leaves the last points unchanged.
void MyAds::recordTouch(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    touchPoint_ = inLayer(touches.front());
    stripTouchPoint_ = strip_->convertToNodeSpace(touches.front()->getLocation());
}

void MyAds::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
    if (touches.empty()) return;
    recordTouch(touches);
    // Opacity 0 means the ad or nothing is showing, so a tap there must not open an own link.
    if (!touchArea_->getBoundingBox().containsPoint(touchPoint_) || getIt_->getOpacity() == 0) return;
    TapSound();
    log("Banner no is %d", BannerNo);
    // Stays null for any other BannerNo, and then nothing is opened.
    const char* link = nullptr;
    if (BannerNo == 1) {
        log("Open Link 1");
        link = kHouseBannerLink1;
    } else if (BannerNo == 2) {
        log("Open Link 2");
        link = kHouseBannerLink2;
    } else if (BannerNo == 3) {
        log("Open Link3");
        link = kHouseBannerLink3;
    }
    if (link) UrlOpener::getInstance()->openURL(link);
}

void MyAds::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    recordTouch(touches);
}

void MyAds::onTouchesEnded(const std::vector<Touch*>& touches, Event*) {
    recordTouch(touches);
    log("Move: X= %f  and  Y=%f", touchPoint_.x, touchPoint_.y);
    log("temp: X= %f  and  Y=%f", stripTouchPoint_.x, stripTouchPoint_.y);
}
