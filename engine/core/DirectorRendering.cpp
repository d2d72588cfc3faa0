#include "engine/core/DirectorRendering.h"

#include "engine/core/Director.h"
#include "engine/core/TransitionScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/PicturePrefetch.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

// What a frame may spend uploading pictures ahead of their first draw: the frames of a fade-out stay
// well inside a 60 Hz frame, and a level's pictures are up before it shows.
constexpr auto kUploadAhead = std::chrono::milliseconds(2);

} // namespace

void drawFrame(Renderer& renderer, const RenderTarget& target, Node* root) {
    // A transition's in-scene moves and shows sprites while it runs (tools slide in from off the screen):
    // the pictures that come on the screen start decoding then, not in the frame that first draws them.
    if (auto* transition = dynamic_cast<TransitionScene*>(root))
        prefetchPictures(*transition->getInScene(), Size(target.width, target.height));
    Texture2D::uploadDecoded(kUploadAhead);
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
