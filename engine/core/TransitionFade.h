#pragma once
// Fades the outgoing scene into a colour during the first half, then the incoming scene out of it.
#include "engine/base/Color.h"
#include "engine/core/TransitionScene.h"

namespace eng {

class TransitionFade : public TransitionScene {
public:
    // Drawn by the render module (engine/render/TransitionDrawing.cpp).
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    using TransitionScene::init;
    bool init(float duration, Scene* scene, const Color3B& color);
    const Color3B& getColor() const { return color_; }
    // How much of the colour covers the picture: rises 0 to 1 over the first half, then falls back.
    float getCoverage() const;
    // The outgoing scene shows during the first half, the incoming during the second.
    bool isShowingInScene() const { return getProgress() >= 0.5f; }

private:
    Color3B color_ = Color3B::BLACK;
};

} // namespace eng
