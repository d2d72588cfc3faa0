#include "engine/core/DirectorRendering.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace eng {

void connectDirectorToRenderer(Renderer& renderer, const RenderTarget& screen) {
    Director* director = Director::getInstance();
    director->setDrawHook([&renderer, screen](Scene* running) {
        renderer.beginFrame(screen);
        renderer.clear(0, 0, 0, 1);
        if (running) running->visit(renderer, AffineTransform::IDENTITY);
        renderer.endFrame();
    });
    director->setPurgeTexturesHook([] { TextureCache::getInstance().removeUnusedTextures(); });
}

} // namespace eng
