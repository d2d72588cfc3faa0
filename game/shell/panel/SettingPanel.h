#pragma once
// The control panel over every level: a menu button that slides out sound, home and more games, the Next
// button the level reveals through ViewDone (the camera button in the dress-up level), and the back key
// that opens the exit dialog. Reached through the global Setting while its level lives.
#include "engine/base/Vec2.h"
#include "engine/event/KeyCode.h"

#include "game/shell/ui/ScreenLayer.h"
#include <vector>

namespace eng {
class Node;
class Ref;
class Scene;
class Menu;
class MenuItemImage;
class EventListenerTouchAllAtOnce;
class EventListenerKeyboard;
class Touch;
class Event;
} // namespace eng

// Creates the control panel, stores it in Setting and adds it to the level at z order 50.
void SetttingPanel(eng::Node* level);

class SettingPanel : public ScreenLayer<SettingPanel> {
public:
    ~SettingPanel() override;
    bool init() override;

    // The running level's work is done: reveal Next (or the camera) with a star burst.
    void ViewDone();
    // The panel's touches and its menu together.
    void TouchStatus(bool on);
    void enableMenu();

    void onMenu(eng::Ref* sender);
    void onSound(eng::Ref* sender);
    void onHome(eng::Ref* sender);
    void onMoreGame(eng::Ref* sender);
    void onNextLevel(eng::Ref* sender);
    void onCamera(eng::Ref* sender);

    void onKeyReleased(eng::KeyCode key, eng::Event* event);

    // For tests and the dump.
    eng::Menu* menu() const { return menu_; }
    eng::MenuItemImage* menuButton() const { return menuButton_; }
    eng::MenuItemImage* soundButton() const { return soundButton_; }
    eng::MenuItemImage* homeButton() const { return homeButton_; }
    eng::MenuItemImage* moreGamesButton() const { return moreGamesButton_; }
    eng::MenuItemImage* nextButton() const { return nextButton_; }
    eng::MenuItemImage* cameraButton() const { return cameraButton_; }
    eng::MenuItemImage* pauseButton() const { return pauseButton_; }
    bool isMenuOpen() const { return menuOpen_; }
    eng::Vec2 lastTouchLocation() const { return lastTouch_; }

private:
    bool holdsMoreGamesList() const; // a child tagged kMoreGamesListTag
    void applySoundState();

    eng::Menu* menu_ = nullptr;
    eng::MenuItemImage* menuButton_ = nullptr;
    eng::MenuItemImage* soundButton_ = nullptr;
    eng::MenuItemImage* homeButton_ = nullptr;
    eng::MenuItemImage* moreGamesButton_ = nullptr;
    eng::MenuItemImage* nextButton_ = nullptr;
    eng::MenuItemImage* cameraButton_ = nullptr;
    eng::MenuItemImage* pauseButton_ = nullptr;
    eng::EventListenerKeyboard* keyListener_ = nullptr;
    float menuOffset_ = 0;
    bool menuOpen_ = false;
};
