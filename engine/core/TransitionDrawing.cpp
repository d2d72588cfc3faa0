// How the transitions of the core look: the render module's half of TransitionFade and
// TransitionPageTurn.
#include "engine/core/TransitionFade.h"
#include "engine/core/TransitionPageTurn.h"
#include "engine/render/QuadBuilder.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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

// A 2D likeness of a page turn. The page (one scene, drawn into a picture first) turns about the left
// edge of the screen: at turn angle a, a point at fraction u of the page's width stands at u * cos(a) of
// the screen's width, its free edge grows a little as it comes towards the viewer, and it darkens as it
// turns edge-on. Forwards the outgoing scene turns away over the incoming one; backwards the incoming
// scene turns in over the outgoing one.
void TransitionPageTurn::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const float progress = getProgress();
    Scene* under = isBackwards() ? getOutScene() : getInScene();
    Scene* page = isBackwards() ? getInScene() : getOutScene();
    const float open = isBackwards() ? progress : 1.0f - progress; // 1 = page flat, 0 = edge-on
    if (under) under->visit(renderer, nodeToWorld);
    if (!page || open <= 0.0f) return;

    const RenderTarget screen = renderer.currentTarget();
    FrameBuffer* picture = renderer.scratchFrameBuffer(screen.viewportWidth, screen.viewportHeight);
    if (!picture) return;
    RenderTarget pass = picture->target();
    pass.width = screen.width;
    pass.height = screen.height;
    renderer.pushTarget(pass);
    renderer.clear(0, 0, 0, 0);
    page->visit(renderer, nodeToWorld);
    renderer.popTarget();

    constexpr int kStrips = 24;
    const float angle = std::acos(std::clamp(open, 0.0f, 1.0f));
    const Size size = getContentSize();
    // Window of the picture that this node's rectangle covers, as texture coordinates (rows bottom first).
    const Vec2 lowerLeft = nodeToWorld.apply(Vec2(0, 0));
    const Vec2 upperRight = nodeToWorld.apply(Vec2(size.width, size.height));
    const float u0 = lowerLeft.x / screen.width, u1 = upperRight.x / screen.width;
    const float v0 = lowerLeft.y / screen.height, v1 = upperRight.y / screen.height;
    std::vector<Quad> strips;
    for (int i = 0; i < kStrips; ++i) {
        const float a = static_cast<float>(i) / kStrips, b = static_cast<float>(i + 1) / kStrips;
        auto edge = [&](float u, float& x, float& grow) {
            x = u * size.width * std::cos(angle);
            grow = 1.0f + 0.12f * u * std::sin(angle);
        };
        float xa, ga, xb, gb;
        edge(a, xa, ga);
        edge(b, xb, gb);
        const float mid = size.height / 2;
        const auto shade =
            static_cast<std::uint8_t>(255.0f * (1.0f - 0.55f * std::sin(angle) * (0.4f + 0.6f * b)));
        Vertex colour = premultipliedColor(Color3B{shade, shade, shade}, 255);
        const float ua = u0 + (u1 - u0) * a, ub = u0 + (u1 - u0) * b;
        Quad q;
        q.bl = makeVertex(nodeToWorld, xa, mid - mid * ga, ua, v0, colour);
        q.br = makeVertex(nodeToWorld, xb, mid - mid * gb, ub, v0, colour);
        q.tl = makeVertex(nodeToWorld, xa, mid + mid * ga, ua, v1, colour);
        q.tr = makeVertex(nodeToWorld, xb, mid + mid * gb, ub, v1, colour);
        strips.push_back(q);
    }
    renderer.addQuads(strips.data(), strips.size(), picture->colorTexture(), BlendFunc::premultiplied(),
                      kOverEverything);
    renderer.render();
}

} // namespace eng
