#include "game/shell/navigation/ScreenManager.h"

#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/core/TransitionPageTurn.h"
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
#include "game/shell/state/Globals.h"

namespace {
void purgeUnusedTextures() {
    eng::Director::getInstance()->purgeUnusedTextures();
}
} // namespace

ScreenManager::ScreenManager() {
    auto* director = eng::Director::getInstance();
    visibleSize_ = director->getVisibleSize();
    visibleOrigin_ = director->getVisibleOrigin();
}

eng::Scene* ScreenManager::scene() {
    auto* scene = eng::Scene::create();
    scene->addChild(ScreenManager::create());
    return scene;
}

ScreenManager* ScreenManager::create() {
    return eng::createObject<ScreenManager>();
}

bool ScreenManager::init() {
    return eng::Layer::init();
}

eng::Scene* ScreenManager::buildScene(Screen screen) {
    switch (screen) {
    case Screen::FaceSpa:
        return FaceSpa::scene();
    case Screen::HairSpa:
        return HairSpa::scene();
    case Screen::HandSpa:
        return HandSpa::scene();
    case Screen::LegSpa:
        return LegSpa::scene();
    case Screen::Mahendi1:
        return Mahendi1::scene();
    case Screen::Mahendi2:
        return Mahendi2::scene();
    case Screen::Mahendi3:
        return Mahendi3::scene();
    case Screen::Makeup:
        return Makeup::scene();
    case Screen::Dressup:
        return Dressup::scene();
    case Screen::Mandap:
        return Mandap::scene();
    case Screen::Doli:
        return Doli::scene();
    case Screen::LastScreen:
        return LastScreen::scene();
    case Screen::MainScreen:
        return MainScreen::scene();
    case Screen::LevelSelect:
        return LevelSelect::scene();
    case Screen::LoadingScreen:
        return LoadingScreen::scene();
    }
    return nullptr;
}

void ScreenManager::go(Entry entry) {
    const Route& r = route(entry);
    if (r.fadeSeconds == 0) { // onSplash: the purge belongs to goToScene
        goToScene(buildScene(r.target));
        return;
    }
    if (r.levelNumber != 0) {
        indexScene = 1;
        LevelNumber = r.levelNumber;
        if (r.subView != 0) SubView = r.subView;
        if (r.photoView) {
            isPhotoView = true;
            isSharePoster = false;
        }
    }
    // Built before the purge, so the pictures a second visit asks for again are taken from the cache;
    // the purge then drops what neither the new scene nor the one fading out holds.
    eng::Scene* target = buildScene(r.target);
    if (r.purge) purgeUnusedTextures();
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(r.fadeSeconds, target));
}

void ScreenManager::goToScene(eng::Scene* scene) {
    purgeUnusedTextures();
    auto* director = eng::Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
}

void ScreenManager::onFaceSpa() {
    go(Entry::onFaceSpa);
}
void ScreenManager::onHairSpa() {
    go(Entry::onHairSpa);
}
void ScreenManager::onHandSpa() {
    go(Entry::onHandSpa);
}
void ScreenManager::onLegSpa() {
    go(Entry::onLegSpa);
}
void ScreenManager::onMahendi1() {
    go(Entry::onMahendi1);
}
void ScreenManager::onMahendi2() {
    go(Entry::onMahendi2);
}
void ScreenManager::onMahendi3() {
    go(Entry::onMahendi3);
}
void ScreenManager::onMakeup() {
    go(Entry::onMakeup);
}
void ScreenManager::onDressup() {
    go(Entry::onDressup);
}
void ScreenManager::onMandap() {
    go(Entry::onMandap);
}
void ScreenManager::onDoli() {
    go(Entry::onDoli);
}
void ScreenManager::onLastScreen() {
    go(Entry::onLastScreen);
}
void ScreenManager::OnMainScreen() {
    go(Entry::OnMainScreen);
}
void ScreenManager::onLevelSelect() {
    go(Entry::onLevelSelect);
}
void ScreenManager::LoadAddToScreen() {
    go(Entry::LoadAddToScreen);
}
void ScreenManager::onSplash() {
    go(Entry::onSplash);
}
