/*
 * Draws the part of a sprite's picture that the percentage uncovers. The setters only store state;
 * draw asks the progress geometry for the uncovered shape in unit coordinates and maps each point
 * into the node and into the texture. The sprite is held but not added as a child: it supplies
 * texture, rectangle and blend function, while position, colour and opacity come from the timer
 * itself.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/base/Log.h"
#include "engine/render/QuadBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ProgressGeometry.h"

#include <algorithm>

namespace eng {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    // A missing picture gives a timer that shows nothing rather than a null the caller would trip on.
    if (!sprite) log("ProgressTimer: no sprite; the timer shows nothing");
    auto* timer = createObject<ProgressTimer>();
    timer->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    timer->setSprite(sprite);
    return timer;
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.f, 100.f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f));
}

// The size is copied at this moment; if the sprite is resized later, call this again to pick up
// the new size. Null empties the timer, and draw then returns early.
void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!sprite_ || !sprite_->getTexture() || percentage_ <= 0.f) return;
    Texture2D* texture = sprite_->getTexture();
    const Size size = getContentSize();
    const Rect rect = sprite_->getTextureRect(); // pixels, y down
    // At least 1, so the divisions that make u and v never divide by zero.
    const float texW = static_cast<float>(std::max(texture->getPixelsWide(), 1));
    const float texH = static_cast<float>(std::max(texture->getPixelsHigh(), 1));
    // A unit point of the picture ((0,0) lower left) -> its place in the node and in the texture.
    auto vertex = [&](const Vec2& unit, const Vertex& colour) {
        Vertex v = colour;
        const Vec2 p = nodeToWorld.apply(Vec2(unit.x * size.width, unit.y * size.height));
        v.x = p.x;
        v.y = p.y;
        v.u = (rect.getMinX() + unit.x * rect.size.width) / texW;
        // Unit y runs up but the texture rectangle runs down, hence the flip. With a rectangle
        // from y 10, 40 high, in a texture 100 high, unit y 0 gives 0.5 and unit y 1 gives 0.1.
        v.v = (rect.getMinY() + (1.f - unit.y) * rect.size.height) / texH;
        return v;
    };
    const Vertex colour = premultipliedColor(getDisplayedColor(), getDisplayedOpacity());
    const BlendFunc blend = sprite_->getBlendFunc();
    if (type_ == Type::BAR) {
        const progress::UnitRect r = progress::barRect(percentage_, midpoint_, barChangeRate_);
        Quad q{vertex(r.min, colour), vertex({r.max.x, r.min.y}, colour), vertex({r.min.x, r.max.y}, colour),
               vertex(r.max, colour)};
        renderer.addQuad(q, texture->getName(), blend, getGlobalZOrder());
        return;
    }
    const std::vector<Vec2> triangles = progress::radialTriangles(percentage_, midpoint_, reverse_);
    std::vector<Quad> quads;
    // Six points make two quads, at i = 0 and 3; an empty list makes none.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // A triangle as a quad whose last two corners coincide.
        const Vertex c = vertex(triangles[i + 2], colour);
        quads.push_back(Quad{vertex(triangles[i], colour), vertex(triangles[i + 1], colour), c, c});
    }
    renderer.addQuads(quads.data(), quads.size(), texture->getName(), blend, getGlobalZOrder());
}

} // namespace eng
