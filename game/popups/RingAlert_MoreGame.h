#pragma once
// The more-games list: the maker's other apps as tiles in two columns of a scroll view, each with its icon
// and name; a tap on a tile opens that app's store link. The main screen adds an invisible copy on every
// online visit, which fetches the "moregame" document and then the icons one after another into the
// shared tables; once all are there the list is built from the tables at once, without a request.
#include "game/popups/WebPopUp.h"
#include "game/shell/state/Globals.h"

#include <array>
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
class ScrollView;
} // namespace ui
} // namespace eng

class RingAlert_MoreGame : public WebPopUp {
public:
    // Never null once the layer is made: offline it gives up and removes itself after being attached.
    static RingAlert_MoreGame* create();
    bool init() override;

    void onwebMoreApp(eng::Ref* sender);
    void onwebClose(eng::Ref* sender);
    void onwebCloseDelay();
    // The document's steps: the parsed document, then the icon chain.
    void loadDataWithRapidJson(const rapidjson::Value& root);
    void getProfilePictureFromServer(const std::string& address);

    // The number of tiles: CallCount, at most the tables' size.
    static int tileCount();

    // For tests and the dump.
    eng::Sprite* backdrop() const { return backdrop_; }
    eng::Sprite* panel() const { return panel_; }
    eng::Node* connectingLayer() const { return connecting_; }
    eng::Sprite* spinner() const { return spinner_; }
    eng::ui::ScrollView* scrollView() const { return scrollView_; }
    eng::ui::Button* tile(int i) const { return tiles_[i]; }
    eng::Sprite* icon(int i) const { return icons_[i]; }
    eng::ui::Button* header() const { return header_; }
    eng::ui::Button* closeButton() const { return closeButton_; }
    int iconCounter() const { return iconCounter_; }

private:
    void showConnecting();
    void sendDocumentRequest();
    void documentFailed();
    void giveUp(); // no connection
    // The list's nodes; shown at once (from the tables) or hidden until the first icon.
    void buildList(bool shown);
    void addNames();
    void popIn();
    void onIcon(eng::Texture2D* texture);
    bool landscape() const { return deviceOrientation == 1; }

    eng::Sprite* backdrop_ = nullptr;
    eng::Node* connecting_ = nullptr;
    eng::Sprite* spinner_ = nullptr;
    eng::Sprite* panel_ = nullptr;
    std::array<eng::Sprite*, kWebTableSize> icons_{};
    eng::ui::ScrollView* scrollView_ = nullptr;
    std::array<eng::ui::Button*, kWebTableSize> tiles_{};
    eng::ui::Button* closeButton_ = nullptr;
    eng::ui::Button* header_ = nullptr;
    int iconCounter_ = 0;
};
