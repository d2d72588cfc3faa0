/*
 * Fetches a poster list, picks the current turn's picture and link, and slides the poster in and
 * out. Control runs from init through the document request to decide, which shows the picture kept
 * on file or downloads it; both ways end in showPoster. The settings hold the turn and, for each
 * turn, its link and a flag that its picture is on file. The global AlertIndex must stay 201 while
 * the pop-up is active, since the requests and the touch handler test it.
 */
#include "game/popups/RingAlert.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/platform/settings/UserDefault.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "game/popups/PopUpClose.h"
#include "game/popups/PopUpStack.h"
#include "game/shell/java/AdmobHelper.h"
#include "game/shell/ui/Helpers.h"
#include "game/shell/ui/WritablePicture.h"
#include "game/web/MakerLinks.h"
#include "game/web/WebDocument.h"

#include <cmath>
#include <cstdio>

using namespace eng;

namespace {
constexpr int kTurns = 5;
constexpr int kExitDialog = 51;

// Turn 3 with the link format gives "webPosterGameLink3". snprintf cuts anything longer than 63
// characters, so new formats must stay short enough to remain distinct.
std::string keyOf(const char* format, int turn) {
    char key[64];
    std::snprintf(key, sizeof key, format, turn);
    return key;
}
std::string linkKey(int turn) {
    return keyOf("webPosterGameLink%d", turn);
}
std::string cacheKey(int turn) {
    return keyOf("isWebPosterLoadedInCache%d", turn);
}
std::string pictureFile(int turn) {
    return keyOf("webPoster%d.png", turn);
}
UserDefault& settings() {
    return *UserDefault::getInstance();
}
} // namespace

RingAlert* RingAlert::create() {
    return createObject<RingAlert>();
}

// A stored 0 or 6 is out of range, so 1 is saved at once and later calls agree on the same turn.
int RingAlert::posterTurn() {
    const int turn = settings().getIntegerForKey("getPosterTurnIndex");
    if (turn >= 1 && turn <= kTurns) return turn;
    settings().setIntegerForKey("getPosterTurnIndex", 1);
    settings().flush();
    return 1;
}

bool RingAlert::init() {
    if (!WebPopUp::init()) return false;

    // Returning true still gives the opener a layer to attach. poster_ stays null on this path,
    // which is why onTouchesBegan checks it.
    if (AlertIndex != 201 || !AdmobHelper::isInternetConnected()) return true; // an empty layer

    poster_ = Sprite::create(landscape() ? "web_poster1.png" : "web_posterPortrait.png");
    // Waits far below its resting place and invisible: this first picture is a placeholder that
    // gives the size until showPoster sets the real texture.
    poster_->setPosition(slidePoint(-1500));
    poster_->setScale(scale_.min);
    poster_->setVisible(false);
    addChild(poster_);

    closeButton_ = ui::Button::create("web_close.png", "", "", ui::TextureResType::LOCAL);
    closeButton_->setPressedActionEnabled(true);
    closeButton_->setZoomScale(0.01f);
    closeButton_->addClickEventListener([this](Ref* sender) { onwebClose(sender); });
    // The position is in the poster's own space, so the button scales and slides with it.
    closeButton_->setPosition(landscape() ? Vec2(885, 655) : Vec2(655, 885));
    poster_->addChild(closeButton_);
    takeTapsOnPicture(this, poster_);

    listenToTouches();
    sendDocumentRequest();
    return true;
}

void RingAlert::sendDocumentRequest() {
    web::DocumentRequest request;
    request.url = webServiceUrl("/webservice/api/banner/5");
    request.tag = "GET test1";
    request.fileName = "bannerFile.json";
    request.logPath = true;
    request.wanted = [] { return AlertIndex == 201; };
    request.onDocument = [this](const rapidjson::Value& root) {
        // Handling the document can end in quietClose, which removes this layer from its parent.
        // The extra reference keeps the object alive until the handler returns.
        const RefPtr<RingAlert> hold(this);
        loadDataWithRapidJson(root);
    };
    request.onFailure = [this](web::Failure) {
        const RefPtr<RingAlert> hold(this);
        quietClose();
    };
    sendDocument(std::move(request));
}

