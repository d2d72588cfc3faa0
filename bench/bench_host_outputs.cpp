// What a driver program waits for after each `shot` and `tree` command: the screenshot's read-back and
// PNG file, and the scene tree's JSON.
#include "engine/base/RefPtr.h"
#include "engine/host/HeadlessGL.h"
#include "engine/host/SceneTree.h"
#include "engine/host/ScreenShot.h"
#include "engine/scene/Node.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

// A screenshot of a cleared screen of range(0) x range(1) pixels.
void BM_ScreenShot(benchmark::State& state) {
    std::string error;
    auto gl =
        eng::HeadlessGL::create(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), &error);
    if (!gl) {
        state.SkipWithError(error.c_str());
        return;
    }
    glClearColor(0.8f, 0.4f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("veil-bench-shot-" + std::to_string(::getpid()) + ".png"))
            .string();
    for (auto _ : state) {
        const std::string failure = eng::saveScreenShot(gl->screen(), path);
        if (!failure.empty()) state.SkipWithError(failure.c_str());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ScreenShot)->Args({768, 1024})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The tree of a scene with range(0) nodes, ten children under each parent.
void BM_SceneTree(benchmark::State& state) {
    eng::RefPtr<eng::Node> root = eng::Node::create();
    std::vector<eng::Node*> nodes{root.get()};
    for (int i = 1; i < state.range(0); ++i) {
        eng::Node* node = eng::Node::create();
        node->setName("node" + std::to_string(i));
        node->setPosition(static_cast<float>(i % 768), static_cast<float>(i % 1024));
        node->setContentSize(eng::Size(40, 40));
        nodes[static_cast<std::size_t>(i - 1) / 10]->addChild(node);
        nodes.push_back(node);
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string json = eng::writeSceneTree(root.get(), {});
        bytes = json.size();
        benchmark::DoNotOptimize(json.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SceneTree)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
