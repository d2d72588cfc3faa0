#include "game/popups/RingAlert_MoreGame.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/platform/messagebox/MessageBox.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/popups/GameName.h"
#include "game/popups/PopUpClose.h"
#include "game/popups/PopUpStack.h"
#include "game/shell/java/AdmobHelper.h"
#include "game/shell/ui/Helpers.h"
#include "game/web/MakerLinks.h"
#include "game/web/WebDocument.h"

#include <algorithm>

using namespace eng;

namespace {
constexpr int kRowHeight = 128;

ui::Button* imageButton(const char* file, float zoom) {
    auto* button = ui::Button::create(file, "", "", ui::TextureResType::LOCAL);
    button->setPressedActionEnabled(true);
    button->setZoomScale(zoom);
    return button;
}

// The table slot holds the texture for the rest of the run; the one it held before is let go.
void keepIconTexture(int slot, Texture2D* texture) {
    // Retain comes before release: if the slot already holds this very texture, releasing first
    // could drop its last reference. A null texture leaves the slot empty.
    if (texture) texture->retain();
    if (webTexture[slot]) webTexture[slot]->release();
    webTexture[slot] = texture;
}
} // namespace

RingAlert_MoreGame* RingAlert_MoreGame::create() {
    return createObject<RingAlert_MoreGame>();
}

// Negative counts become 0 and large ones stop at kWebTableSize, so loops up to this number stay
// inside the tables and the tiles_ and icons_ arrays.
int RingAlert_MoreGame::tileCount() {
    return std::clamp(CallCount, 0, kWebTableSize);
}

bool RingAlert_MoreGame::init() {
    if (!WebPopUp::init()) return false;

    if (AlertIndex_MoreGame != 200) return true;
    // The tables are complete, so the list comes up within this call. The order matters: addNames
    // needs the tiles and popIn the panel, and buildList makes both.
    if (isLoadedAllImageFromServer == 1) {
        buildList(/*shown=*/true);
        addNames();
        popIn();
        listenToTouches();
    } else if (AdmobHelper::isInternetConnected()) {
        showConnecting();
        sendDocumentRequest();
    } else {
        giveUp();
    }
    return true;
}

void RingAlert_MoreGame::showConnecting() {
    connecting_ = Layer::create();
    addChild(connecting_, 15);
    // Positions are given in a 1024 x 768 design (768 x 1024 upright) and multiplied by the scale
    // factors, so 512, 384 is the middle of a wide screen and 384, 512 that of an upright one.
    const Vec2 centre =
        landscape() ? Vec2(512 * scale_.x, 384 * scale_.y) : Vec2(384 * scale_.x, 512 * scale_.y);
    auto* picture = Sprite::create("web_connecting_alert.png");
    picture->setPosition(centre);
    picture->setScale(scale_.x, scale_.y);
    picture->setOpacity(145);
    connecting_->addChild(picture);
    spinner_ = Sprite::create("web_progress_loading.png");
    spinner_->setPosition(landscape() ? Vec2(512 * scale_.x, 360 * scale_.y)
                                      : Vec2(384 * scale_.x, 492 * scale_.y));
    spinner_->setScale(scale_.min);
    connecting_->addChild(spinner_);
    spinner_->runAction(RepeatForever::create(RotateBy::create(1.5f, 360)));
}

void RingAlert_MoreGame::sendDocumentRequest() {
    web::DocumentRequest request;
    request.url = webServiceUrl("/webservice/api/moregames/5");
    request.tag = "GET test1";
    request.fileName = "moregame.json";
    request.successLines = {"Http Test, dump data: ", "\n"};
    request.logPath = true;
    request.wanted = [] { return AlertIndex_MoreGame == 200; };
    request.onDocument = [this](const rapidjson::Value& root) {
        // Holds a reference for the length of the call: closePopUp, reached when the array is
        // missing, may drop the last other one while the member function is still running.
        const RefPtr<RingAlert_MoreGame> hold(this);
        loadDataWithRapidJson(root);
    };
    request.onFailure = [this](web::Failure why) {
        const RefPtr<RingAlert_MoreGame> hold(this);
        if (why == web::Failure::Request || why == web::Failure::Refused)
            documentFailed();
        else
            closePopUp(this, AlertIndex_MoreGame);
    };
    sendDocument(std::move(request));
}

