/*
 * Holds two scenes and counts time between start() and finish(), which must be called in that
 * order. Its own scheduled update advances elapsed_, from which progress is derived.
 */
#include "engine/core/TransitionScene.h"

#include <algorithm>
#include <cassert>

namespace eng {

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
    assert(incoming);
    if (!incoming || !Scene::init()) return false;
    inScene_ = incoming;
    duration_ = std::max(0.0f, duration);
    return true;
}

float TransitionScene::getProgress() const {
    // A zero duration counts as complete, which also avoids dividing by zero.
    if (duration_ <= 0) return 1.0f;
    return std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
}

void TransitionScene::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (outScene_) outScene_->visit(renderer, nodeToWorld);
    inScene_->visit(renderer, nodeToWorld);
}

void TransitionScene::update(float dt) {
    elapsed_ += dt;
}

void TransitionScene::start(Scene* outgoing) {
    outScene_ = outgoing;
    elapsed_ = 0;
    if (outScene_) outScene_->onExitTransitionDidStart();
    Scene::onEnter();
    // Without this, update() would not be called and the transition's time would stand still.
    scheduleUpdate();
    inScene_->onEnter();
}

RefPtr<Scene> TransitionScene::finish() {
    // Keeps this transition alive to the end of the call, whatever references the hooks drop.
    RefPtr<TransitionScene> keep(this);
    if (RefPtr<Scene> out = std::move(outScene_)) {
        out->onExit();
        out->cleanup();
    }
    onExit();
    cleanup();
    RefPtr<Scene> in = inScene_;
    in->onEnterTransitionDidFinish();
    return in;
}

} // namespace eng
