#pragma once
// The title screen, first scene of every run: background, bride, title, the play button that leads to the
// level map, a menu sliding in (sound, more games, rate, share; the info item stays off screen), the
// blinking privacy link and the featured game of the maker's web service. Online it opens the web poster
// over itself and prepares the more-games list out of sight. The first three seconds are a fixed
// choreography with touches off.
#include "engine/event/KeyCode.h"
#include "engine/platform/http/HttpClient.h"

#include "game/shell/ui/ScreenLayer.h"
#include <rapidjson/document.h>
#include <string>
#include <vector>

namespace eng {
class Event;
class EventListenerKeyboard;
class EventListenerTouchAllAtOnce;
class Menu;
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
class Texture2D;
class Touch;
} // namespace eng

class MainScreen : public ScreenLayer<MainScreen> {
public:
    bool init() override;

    void addMenuItem();
    // 6 ends the title voice's busy time; 7 starts the play button's endless animation.
    void DelayTask(int code);
    // 1, 3, 4 (greeting), 5 (spoken title), 99 (stop all effects).
    void DelaySound(int number);
    void SoundChecking();
    void ForMoreAlert();
    // The touch listener only; the menu stays live.
    void TouchStatus(bool on);
    void checkSchedule();
    void Next_Wait();

    void onSound(eng::Ref* sender);
    void onMoreGame(eng::Ref* sender);
    void onRateUs(eng::Ref* sender);
    void onSocial(eng::Ref* sender);
    void onShare(eng::Ref* sender);

    void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onKeyReleased(eng::KeyCode key, eng::Event* event);

    // The featured game (FeaturedGame.cpp).
    void requestNewGameIconWeb();
    void loadDataWithRapidJson(const rapidjson::Value& root);
    void getProfilePictureFromServer(const std::string& address);
    void onFeaturedIcon(eng::Texture2D* texture);

    // For tests and the dump.
    eng::Sprite* background() const { return background_; }
    eng::Sprite* model() const { return model_; }
    eng::Sprite* title() const { return title_; }
    eng::Sprite* playButton() const { return playButton_; }
    eng::Sprite* privacyLink() const { return privacy_; }
    eng::Sprite* privacyBlink() const { return privacyBlink_; }
    eng::Sprite* featuredFrame() const { return featuredFrame_; }
    eng::Sprite* featuredIcon() const { return featuredIcon_; }
    eng::Sprite* featuredRays() const { return featuredRays_; }
    eng::Menu* menu() const { return menu_; }
    eng::MenuItemImage* soundItem() const { return soundItem_; }
    eng::MenuItemImage* moreGamesItem() const { return moreGamesItem_; }
    eng::MenuItemImage* rateItem() const { return rateItem_; }
    eng::MenuItemImage* infoItem() const { return infoItem_; }
    eng::MenuItemImage* shareItem() const { return shareItem_; }
    bool isTouchEnabled() const;
    bool isTitleVoiceBusy() const { return titleVoiceBusy_; }
    bool isLeaving() const { return leaving_; }
    eng::Vec2 lastTouchPoint() const { return lastTouch_; }
    const std::string& featuredFilePath() const { return featuredFilePath_; }
    const std::string& moreGamesFilePath() const { return moreGamesFilePath_; }

private:
    bool holdsDialog() const; // a child tagged kDialogTag
    void pressPulse(eng::MenuItemImage* item);
    void startTitleRocking();
    void openWebPoster();
    void openPrivacyPage();

    eng::EventListenerKeyboard* keyListener_ = nullptr;
    eng::Sprite* background_ = nullptr;
    eng::Sprite* model_ = nullptr;
    eng::Sprite* title_ = nullptr;
    eng::Sprite* playButton_ = nullptr;
    eng::Sprite* privacy_ = nullptr;
    eng::Sprite* privacyBlink_ = nullptr;
    eng::Menu* menu_ = nullptr;
    eng::MenuItemImage* soundItem_ = nullptr;
    eng::MenuItemImage* moreGamesItem_ = nullptr;
    eng::MenuItemImage* rateItem_ = nullptr;
    eng::MenuItemImage* infoItem_ = nullptr;
    eng::MenuItemImage* shareItem_ = nullptr;
    bool titleVoiceBusy_ = false;
    // Set once play has fired: nothing may open over the screen or leave it a second time.
    bool leaving_ = false;
    eng::Sprite* featuredFrame_ = nullptr;
    eng::Sprite* featuredIcon_ = nullptr;
    eng::Sprite* featuredRays_ = nullptr;
    eng::Vec2 featuredFramePosition_;
    // The screen's web requests answer only while it lives.
    eng::HttpOwner requests_;
    std::string moreGamesFilePath_;
    std::string featuredFilePath_;
};
