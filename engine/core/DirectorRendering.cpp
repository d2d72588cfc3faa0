#include "engine/core/DirectorRendering.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace eng {

void drawFrame(Renderer& renderer, const RenderTarget& target, Node* root) {
    renderer.beginFrame(target);
    renderer.clear(0, 0, 0, 1);
    if (root) root->visit(renderer, AffineTransform::IDENTITY);
    renderer.endFrame();
}

void connectDirectorToRenderer(Renderer& renderer, const RenderTarget& screen) {
    Director* director = Director::getInstance();
    director->setDrawHook([&renderer, screen](Scene* running) { drawFrame(renderer, screen, running); });
    director->setPurgeTexturesHook([] { TextureCache::getInstance().removeUnusedTextures(); });
}

} // namespace eng
