#include "engine/core/Director.h"

#include "engine/platform/memory/FreedMemory.h"

#include "engine/action/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/CallbackOwner.h"
#include "engine/base/TaskQueue.h"
#include "engine/core/GLView.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TransitionScene.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/InputRouter.h"
#include "engine/scene/PicturePrefetch.h"
#include "engine/scene/Scene.h"

namespace eng {
namespace {

constexpr Size kDefaultVisibleSize{768, 1024};

} // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes still alive at exit reach it from their destructors.
    static Director* director = new Director;
    return director;
}

} // namespace eng

// Nodes reach the director's services, and callbacks its knowledge of leaving scenes, from the start of
// the program. Every program that links the core links this object (engine/CMakeLists.txt names the
// symbol), whether or not it names the director.
extern "C" const bool veil_director_provides_node_services =
    (eng::NodeServices::setProvider([]() -> eng::NodeServices& { return *eng::Director::getInstance(); }),
     eng::CallbackOwner::setLeavingCheck([](const eng::Ref* owner) {
         return eng::Director::getInstance()->isLeaving(dynamic_cast<const eng::Node*>(owner));
     }),
     true);

namespace eng {

NodeActions& Director::nodeActions() {
    return *actionManager_;
}
NodeTimers& Director::nodeTimers() {
    return *scheduler_;
}
NodeListeners& Director::nodeListeners() {
    return *eventDispatcher_;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      inputRouter_(std::make_unique<InputRouter>(*eventDispatcher_)),
      taskQueue_(std::make_unique<TaskQueue>()) {
    setVisibleSize(kDefaultVisibleSize);
    configureAllocator();
}

void Director::reset() {
    // Scenes leave first, while the services, the view and the hooks are still in place for their
    // exit code.
    shutDownScenes();
    AutoreleasePool::current().drain();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    scheduler_->setTimeScale(1.0f);
    eventDispatcher_->removeAllEventListeners();
    eventDispatcher_->setEnabled(true);
    inputRouter_->reset();
    taskQueue_->clear();
    view_ = nullptr;
    AutoreleasePool::current().drain();
    setVisibleSize(kDefaultVisibleSize);
    animationInterval_ = 1.0f / 60;
    paused_ = false;
    animating_ = true;
    displayStats_ = false;
    ending_ = false;
    totalTime_ = 0;
    totalFrames_ = 0;
    drawHook_ = nullptr;
    purgeTexturesHook_ = nullptr;
}

void Director::setOpenGLView(GLView* view) {
    view_ = view;
    // A null view leaves the visible size as it was.
    if (view) setVisibleSize(view->getFrameSize());
}

void Director::setVisibleSize(const Size& size) {
    visibleSize_ = size;
    inputRouter_->setViewHeight(size.height);
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene || ending_) return;
    dropPendingScene(scene);
    nextScene_ = scene;
    // The new scene's pictures start decoding on the workers now, while the route's call and its frame go
    // on, rather than when its first draw needs them.
    auto* transition = dynamic_cast<TransitionScene*>(scene);
    if (Scene* coming = transition ? transition->getInScene() : scene)
        prefetchPictures(*coming, visibleSize_);
}

namespace {

// The scene itself, or the scene a transition leads to.
bool leadsTo(Scene* outer, Scene* scene) {
    if (!outer || !scene) return false;
    if (outer == scene) return true;
    auto* transition = dynamic_cast<TransitionScene*>(outer);
    return transition && transition->getInScene() == scene;
}

} // namespace

// A scene asked for and then replaced before it ran is cleaned up: the actions and schedules its build
// started would otherwise keep its nodes alive for good. Whatever the new request or the running scene
// still shows is left alone.
void Director::dropPendingScene(Scene* keep) {
    RefPtr<Scene> dropped = std::move(nextScene_);
    if (!dropped) return;
    // Example: if a transition to A is pending and A itself is then requested, the transition is
    // cleaned up but A is not, because the new request still leads to it.
    auto kept = [&](Scene* scene) { return leadsTo(keep, scene) || leadsTo(runningScene_.get(), scene); };
    if (auto* transition = dynamic_cast<TransitionScene*>(dropped.get());
        transition && !kept(transition->getInScene()))
        transition->getInScene()->cleanup();
    if (!kept(dropped.get())) dropped->cleanup();
}

Scene* Director::getRunningScene() const {
    return runningScene_.get();
}

TransitionScene* Director::runningTransition() const {
    return dynamic_cast<TransitionScene*>(runningScene_.get());
}

bool Director::isInTransition() const {
    return runningTransition() != nullptr;
}

bool Director::isLeaving(const Node* node) const {
    const Scene* scene = node ? node->getScene() : nullptr;
    if (!scene) return false;
    TransitionScene* transition = runningTransition();
    if (transition && scene == transition->getOutScene()) return true;
    Scene* onStage = transition ? transition->getInScene() : runningScene_.get();
    return nextScene_ && scene == onStage && !leadsTo(nextScene_.get(), onStage);
}

void Director::purgeUnusedTextures() {
    if (purgeTexturesHook_) purgeTexturesHook_();
}

void Director::mainLoop(float dt) {
    taskQueue_->drain();
    if (ending_) {
        shutDownScenes();
    } else if (animating_) {
        if (!paused_) {
            scheduler_->update(dt);
            float scaled = dt * scheduler_->getTimeScale();
            actionManager_->update(scaled);
            totalTime_ += scaled;
        }
        applySceneChanges();
        if (drawHook_) drawHook_(runningScene_.get());
        ++totalFrames_;
    }
    AutoreleasePool::current().drain();
    if (sceneLeft_) {
        // The old scene's nodes are gone with the drain: the pictures only it used can go (the route's purge
        // ran while it still showed), and what it held on the heap can go back to the system.
        sceneLeft_ = false;
        purgeUnusedTextures();
        returnFreedMemory();
    }
}

void Director::applySceneChanges() {
    // A transition ends when its time is up, or at once when a newer scene was asked for.
    if (TransitionScene* transition = runningTransition();
        transition && (transition->isFinished() || nextScene_)) {
        runningScene_ = transition->finish();
        inputRouter_->setBlocked(false);
        sceneLeft_ = true;
    }
    if (!nextScene_) return;
    RefPtr<Scene> next = std::move(nextScene_);
    RefPtr<Scene> old = std::move(runningScene_);
    if (auto* transition = dynamic_cast<TransitionScene*>(next.get())) {
        inputRouter_->setBlocked(true);
        runningScene_ = next;
        transition->start(old.get());
        return;
    }
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        sceneLeft_ = true;
    }
    runningScene_ = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

// Drops the pending scene, ends a running transition and then exits the scene it led to. With no
// scenes left it does nothing, so mainLoop can call it on every frame while ending.
void Director::shutDownScenes() {
    dropPendingScene(nullptr);
    if (TransitionScene* transition = runningTransition()) {
        runningScene_ = transition->finish();
        inputRouter_->setBlocked(false);
    }
    if (RefPtr<Scene> old = std::move(runningScene_)) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
}

} // namespace eng
