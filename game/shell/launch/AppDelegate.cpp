#include "game/shell/launch/AppDelegate.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/platform/java/JniJavaBridge.h"
#include "engine/platform/settings/UserDefault.h"
#include "game/shell/java/JniExports.h"
#include "game/shell/launch/LaunchSettings.h"
#include "game/shell/launch/ScreenFactories.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/state/DesignScale.h"
#include "game/shell/state/Globals.h"

#include <memory>

namespace {
// Made on first use, after the engine's services it ends, so that it also goes before them at exit.
std::unique_ptr<AppDelegate>& application() {
    static std::unique_ptr<AppDelegate> slot;
    return slot;
}
} // namespace

void gameStartupHook(void* jniEnv) {
    eng::logWithTag("main", "gameStartupHook: loading the game (JNI env %s)", jniEnv ? "given" : "none");
    if (auto* env = static_cast<JNIEnv*>(jniEnv)) {
        // Loaded by Java: talk to the real activity, and give it our natives.
        JavaVM* vm = nullptr;
        if (env->GetJavaVM(&vm) == JNI_OK)
            eng::JavaBridge::setInstance(std::make_unique<eng::JniJavaBridge>(vm));
        registerGameNatives(env);
    }
    // The old object goes first, so that ending its audio player and leaving the engine's shared
    // application slot cannot hit the new one.
    application().reset();
    application() = std::make_unique<AppDelegate>();
}

void gameShutdown() {
    application().reset();
}

AppDelegate* currentApplication() {
    return application().get();
}

AppDelegate::AppDelegate() {
    registerScreenFactories();
}

AppDelegate::~AppDelegate() {
    eng::AudioEngine::end();
}

void AppDelegate::initGLContextAttrs() {
    setGLContextAttrs({8, 8, 8, 8, 24, 8, 0});
}

bool AppDelegate::applicationDidFinishLaunching() {
    auto* director = eng::Director::getInstance();
    // The host has made the GL view and the 2D projection before it launches us.
    director->setDisplayStats(false);
    director->setAnimationInterval(0.016666668f);

    const eng::Size visible = director->getVisibleSize();
    const float w = visible.width;
    const float h = visible.height;
    if (w / h > 1) {
        deviceOrientation = 1;
        eng::log("Landscape");
    } else {
        deviceOrientation = 2;
        eng::log("Portrait");
    }

    auto* store = eng::UserDefault::getInstance();
    applyLaunchSettings(*store);

    bannerAdLocation = 2;
    isDebug = false;
    isAdActive = true;

    const DesignScale scale = designScaleFor(visible);
    scaleX = scale.x;
    scaleY = scale.y;
    minscale = scale.min;

    store->setBoolForKey("isStartSound", false);
    ScreenManager::OnMainScreen();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    eng::AudioEngine::getInstance()->pauseBackgroundMusic();
    // The system may end a background game at any moment without a word: what the player changed
    // must be on disk now, not after the store's short delay.
    eng::UserDefault::getInstance()->flush();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    eng::AudioEngine::getInstance()->resumeBackgroundMusic();
}
