#pragma once
// What the program runs until the game's start-up hook is plugged in: one small scene that shows the
// engine draws, animates and takes touches, the back key and the background hooks.
#include "engine/core/Application.h"

class DemoApplication : public eng::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The demo's start-up hook: makes the application object and keeps it for the rest of the run, like
// the game's hook does.
void startDemoApplication();
