/*
 * Walks the director from a reset, through a first scene, into a fade, and checks that
 * runningTopLayer() answers null with no scene and the incoming scene's layer while the fade still
 * runs.
 */
#include "game/shell/navigation/RunningLayer.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {
class FirstScreen : public eng::Layer {};
class SecondScreen : public eng::Layer {};

eng::Scene* sceneWith(eng::Layer* layer) {
    auto* scene = eng::Scene::create();
    layer->init();
    layer->autorelease();
    scene->addChild(layer);
    return scene;
}
} // namespace

TEST(RunningLayer, FollowsTheIncomingSceneThroughATransition) {
    auto* director = eng::Director::getInstance();
    director->reset();
    EXPECT_EQ(runningTopLayer(), nullptr);
    director->runWithScene(sceneWith(new FirstScreen));
    director->mainLoop(1.0f / 60);
    EXPECT_EQ(nodeClassName(runningTopLayer()), "(anonymous namespace)::FirstScreen");
    // One frame of 1/60 s is far short of the 1.5 s fade, so the checks below land inside the
    // transition.
    director->replaceScene(eng::TransitionFade::create(1.5f, sceneWith(new SecondScreen)));
    director->mainLoop(1.0f / 60);
    EXPECT_TRUE(director->isInTransition());
    EXPECT_EQ(nodeClassName(runningTopLayer()), "(anonymous namespace)::SecondScreen");
    director->reset();
}
