#pragma once
// The web poster: a promotional picture of another of the maker's apps that slides in over the main
// screen. The poster list of the web service names a picture and a store link for each of five turns;
// the turn moves on with every close by the player, and each turn's picture is kept in the writable folder
// ("webPoster%d.png") and shown again from there while the turn's link stays the same. A tap on the
// poster opens its link; the close button slides it out.
#include "game/popups/WebPopUp.h"
#include "game/shell/state/Globals.h"

#include <rapidjson/document.h>
#include <string>
#include <vector>

namespace eng {
class Event;
class Ref;
class Sprite;
class Texture2D;
class Touch;
namespace ui {
class Button;
}
} // namespace eng

class RingAlert : public WebPopUp {
public:
    // Null only when the layer cannot be made. Reads AlertIndex (201 from the main screen) and the
    // connectivity test: offline it stays an empty layer.
    static RingAlert* create();
    bool init() override;

    void onwebClose(eng::Ref* sender);
    void onwebCloseDelay();
    // Saves the downloaded picture as the turn's "webPoster%d.png", at the size it is shown.
    void generatePosterImage();
    // The poster list's steps: the parsed document, then the picture request.
    void loadDataWithRapidJson(const rapidjson::Value& root);
    void getProfilePictureFromServer(const std::string& address);

    // Inside the shown poster: opens the turn's link.
    void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event) override;

    // The poster turn, 1 to 5; anything else in the settings reads as 1 and is written back so.
    static int posterTurn();

    // For tests and the dump.
    eng::Sprite* poster() const { return poster_; }
    eng::ui::Button* closeButton() const { return closeButton_; }
    eng::Sprite* backdrop() const { return backdrop_; }

private:
    void sendDocumentRequest();
    // The cache decision: the turn's kept picture, or a download.
    void decide();
    void showPoster(eng::Texture2D* texture, bool downloaded);
    // Gives up: no poster, and the pop-up leaves.
    void quietClose();
    bool landscape() const { return deviceOrientation == 1; }
    // The poster's place on its slide, at a design height: x 512 in landscape, 384 in portrait.
    eng::Vec2 slidePoint(float designY) const {
        return eng::Vec2((landscape() ? 512 : 384) * scale_.x, designY * scale_.y);
    }

    eng::Sprite* poster_ = nullptr;
    eng::ui::Button* closeButton_ = nullptr;
    eng::Sprite* backdrop_ = nullptr;
    // The turn whose picture is on screen, fixed when it is shown.
    int shownTurn_ = 0;
    // That picture is in its turn's file: shown from it, or saved there.
    bool pictureOnFile_ = false;
    bool closing_ = false;
};
