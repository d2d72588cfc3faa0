#pragma once
// The last screen of the main chain: the bride's picture ("RenderedImage.jpg" in the writable folder,
// saved by the dress-up level) spinning in inside a white frame, the title beside it, and four buttons:
// more games, home (to the level map), share (renders the screen into the picture file and hands it to
// the Java side) and rate. It has no back key.
#include "engine/base/Size.h"
#include "engine/event/KeyCode.h"
#include "game/shell/state/DesignScale.h"

#include "game/shell/ui/ScreenLayer.h"
#include <vector>

namespace eng {
class Event;
class EventListenerTouchAllAtOnce;
class Menu;
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
class Texture2D;
class Touch;
} // namespace eng

class LastScreen : public ScreenLayer<LastScreen> {
public:
    LastScreen();
    bool init() override;

    void addMenuItem();
    // Asks the Java side for the second network's interstitial.
    void CallIntertial();
    void checkSchedule();
    // The touch listener and the menu together.
    void TouchStatus(bool on);
    void onMoreGame(eng::Ref* sender);
    void onHome(eng::Ref* sender);
    void onShare(eng::Ref* sender);
    void onRate(eng::Ref* sender);
    // After a button's press pulse: 1 more games, 2 home, 4 rate.
    void DelayTask(int code);
    // Renders the running scene (menu hidden) into "RenderedImage.jpg"; true when the file was written.
    bool GenerateImage();
    // Input back on, and the picture shared when it was written.
    void enableShare();

    void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event);

    // For tests and the dump.
    eng::Sprite* background() const { return background_; }
    eng::Sprite* frame() const { return frame_; }
    eng::Sprite* picture() const { return picture_; }
    eng::Texture2D* pictureTexture() const { return pictureTexture_; }
    eng::Sprite* title() const { return title_; }
    eng::Menu* menu() const { return menu_; }
    eng::MenuItemImage* moreGamesItem() const { return moreGamesItem_; }
    eng::MenuItemImage* homeItem() const { return homeItem_; }
    eng::MenuItemImage* shareItem() const { return shareItem_; }
    eng::MenuItemImage* rateItem() const { return rateItem_; }
    bool isTouchEnabled() const;
    eng::Vec2 lastTouchPoint() const { return lastTouch_; }

private:
    // The press pulse, then DelayTask(code); a tap while the item still pulses is ignored.
    void pulseThen(eng::MenuItemImage* item, int code);

    eng::Size visibleSize_;
    DesignScale scale_;
    eng::Sprite* background_ = nullptr;
    eng::Sprite* frame_ = nullptr;
    eng::Sprite* picture_ = nullptr;
    eng::Texture2D* pictureTexture_ = nullptr; // held by the picture sprite
    eng::Sprite* title_ = nullptr;
    eng::Menu* menu_ = nullptr;
    eng::MenuItemImage* moreGamesItem_ = nullptr;
    eng::MenuItemImage* homeItem_ = nullptr;
    eng::MenuItemImage* shareItem_ = nullptr;
    eng::MenuItemImage* rateItem_ = nullptr;
    bool shareWritten_ = false;
};
