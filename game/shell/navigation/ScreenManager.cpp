/*
 * Runs every change of screen from the route table. The public on... functions each name an entry,
 * and go looks up its route, writes the level globals, builds the target through the registered
 * factory and hands it to the director. The factories must be registered first.
 */
#include "game/shell/navigation/ScreenManager.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/core/TransitionPageTurn.h"
#include "game/shell/state/Globals.h"

#include <array>

namespace {
void purgeUnusedTextures() {
    eng::Director::getInstance()->purgeUnusedTextures();
}

// Filled by the launch, one factory a screen.
std::array<ScreenManager::ScreenFactory, kScreenCount>& factories() {
    // The braces start every slot as null, which is how buildScene recognises a screen that was
    // never registered.
    static std::array<ScreenManager::ScreenFactory, kScreenCount> table{};
    return table;
}
} // namespace

ScreenManager::ScreenManager() {
    // Size and origin are read once, at construction; the static navigation functions need no
    // instance.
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

void ScreenManager::setScreenFactory(Screen screen, ScreenFactory factory) {
    factories()[static_cast<int>(screen)] = factory;
}

// Returns null when the screen has no factory, so callers must test the result before using it.
eng::Scene* ScreenManager::buildScene(Screen screen) {
    ScreenFactory factory = factories()[static_cast<int>(screen)];
    if (!factory) {
        eng::log("ScreenManager: screen %d has no factory", static_cast<int>(screen));
        return nullptr;
    }
    return factory();
}

void ScreenManager::go(Entry entry) {
    const Route& r = route(entry);
    if (r.transition == Transition::None) { // onSplash: the purge belongs to goToScene
        if (eng::Scene* target = buildScene(r.target)) goToScene(target);
        return;
    }
    // The globals are written before the scene is built, so a screen can read its own level while
    // it is being made. Sub view 0 leaves SubView alone: going from onMahendi3 to onMakeup sets
    // LevelNumber to 6 and keeps SubView at 3.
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
    // Without a target the running scene stays and nothing is purged.
    if (!target) return;
    if (r.purge) purgeUnusedTextures();
    auto* director = eng::Director::getInstance();
    // Any transition other than None and PageTurnBack ends up as a fade, so a new kind needs its
    // own branch here.
    if (r.transition == Transition::PageTurnBack)
        director->replaceScene(eng::TransitionPageTurn::create(r.seconds, target, true));
    else
        director->replaceScene(eng::TransitionFade::create(r.seconds, target));
}

void ScreenManager::goToScene(eng::Scene* scene) {
    purgeUnusedTextures();
    auto* director = eng::Director::getInstance();
    // At start-up there may be no scene to replace, so the first one is run directly.
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
}

// This function and those below only pick an entry; level numbers, purging and timing are changed
// in the route table.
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
// Shows the same screen as OnMainScreen, but at once and with a purge, where OnMainScreen fades
// for 1.5 s and purges nothing.
void ScreenManager::onSplash() {
    go(Entry::onSplash);
}
