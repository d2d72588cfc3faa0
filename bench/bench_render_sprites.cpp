// One frame of many sprites on the headless context: time per frame and the draw calls it takes.
#include "engine/base/AutoreleasePool.h"
#include "engine/core/DirectorRendering.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "tests/support/HeadlessScreen.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// A translucent square of its own colour, blended like most of the game's sprites (a shade of 0 used to
// give a wholly transparent texture, whose sprites the renderer rightly never drew).
eng::Texture2D* solidTexture(int index) {
    std::vector<std::uint8_t> rgba(32 * 32 * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<std::uint8_t>(60 + 50 * index);
        rgba[i + 1] = static_cast<std::uint8_t>(200 - 40 * index);
        rgba[i + 2] = 120;
        rgba[i + 3] = 200;
    }
    eng::Image image;
    image.initWithRGBA(32, 32, std::move(rgba));
    return eng::Texture2D::createWithImage(image);
}

// state.range(0) sprites, drawn from state.range(1) textures in turn (1 = every sprite shares one).
void BM_DrawSpriteFrame(benchmark::State& state) {
    veil_test::HeadlessScreen headless(768, 1024);
    if (!headless.ready()) {
        state.SkipWithError(headless.error().c_str());
        return;
    }
    {
        eng::Renderer& renderer = headless.renderer();
        renderer.setCountingStats(false);
        const eng::RenderTarget screen = headless.target();
        std::vector<eng::RefPtr<eng::Texture2D>> textures;
        for (int i = 0; i < state.range(1); ++i)
            textures.emplace_back(solidTexture(static_cast<int>(i)));
        eng::RefPtr<eng::Node> root = eng::Node::create();
        for (int i = 0; i < state.range(0); ++i) {
            eng::Sprite* sprite = eng::Sprite::createWithTexture(textures[i % textures.size()].get());
            sprite->setPosition(static_cast<float>(i * 37 % 768), static_cast<float>(i * 53 % 1024));
            sprite->setRotation(static_cast<float>(i % 360));
            root->addChild(sprite);
        }
        eng::AutoreleasePool::current().drain();
        for (auto _ : state) {
            eng::drawFrame(renderer, screen, root.get());
            glFinish();
        }
        // The counts of one more frame, asked for (the timed frames count nothing, as the game's).
        renderer.setCountingStats(true);
        eng::drawFrame(renderer, screen, root.get());
        state.counters["draw_calls"] = renderer.lastFrameStats().drawCalls;
        state.counters["quads"] = renderer.lastFrameStats().quads;
        if (renderer.lastFrameStats().quads != static_cast<unsigned>(state.range(0)))
            state.SkipWithError("the frame drew fewer quads than it has sprites");
    }
}

} // namespace

BENCHMARK(BM_DrawSpriteFrame)
    ->Args({1000, 1})
    ->Args({1000, 4})
    ->Args({5000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