// Turn 3 reads the array "banner3". When there is no such array the pop-up gives up without moving
// the turn on, so the same turn is tried next time.
void RingAlert::loadDataWithRapidJson(const rapidjson::Value& root) {
    documentPath_ = web::writablePathOf("bannerFile.json");
    const int turn = posterTurn();
    const auto elements = web::arrayElements(root, ("banner" + std::to_string(turn)).c_str());
    if (!elements) {
        quietClose();
        return;
    }
    // The picture and its link come from one element, the last one that has both as text.
    const char* urlMember = landscape() ? "bannerlandscape" : "bannerportrait";
    for (const rapidjson::Value* element : *elements) {
        const auto url = web::stringMember(*element, urlMember);
        const auto link = web::stringMember(*element, "ituneslink");
        if (!url || !link) continue;
        webPosterURL = *url;
        webPosterGameLink = *link;
    }
    decide();
}

// The old link must be read before the new one is stored, or the two would always match and a
// changed poster would never be fetched. A new link forces a download; an unchanged link downloads
// only when the turn's cache flag is off.
void RingAlert::decide() {
    const int turn = posterTurn();
    const std::string previousLink = settings().getStringForKey(linkKey(turn));
    settings().setStringForKey(linkKey(turn), webPosterGameLink);
    if (previousLink != webPosterGameLink) {
        // The kept picture belongs to the old link.
        settings().setBoolForKey(cacheKey(turn), false);
        settings().flush();
        getProfilePictureFromServer(webPosterURL);
        return;
    }
    settings().flush();
    if (!settings().getBoolForKey(cacheKey(turn))) {
        getProfilePictureFromServer(webPosterURL);
        return;
    }
    // Only the selector and RingIndex are reset here; the layer stays attached and its poster
    // invisible.
    if (!isSplash) { // the player has left the main screen
        reportPopUpClosed(AlertIndex);
        return;
    }
    if (Texture2D* kept = loadWritablePicture(pictureFile(turn))) {
        isWebPosterLoaded = 1;
        showPoster(kept, /*downloaded=*/false);
        return;
    }
    // The kept picture is gone or broken: every turn downloads again next time.
    for (int t = 1; t <= kTurns; ++t)
        settings().setBoolForKey(cacheKey(t), false);
    settings().flush();
    webPosterGameLink.clear();
    reportPopUpClosed(AlertIndex);
}

void RingAlert::getProfilePictureFromServer(const std::string& address) {
    web::PictureRequest request;
    request.url = address;
    request.showAt(poster_->getContentSize(), scale_.min);
    // This test has a side effect: with isSplash off it also reports the pop-up closed. That sets
    // AlertIndex to 0, so a later call stops at the first check.
    request.wanted = [] {
        if (AlertIndex != 201) return false;
        if (!isSplash) { // dropped: the main screen is being left
            reportPopUpClosed(AlertIndex);
            return false;
        }
        return true;
    };
    request.onPicture = [this](Texture2D* texture) {
        const RefPtr<RingAlert> hold(this);
        isWebPosterLoaded = 1;
        showPoster(texture, /*downloaded=*/true);
    };
    request.onFailure = [this](web::Failure) {
        const RefPtr<RingAlert> hold(this);
        quietClose();
    };
    web::requestPicture(requests(), std::move(request));
}

// Both sources meet here. The turn is fixed now because the stored turn may move on before
// generatePosterImage names its file.
void RingAlert::showPoster(Texture2D* texture, bool downloaded) {
    shownTurn_ = posterTurn();
    pictureOnFile_ = !downloaded;
    poster_->setTexture(texture);
    poster_->setVisible(true);

    backdrop_ = Sprite::create("black_screen.png");
    backdrop_->setScale(scale_.x, scale_.y);
    backdrop_->setPosition(landscape() ? Vec2(512 * scale_.x, 384 * scale_.y)
                                       : Vec2(384 * scale_.x, 512 * scale_.y));
    // The backdrop fades from clear to 145 of 255 in one second, and z order -1 keeps it beneath
    // the poster.
    backdrop_->setOpacity(0);
    addChild(backdrop_, -1);
    backdrop_->runAction(FadeTo::create(1.0f, 145));

    // The slide overshoots and settles: in landscape it rises to 414, drops to 354 and rests at
    // 384, in 0.8 s altogether. Portrait does the same around 512.
    poster_->setPosition(slidePoint(-1500));
    std::vector<FiniteTimeAction*> slideIn = {MoveTo::create(0.4f, slidePoint(landscape() ? 414 : 552)),
                                              MoveTo::create(0.2f, slidePoint(landscape() ? 354 : 472)),
                                              MoveTo::create(0.2f, slidePoint(landscape() ? 384 : 512))};
    // Saving waits for the end of the slide, so rendering and writing the file do not interrupt
    // the movement. A picture that came from its file needs no saving.
    if (downloaded) slideIn.push_back(CallFunc::create([this] { generatePosterImage(); }));
    poster_->runAction(Sequence::create(slideIn));
}