void RingAlert_MoreGame::documentFailed() {
    // The list stays attached and empty; the more-games buttons go on opening the store page.
    unscheduleAllCallbacks();
    // The spinner is a child of the connecting layer and goes with it, so both pointers are
    // cleared to leave none dangling.
    if (connecting_) {
        connecting_->removeFromParent();
        connecting_ = nullptr;
        spinner_ = nullptr;
    }
    isWebPosterLoaded = 2;
    reportPopUpClosed(AlertIndex_MoreGame);
}

void RingAlert_MoreGame::giveUp() {
    unscheduleAllCallbacks();
    isWebPosterLoaded = 2;
    messageBox("Please check your internet connection and try again", "No connection to store");
    closePopUp(this, AlertIndex_MoreGame);
}

void RingAlert_MoreGame::buildList(bool shown) {
    const bool wide = landscape();
    const Vec2 centre = wide ? Vec2(512 * scale_.x, 384 * scale_.y) : Vec2(384 * scale_.x, 512 * scale_.y);
    backdrop_ = Sprite::create("black_screen.png");
    backdrop_->setPosition(centre);
    backdrop_->setScale(scale_.x, scale_.y);
    backdrop_->setOpacity(145);
    backdrop_->setVisible(shown);
    addChild(backdrop_);

    panel_ = Sprite::create(wide ? "web_moregameAlert.png" : "web_moregameAlert1.png");
    panel_->setPosition(centre);
    panel_->setScale(0);
    panel_->setVisible(shown);
    addChild(panel_);
    takeTapsOnPicture(this, panel_);
    const Size panelSize = panel_->getContentSize();

    const int tiles = tileCount();
    scrollView_ = ui::ScrollView::create();
    scrollView_->setDirection(ui::ScrollView::Direction::VERTICAL);
    scrollView_->setContentSize(Size(panelSize.width, wide ? 435.f : 860.f));
    scrollView_->setInnerContainerSize(Size(panelSize.width, static_cast<float>(tiles / 2 * kRowHeight)));
    scrollView_->setBounceEnabled(true);
    scrollView_->setScrollBarEnabled(false);
    scrollView_->setTouchEnabled(true);
    scrollView_->setPosition(Vec2(0, 78));
    panel_->addChild(scrollView_);

    const float top = static_cast<float>(tiles / 2 * kRowHeight - 60);
    const float columns[2] = {wide ? 192.f : 211.f, wide ? 560.f : 555.f};
    for (int i = 0; i < tiles; ++i) {
        ui::Button* tile = imageButton(wide ? "game_box.png" : "game_box1.png", 0.01f);
        tile->setTag(i);
        tile->setPosition(Vec2(columns[i % 2], top - kRowHeight * (i / 2)));
        tile->addClickEventListener([this](Ref* sender) { onwebMoreApp(sender); });
        scrollView_->addChild(tile);
        tiles_[i] = tile;

        Sprite* icon = Sprite::create("web_icon.png");
        icon->setPosition(Vec2(59, 61.5f));
        // An icon that never decoded keeps the placeholder.
        if (webTexture[i]) icon->setTexture(webTexture[i]);
        tile->addChild(icon);
        icons_[i] = icon;
    }

    header_ = imageButton(wide ? "web_alert_upper.png" : "web_alert_upper1.png", 0);
    header_->setTouchEnabled(false);
    header_->setPosition(wide ? Vec2(415.5f, 338) : Vec2(panelSize.width / 2, panelSize.height / 2));
    panel_->addChild(header_);

    closeButton_ = imageButton("web_close.png", 0.01f);
    closeButton_->setPosition(wide ? Vec2(788, 636) : Vec2(735, 993));
    closeButton_->addClickEventListener([this](Ref* sender) { onwebClose(sender); });
    panel_->addChild(closeButton_);
}

void RingAlert_MoreGame::addNames() {
    for (int i = 0; i < tileCount(); ++i) {
        Label* name = createGameName(webStrName[i]);
        if (!name) continue;
        name->setAnchorPoint(Vec2(0, 0.5f));
        name->setPosition(Vec2(120, 90));
        name->setTextColor(Color4B(0, 0, 0, 255));
        tiles_[i]->addChild(name);
    }
}

void RingAlert_MoreGame::popIn() {
    panel_->runAction(
        Sequence::create({ScaleTo::create(0.5f, 1.1f * scale_.min), ScaleTo::create(0.2f, scale_.min)}));
}

