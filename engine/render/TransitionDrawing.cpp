// How the transitions of the core look: the render module's half of TransitionFade and
// TransitionPageTurn.
#include "engine/core/TransitionFade.h"
#include "engine/core/TransitionPageTurn.h"
#include "engine/render/QuadBuilder.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <limits>

namespace eng {

namespace {

// Above every node, whatever its global z (particles included).
constexpr float kOverEverything = std::numeric_limits<float>::max();

void cover(Renderer& renderer, const AffineTransform& toWorld, const Size& size, const Color3B& color,
           float amount) {
    const auto alpha = static_cast<std::uint8_t>(std::clamp(amount, 0.0f, 1.0f) * 255.0f + 0.5f);
    if (alpha == 0) return;
    const Quad quad =
        makeQuad(toWorld, Rect(0, 0, size.width, size.height), QuadUV{}, premultipliedColor(color, alpha));
    renderer.addQuad(quad, renderer.whiteTexture(), BlendFunc::premultiplied(), kOverEverything);
}

} // namespace

void TransitionFade::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Scene* shown = isShowingInScene() ? getInScene() : getOutScene();
    if (shown) shown->visit(renderer, nodeToWorld);
    // The colour covers the screen fully at the middle, then uncovers the incoming scene.
    cover(renderer, nodeToWorld, getContentSize(), getColor(), getCoverage());
}

// A 2D likeness of a page turn: the page folds about the left edge of the screen (its width shrinks
// with the cosine of the turn angle), with a shadow deepening on the page as it turns edge-on.
// Forwards the outgoing scene turns away over the incoming one; backwards the incoming scene turns in
// over the outgoing one.
void TransitionPageTurn::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const float progress = getProgress();
    Scene* under = isBackwards() ? getOutScene() : getInScene();
    Scene* page = isBackwards() ? getInScene() : getOutScene();
    const float open = isBackwards() ? progress : 1.0f - progress; // 1 = page flat, 0 = edge-on
    if (under) under->visit(renderer, nodeToWorld);
    if (!page || open <= 0.0f) return;
    // Everything the page holds draws after the scene beneath it, even nodes with a global z.
    renderer.render();
    const Size size = getContentSize();
    const AffineTransform fold = nodeToWorld * AffineTransform::scaling(open, 1.0f);
    page->visit(renderer, fold);
    renderer.render();
    cover(renderer, fold, size, Color3B::BLACK, (1.0f - open) * 0.6f);
    renderer.render();
}

} // namespace eng
