#pragma once
// The game's application object: the engine's life-cycle calls land here. The launch fixes the frame
// interval, the orientation flag and the design-space factors, seeds the settings on the first run and
// shows the main screen.
#include "engine/core/Application.h"

class AppDelegate : public eng::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The start-up hook: the Java side (or the desktop host) loads the game. May run more than once; the
// application object made before is destroyed first. jniEnv is null outside Android.
void gameStartupHook(void* jniEnv);

// Destroys the application object (the end of the run): its destructor ends the audio player.
void gameShutdown();

// The application object the hook made last (null before the first call and after gameShutdown).
AppDelegate* currentApplication();
