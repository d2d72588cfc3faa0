#pragma once
// The level map, from which every level starts: a tall scroll of nine level buttons under a fixed bottom
// bar, home at the top left and more games at the top right. The first five visits play a scroll hint
// down to the last level and back. A level button sparkles, speaks the level's name and enters the
// level 3 s later.
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/event/KeyCode.h"
#include "engine/scene/ParticleSystem.h"
#include "game/shell/state/DesignScale.h"

#include "game/shell/ui/ScreenLayer.h"
#include <array>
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
class Touch;
namespace ui {
class Button;
class ScrollView;
} // namespace ui
} // namespace eng

class LevelSelect : public ScreenLayer<LevelSelect> {
public:
    LevelSelect();
    bool init() override;

    void addMenuItem();
    void SoundChecking();
    // The touch listener and the menu together; the scroll view and the level buttons stay as they are.
    void TouchStatus(bool on);
    void checkSchedule();
    // Second half of the scroll hint.
    void CallIntertial();
    void touchbtn1(eng::Ref* sender);
    void Next_Wait();
    void onMenu(eng::Ref* sender);
    void onMoreGame(eng::Ref* sender);
    void DelayTask(int code);

    void onKeyReleased(eng::KeyCode key, eng::Event* event);

    // For tests and the dump.
    eng::Sprite* background() const { return background_; }
    eng::ui::ScrollView* scrollView() const { return scrollView_; }
    eng::ui::Button* levelButton(int level) const {
        return levelButtons_.at(static_cast<std::size_t>(level));
    }
    eng::Sprite* bottomBar() const { return bottomBar_; }
    eng::Menu* menu() const { return menu_; }
    eng::MenuItemImage* homeItem() const { return homeItem_; }
    eng::MenuItemImage* moreGamesItem() const { return moreGamesItem_; }
    eng::ParticleSystem* successParticle() const { return successParticle_.get(); }
    bool isTouchEnabled() const;
    bool isLeaving() const { return leaving_; }
    eng::Vec2 lastTouchPoint() const { return lastTouch_; }

private:
    eng::Size visibleSize_;
    DesignScale scale_;
    eng::Sprite* background_ = nullptr;
    eng::ui::ScrollView* scrollView_ = nullptr;
    std::array<eng::ui::Button*, 10> levelButtons_{}; // slots 1 to 9
    eng::Sprite* bottomBar_ = nullptr;
    eng::Menu* menu_ = nullptr;
    eng::MenuItemImage* homeItem_ = nullptr;
    eng::MenuItemImage* moreGamesItem_ = nullptr;
    // Held, because the sparkle removes itself from the button when it ends.
    eng::RefPtr<eng::ParticleSystem> successParticle_;
    eng::EventListenerKeyboard* keyListener_ = nullptr;
    // Set once a level or home has been chosen: the map leaves once and nothing turns its input back on.
    bool leaving_ = false;
};
