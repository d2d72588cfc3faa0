#include "engine/core/DirectorRendering.h"

#include "engine/core/Director.h"
#include "engine/core/TransitionScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/PicturePrefetch.h"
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
    // Compared, never followed: a scene made later at the same address is only not prefetched.
    const Scene* prefetched = nullptr;
    director->setDrawHook([&renderer, screen, prefetched](Scene* running) mutable {
        // A scene coming on stage (a transition's in-scene, which a fade shows half-way): its pictures
        // start decoding together before its first draw waits for them.
        const auto* transition = dynamic_cast<const TransitionScene*>(running);
        const Scene* coming = transition ? transition->getInScene() : running;
        if (coming != prefetched) {
            prefetched = coming;
            if (coming) prefetchPictures(*coming, Size(screen.width, screen.height));
        }
        drawFrame(renderer, screen, running);
    });
    director->setPurgeTexturesHook([] { TextureCache::getInstance().removeUnusedTextures(); });
}

} // namespace eng
