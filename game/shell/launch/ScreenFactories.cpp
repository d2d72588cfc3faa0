/*
 * Fills ScreenManager's table with the scene function of each level and front screen, so that
 * navigation can build a screen from its enum value without including the screen's header. It has
 * to run before the first navigation; the AppDelegate constructor sees to that.
 */
#include "game/shell/launch/ScreenFactories.h"

#include "game/levels/ceremony/Doli.h"
#include "game/levels/ceremony/Dressup.h"
#include "game/levels/ceremony/Mandap.h"
#include "game/levels/mehndi_makeup/Mahendi1.h"
#include "game/levels/mehndi_makeup/Mahendi2.h"
#include "game/levels/mehndi_makeup/Mahendi3.h"
#include "game/levels/mehndi_makeup/Makeup.h"
#include "game/levels/spa/FaceSpa.h"
#include "game/levels/spa/HairSpa.h"
#include "game/levels/spa/HandSpa.h"
#include "game/levels/spa/LegSpa.h"
#include "game/screens/LastScreen.h"
#include "game/screens/LevelSelect.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MainScreen.h"
#include "game/shell/navigation/ScreenManager.h"

// Only function addresses are stored, and no screen is built here. The enum value picks the slot,
// so the order of the lines is free. A new Screen value needs a line here, or buildScene finds a
// null factory and the entry leaves the current scene in place.
void registerScreenFactories() {
    ScreenManager::setScreenFactory(Screen::FaceSpa, &FaceSpa::scene);
    ScreenManager::setScreenFactory(Screen::HairSpa, &HairSpa::scene);
    ScreenManager::setScreenFactory(Screen::HandSpa, &HandSpa::scene);
    ScreenManager::setScreenFactory(Screen::LegSpa, &LegSpa::scene);
    ScreenManager::setScreenFactory(Screen::Mahendi1, &Mahendi1::scene);
    ScreenManager::setScreenFactory(Screen::Mahendi2, &Mahendi2::scene);
    ScreenManager::setScreenFactory(Screen::Mahendi3, &Mahendi3::scene);
    ScreenManager::setScreenFactory(Screen::Makeup, &Makeup::scene);
    ScreenManager::setScreenFactory(Screen::Dressup, &Dressup::scene);
    ScreenManager::setScreenFactory(Screen::Mandap, &Mandap::scene);
    ScreenManager::setScreenFactory(Screen::Doli, &Doli::scene);
    ScreenManager::setScreenFactory(Screen::LastScreen, &LastScreen::scene);
    ScreenManager::setScreenFactory(Screen::MainScreen, &MainScreen::scene);
    ScreenManager::setScreenFactory(Screen::LevelSelect, &LevelSelect::scene);
    ScreenManager::setScreenFactory(Screen::LoadingScreen, &LoadingScreen::scene);
}