void RingAlert_MoreGame::loadDataWithRapidJson(const rapidjson::Value& root) {
    documentPath_ = web::writablePathOf("moregame.json");
    const auto elements = web::arrayElements(root, "moregame");
    if (!elements) {
        closePopUp(this, AlertIndex_MoreGame);
        return;
    }
    buildList(/*shown=*/false);
    // Element i goes to slot i; beyond the tables' size nothing is kept.
    const int stored = static_cast<int>(std::min<std::size_t>(elements->size(), kWebTableSize));
    for (int i = 0; i < stored; ++i) {
        const rapidjson::Value& element = *(*elements)[static_cast<std::size_t>(i)];
        // A missing member is stored as an empty string rather than skipped, so the slots stay in
        // step with the elements: if element 2 has no name, element 3 still goes to slot 3 with
        // its own icon and link.
        webStrIconURL[i] = web::stringMember(element, "icon").value_or("");
        webStrMoregameURL[i] = web::stringMember(element, "ituneslink").value_or("");
        webStrName[i] = web::stringMember(element, "appname").value_or("");
        log("URL Value icon is%d: %s", i, webStrIconURL[i].c_str());
        log("URL Value ituneslink is%d: %s", i, webStrMoregameURL[i].c_str());
        log("URL Value appname is%d: %s", i, webStrName[i].c_str());
    }
    addNames();
    iconCounter_ = 0;
    if (tileCount() > 0) getProfilePictureFromServer(webStrIconURL[0]);
}

void RingAlert_MoreGame::getProfilePictureFromServer(const std::string& address) {
    web::PictureRequest request;
    request.url = address;
    // Every icon is stretched to its tile's placeholder; the list pops in to 1.1 times its scale.
    request.showAt(icons_[iconCounter_]->getContentSize(), 1.1f * scale_.min);
    request.wanted = [] {
        if (AlertIndex_MoreGame != 200) return false;
        if (!isSplash) { // the player has left the main screen: the chain ends
            reportPopUpClosed(AlertIndex_MoreGame);
            return false;
        }
        return true;
    };
    request.onPicture = [this](Texture2D* texture) {
        const RefPtr<RingAlert_MoreGame> hold(this);
        onIcon(texture);
    };
    // A failed request ends the chain silently; bytes that are no picture still count.
    request.onFailure = [this](web::Failure why) {
        const RefPtr<RingAlert_MoreGame> hold(this);
        if (why == web::Failure::NotAPicture) onIcon(nullptr);
    };
    web::requestPicture(requests(), std::move(request));
}

void RingAlert_MoreGame::onIcon(Texture2D* texture) {
    // The counter is the slot this answer belongs to, as the next request goes out after the
    // previous answer. With 3 tiles it goes 0, 1, 2, and the third answer makes it 3: nothing more
    // is requested and the flag for the full set is raised.
    const int k = iconCounter_;
    if (k >= tileCount()) return;
    if (texture) icons_[k]->setTexture(texture);
    keepIconTexture(k, texture);
    iconCounter_ = k + 1;
    if (!panel_->isVisible()) { // the first icon
        listenToTouches();
        popIn();
        if (connecting_) {
            connecting_->removeFromParent();
            connecting_ = nullptr;
            spinner_ = nullptr;
        }
    }
    backdrop_->setVisible(true);
    panel_->setVisible(true);
    if (iconCounter_ <= tileCount() - 1) getProfilePictureFromServer(webStrIconURL[iconCounter_]);
    if (iconCounter_ == tileCount()) isLoadedAllImageFromServer = 1;
}

void RingAlert_MoreGame::onwebMoreApp(Ref* sender) {
    TapSound();
    const int tag = static_cast<Node*>(sender)->getTag();
    const std::string link = tag >= 0 && tag < kWebTableSize ? webStrMoregameURL[tag] : std::string();
    AdmobHelper::showMoreApps(link);
    log("Request to: %s", link.c_str());
}

void RingAlert_MoreGame::onwebClose(Ref*) {
    TapSound();
    TouchStatus(false);
    panel_->runAction(Sequence::create({ScaleTo::create(0.3f, scale_.min), ScaleTo::create(0.3f, 0),
                                        CallFunc::create([this] { onwebCloseDelay(); })}));
}

void RingAlert_MoreGame::onwebCloseDelay() {
    isWebPosterLoaded = 2;
    unscheduleAllCallbacks();
    closePopUp(this, AlertIndex_MoreGame);
}
