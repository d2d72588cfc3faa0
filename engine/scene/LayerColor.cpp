/*
 * Draws the node's rectangle as one quad of plain colour. The fill is not kept in a field of its
 * own: initWithColor() passes it to setColor() and setOpacity(), and draw() reads back the
 * displayed values, which include what cascades from the parents.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/QuadBuilder.h"
#include "engine/render/Renderer.h"

namespace eng {

LayerColor* LayerColor::create() {
    // Alpha 0 leaves the layer invisible until an opacity is set.
    return create(Color4B(0, 0, 0, 0));
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::initWithColor(const Color4B& color) {
    if (!Layer::init()) return false;
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!initWithColor(color)) return false;
    // Has to come after the base initialisation, which sets the visible size and would overwrite
    // this one.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size size = getContentSize();
    const Quad quad = makeQuad(nodeToWorld, Rect(0, 0, size.width, size.height), QuadUV{},
                               premultipliedColor(getDisplayedColor(), getDisplayedOpacity()));
    renderer.addQuad(quad, renderer.whiteTexture(), blend_, getGlobalZOrder());
}

} // namespace eng
