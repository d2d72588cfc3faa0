#pragma once
// A loading screen: background, a wobbling title with rays turning behind it and a bar that fills in
// 5 s, then the main screen. Only ScreenManager::LoadAddToScreen leads here, and nothing calls that.
#include "engine/base/Size.h"
#include "engine/event/KeyCode.h"
#include "game/shell/state/DesignScale.h"

#include "game/shell/ui/ScreenLayer.h"
#include <vector>

namespace eng {
class Event;
class EventListenerKeyboard;
class EventListenerTouchAllAtOnce;
class ProgressTimer;
class Scene;
class Sprite;
class Touch;
} // namespace eng

class LoadingScreen : public ScreenLayer<LoadingScreen> {
public:
    LoadingScreen();
    bool init() override;

    // This screen's own touch and key listeners, so leaving it can never leave the game without input.
    void TouchStatus(bool on);
    // Input off for that many seconds.
    void TouchOff(int seconds);
    void checkSchedule();
    // "isSound" on: the music runs (started when none plays) at 0.3; off: paused.
    void SoundChecking();
    void addSprites();

    void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event);
    // The back key opens nothing here: the screen has no menu.
    void onKeyReleased(eng::KeyCode key, eng::Event* event);

    // For tests and the dump.
    eng::Sprite* background() const { return background_; }
    eng::Sprite* title() const { return title_; }
    eng::Sprite* rays() const { return rays_; }
    eng::Sprite* barFrame() const { return barFrame_; }
    eng::ProgressTimer* bar() const { return bar_; }
    bool isTouchEnabled() const;
    eng::Vec2 lastTouchPoint() const { return lastTouch_; }

private:
    eng::Size visibleSize_;
    DesignScale scale_;
    eng::Sprite* background_ = nullptr;
    eng::Sprite* title_ = nullptr;
    eng::Sprite* rays_ = nullptr;
    eng::Sprite* barFrame_ = nullptr;
    eng::ProgressTimer* bar_ = nullptr;
    eng::EventListenerKeyboard* keyListener_ = nullptr;
};