// Draws a scaled copy into an off-screen target and writes that as PNG. A 1000 x 600 texture at
// scale 0.5 gives a 500 x 300 target with the copy centred at (250, 150), so it fills the target
// exactly.
void RingAlert::generatePosterImage() {
    Texture2D* texture = poster_->getTexture();
    const int w = texture->getPixelsWide();
    const int h = texture->getPixelsHigh();
    const float m = scale_.min;
    auto* copy = Sprite::createWithTexture(texture);
    copy->setPosition(Vec2(w * m / 2, h * m / 2));
    copy->setScale(m);
    addChild(copy);

    bool saved = false;
    if (auto* target =
            RenderTexture::create(static_cast<int>(std::floor(w * m)), static_cast<int>(std::floor(h * m)))) {
        target->beginWithClear(0, 0, 0, 0);
        target->drawNode(copy);
        target->end();
        saved = target->saveToFile(pictureFile(shownTurn_), Image::Format::PNG, true);
    }
    copy->setVisible(false);
    // On failure pictureOnFile_ stays false, so closing the poster leaves the turn's cache flag
    // off.
    if (!saved) {
        log("%s could not be saved: the turn downloads its picture again", pictureFile(shownTurn_).c_str());
        return;
    }
    pictureOnFile_ = true;
    // Closed during the slide-in: the close could not mark the file yet.
    if (closing_) {
        settings().setBoolForKey(cacheKey(shownTurn_), true);
        settings().flush();
    }
}

// Taps are ignored while the exit dialog is up, and before the poster is visible. Only the first
// touch counts.
void RingAlert::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
    if (touches.empty() || AlertIndex != 201 || AlertIndexEx == kExitDialog || !poster_) return;
    const Vec2 at = touches.front()->getLocation();
    if (!poster_->isVisible() || !poster_->getBoundingBox().containsPoint(at)) return;
    TapSound();
    // The link is read again from the settings, where decide stored it for this turn.
    webPosterGameLink = settings().getStringForKey(linkKey(posterTurn()));
    AdmobHelper::showMoreApps(webPosterGameLink);
    log("Request to: %s", webPosterGameLink.c_str());
}

// Records the outcome for the current turn before moving on: turn 4 is followed by 5, and 5 by 1.
// The local copy of the turn keeps the cache flag and "lastPosterWas" on the poster being closed.
// closing_ lets generatePosterImage turn the flag on if the file is saved after this point.
void RingAlert::onwebClose(Ref*) {
    TapSound();
    TouchStatus(false);
    closing_ = true;
    const int turn = posterTurn();
    // Only a picture that is really in its file may be shown from it later.
    settings().setBoolForKey(cacheKey(turn), pictureOnFile_ && shownTurn_ == turn);
    closeButton_->setEnabled(false);
    settings().setIntegerForKey("lastPosterWas", turn);
    settings().setIntegerForKey("getPosterTurnIndex", turn + 1 > kTurns ? 1 : turn + 1);
    settings().flush();

    // The way out repeats the bounce, then drops the poster to its starting place. The removal
    // runs last, after 1.0 s, because removing the layer earlier would cut the slide short.
    poster_->runAction(Sequence::create({MoveTo::create(0.3f, slidePoint(landscape() ? 414 : 552)),
                                         MoveTo::create(0.3f, slidePoint(landscape() ? 354 : 472)),
                                         MoveTo::create(0.4f, slidePoint(-1500)),
                                         CallFunc::create([this] { onwebCloseDelay(); })}));
}

// Callbacks must be cleared before closePopUp, which may schedule the removal itself; the other
// order would cancel that removal.
void RingAlert::onwebCloseDelay() {
    isWebPosterLoaded = 2;
    unscheduleAllCallbacks();
    closePopUp(this, AlertIndex);
}

// Unlike a close by the player, this leaves the turn, the cache flags and isWebPosterLoaded as
// they are.
void RingAlert::quietClose() {
    closePopUp(this, AlertIndex);
}
