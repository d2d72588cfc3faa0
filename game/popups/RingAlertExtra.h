#pragma once
// The dialog pop-up: one layer that builds the dialog AlertIndexEx names at its creation, the exit
// dialog (51: yes / no on the title screen, close / not now / rate in a level) or the social dialog (3).
// The opener adds it with its z order and kDialogTag (PopUpTags.h). It never pauses the engine and has no
// key handling of its own. A tap on its picture is its alone (PopUpStack.h); the screen beneath hears
// every other tap too, unless it switched itself off.
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

#include <array>
#include <vector>

namespace eng {
class Event;
class EventListenerTouchAllAtOnce;
class Sprite;
class Touch;
} // namespace eng

class RingAlertExtra : public eng::Layer {
public:
    static RingAlertExtra* create();
    RingAlertExtra();
    bool init() override;
    void onExit() override;

    // The exit dialog's buttons and its pop; nothing for the other dialogs.
    void addMenuItem();
    // The exit dialog's close, 0.25 s after the choice.
    void someDelayToSet();
    // What a social dialog button does once its animation is over: 1 closes, 8 to 11 open the
    // facebook, twitter, youtube and privacy pages.
    void closeRingAlertDelay(int code);
    // Switches the engine's whole event dispatch: while off, no touch and no key reaches any listener of
    // the app. Not the dialog's own listener (see switchOwnTouches).
    void TouchStatus(bool on);

    void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event);

    // For tests.
    eng::Sprite* backdrop() const { return backdrop_; }
    eng::Sprite* dialogPicture() const { return picture_; }
    // Exit dialog: no (title screen) or close (level). Social dialog: close.
    eng::Sprite* firstButton() const { return firstButton_; }
    // Exit dialog: yes (title screen) or not now (level).
    eng::Sprite* secondButton() const { return secondButton_; }
    eng::Sprite* rateButton() const { return rateButton_; }
    // Facebook, twitter, youtube, privacy.
    eng::Sprite* socialButton(int index) const { return socialButtons_.at(static_cast<std::size_t>(index)); }
    eng::EventListenerTouchAllAtOnce* touchListener() const { return touchListener_; }
    bool isTouchEnabled() const;

private:
    void buildExitDialog();
    void buildSocialDialog();
    void onExitDialogTouch(const eng::Vec2& at);
    void onSocialDialogTouch(const eng::Vec2& at);
    void startSocialClose();
    void startSocialLink(int index);
    // The dialog's own touch listener only; the rest of the app keeps its input.
    void switchOwnTouches(bool on);

    float xFactor_ = 1;
    float yFactor_ = 1;
    float smallerFactor_ = 1;
    eng::Size visibleSize_;
    eng::Sprite* backdrop_ = nullptr;
    eng::Sprite* picture_ = nullptr;
    eng::Sprite* firstButton_ = nullptr;
    eng::Sprite* secondButton_ = nullptr;
    eng::Sprite* rateButton_ = nullptr;
    std::array<eng::Sprite*, 4> socialButtons_{};
    eng::EventListenerTouchAllAtOnce* touchListener_ = nullptr;
    // The title screen's exit dialog (yes / no) rather than a level's (close / not now / rate).
    bool leavesGame_ = false;
    // Set while TouchStatus(false) holds the app's input off, so that leaving the scene gives it back.
    bool holdsDispatchOff_ = false;
};
