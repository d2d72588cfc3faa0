#pragma once
// Turns a page: forwards the outgoing scene is turned away to uncover the incoming one; backwards the
// incoming scene is turned back in over the outgoing one.
#include "engine/core/TransitionScene.h"

namespace eng {

class TransitionPageTurn : public TransitionScene {
public:
    // Drawn by the render module (engine/render/TransitionDrawing.cpp).
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    static TransitionPageTurn* create(float duration, Scene* scene, bool backwards);
    using TransitionScene::init;
    bool init(float duration, Scene* scene, bool backwards);
    bool isBackwards() const { return backwards_; }

private:
    bool backwards_ = false;
};

} // namespace eng
