// One frame of the engine core (scheduler, actions, scene changes, autorelease pool) over a scene of a
// few thousand nodes that all run actions, and the cost of one touch through many listeners.
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/InputRouter.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

using namespace eng;

namespace {

// A layer holding groups of 25 nodes; every node moves back and forth forever, every fifth also turns
// and fades, and every group node runs a per-frame update.
Scene* buildScene(int nodes) {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    Node* group = nullptr;
    for (int i = 0; i < nodes; ++i) {
        // Index 0 passes this test, so a group exists before the first node is added to it; 4000
        // nodes make 160 groups.
        if (i % 25 == 0) {
            group = Node::create();
            group->scheduleUpdate();
            // The local order goes 0, 1, 2, 0 for i = 0, 25, 50, 75, so groups are not added in
            // their sorted order.
            layer->addChild(group, i % 3);
        }
        Node* n = Node::create();
        n->setContentSize({20, 20});
        n->setPosition(static_cast<float>(i % 700), static_cast<float>(i % 1000));
        // The two moves cancel out, so a node is back at its start after each second and long runs
        // do not drift.
        n->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(0.5f, {10, 0}), EaseSineInOut::create(MoveBy::create(0.5f, {-10, 0})))));
        // The turn and the pair of fades both last 1 s, so neither half of the spawn waits for the
        // other.
        if (i % 5 == 0)
            n->runAction(RepeatForever::create(Spawn::create(
                RotateBy::create(1, 90), Sequence::create(FadeTo::create(0.5f, 100), FadeIn::create(0.5f)))));
        group->addChild(n);
    }
    return scene;
}

void BM_FrameWithActions(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    director->runWithScene(buildScene(static_cast<int>(state.range(0))));
    // The first frame, in which the scene is taken up, stays out of the timing.
    director->mainLoop(1.0f / 60);
    for (auto _ : state)
        director->mainLoop(1.0f / 60);
    // Counts the moving nodes only; the group nodes and the layer add work but not items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The director is shared by the benchmarks here, so each one leaves it empty for the next.
    director->reset();
}
BENCHMARK(BM_FrameWithActions)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// Each round builds a scene, swaps it in and runs one frame, so from the second round on the time
// also covers dropping the scene before it.
void BM_SceneBuildAndTearDown(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    for (auto _ : state) {
        director->replaceScene(buildScene(static_cast<int>(state.range(0))));
        director->mainLoop(1.0f / 60);
    }
    director->reset();
}
BENCHMARK(BM_SceneBuildAndTearDown)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_TouchThroughListeners(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = buildScene(2000);
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
    // buildScene gives the scene a single child, the layer whose children are the groups.
    Node* layer = scene->getChildren().front();
    int claimed = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto* l = EventListenerTouchOneByOne::create();
        // The count rises from 0, so the comparison is false and no listener claims the touch,
        // which therefore goes on to the next one. Despite its name the variable counts calls.
        l->onTouchBegan = [&claimed](Touch*, Event*) { return ++claimed < 0; };
        // 2000 nodes give 80 groups, so the index wraps for 200 listeners: 40 groups get three and
        // the other 40 get two.
        Node* group = layer->getChildren()[static_cast<std::size_t>(i) % layer->getChildrenCount()];
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, group);
    }
    InputRouter& input = *director->getInputRouter();
    // Each press is paired with its release, so finger 1 is free again when the next round starts.
    for (auto _ : state) {
        input.touchBegan(1, 100, 100);
        input.touchEnded(1, 100, 100);
    }
    benchmark::DoNotOptimize(claimed);
    director->reset();
}
BENCHMARK(BM_TouchThroughListeners)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
