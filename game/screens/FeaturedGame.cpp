// The featured game on the main screen: another app of the maker, named by the "singlegame" document of
// the web service, shown as a pulsing framed icon that opens its store link. The icon and its link are
// kept for the rest of the run, so later visits show it at once and fetch nothing.
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "game/screens/MainScreen.h"
#include "game/shell/java/AdmobHelper.h"
#include "game/shell/state/Globals.h"
#include "game/shell/ui/Helpers.h"
#include "game/web/MakerLinks.h"
#include "game/web/WebDocument.h"

#include <optional>

using namespace eng;

void MainScreen::requestNewGameIconWeb() {
    const float m = minscale;
    featuredFrame_ = Sprite::create("web_New_Game_Frame.png");
    featuredFrame_->setScale(m);
    addChild(featuredFrame_, 14);
    featuredFrame_->setPosition(featuredFramePosition_);
    featuredFrame_->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.25f, 0.95f * m), ScaleTo::create(0.25f, m)})));

    const Vec2 centre = centreOf(featuredFrame_);
    featuredIcon_ = Sprite::create("web_new_game_icon.png");
    featuredIcon_->setPosition(centre);
    featuredFrame_->addChild(featuredIcon_, -1);
    featuredRays_ = Sprite::create("web_rays.png");
    featuredRays_->setPosition(centre);
    featuredFrame_->addChild(featuredRays_, -2);
    featuredRays_->runAction(RepeatForever::create(RotateBy::create(4.0f, 360)));

    // Hidden until an icon is there; the pulse and the rays keep running.
    featuredFrame_->setVisible(false);

    if (isNewGameTextureLoaded) {
        featuredFrame_->setVisible(true);
        featuredIcon_->setTexture(webNewGameTexture);
        return;
    }
    if (!AdmobHelper::isInternetConnected()) return;

    web::DocumentRequest request;
    request.url = webServiceUrl("/webservice/api/singlegame/5");
    request.fileName = "singlegame.json";
    featuredFilePath_ = web::writablePathOf(request.fileName);
    request.onDocument = [this](const rapidjson::Value& root) { loadDataWithRapidJson(root); };
    web::requestDocument(requests_, std::move(request));
}

void MainScreen::loadDataWithRapidJson(const rapidjson::Value& root) {
    // The icon and its link come from one element: the last one that has both.
    std::optional<std::string> icon;
    int index = 0;
    for (const rapidjson::Value* element : web::objectElements(root, "singlegame")) {
        const auto elementIcon = web::stringMember(*element, "icon");
        const auto link = web::stringMember(*element, "ituneslink");
        if (elementIcon && link) {
            webStrIconURL1[1] = *elementIcon;
            webStrMoregameURL1[1] = *link;
            webIconLink_Stable = *link;
            icon = *elementIcon;
            log("URL Value icon is%d: %s", index, elementIcon->c_str());
        }
        ++index;
    }
    // A document without a usable element asks for no picture.
    if (icon) getProfilePictureFromServer(*icon);
}

void MainScreen::getProfilePictureFromServer(const std::string& address) {
    web::PictureRequest request;
    request.url = address;
    request.showAt(featuredIcon_->getContentSize(), minscale);
    request.onPicture = [this](Texture2D* texture) { onFeaturedIcon(texture); };
    web::requestPicture(requests_, std::move(request));
}

void MainScreen::onFeaturedIcon(Texture2D* texture) {
    // The player has tapped play: the picture is not shown and not kept, so the next visit asks again.
    if (!isSplash) return;
    featuredFrame_->setVisible(true);
    featuredIcon_->setTexture(texture);
    // Held by the global for the whole run, out of reach of the purge of unused textures.
    texture->retain();
    if (webNewGameTexture) webNewGameTexture->release();
    webNewGameTexture = texture;
    isNewGameTextureLoaded = true;
}
