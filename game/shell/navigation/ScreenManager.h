#pragma once
// The one way into every level and the front screens: each entry writes the globals its target relies on,
// builds the target's scene (the target's creation runs here, before the transition starts), purges the
// textures no node uses where the table says so, and replaces the running scene. It knows no screen: the
// launch gives it each screen's factory.
#include "engine/scene/Layer.h"
#include "game/shell/navigation/Routes.h"

namespace eng {
class Scene;
}

class ScreenManager : public eng::Layer {
public:
    static eng::Scene* scene();
    static ScreenManager* create();
    bool init() override;

    static void onFaceSpa();
    static void onHairSpa();
    static void onHandSpa();
    static void onLegSpa();
    static void onMahendi1();
    static void onMahendi2();
    static void onMahendi3();
    static void onMakeup();
    static void onDressup();
    static void onMandap();
    static void onDoli();
    static void onLastScreen();
    static void OnMainScreen();
    static void onLevelSelect();
    static void LoadAddToScreen();
    static void onSplash();

    // Purge, then replace the running scene at once, or start with it when nothing runs yet.
    static void goToScene(eng::Scene* scene);

    // Runs one entry of the navigation table.
    static void go(Entry entry);
    // A new scene of the screen (its creation runs now); null while the screen has no factory.
    static eng::Scene* buildScene(Screen screen);

    using ScreenFactory = eng::Scene* (*)();
    static void setScreenFactory(Screen screen, ScreenFactory factory);

    ScreenManager();

private:
    eng::Size visibleSize_;
    eng::Vec2 visibleOrigin_;
};
