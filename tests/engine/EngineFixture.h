#pragma once
// Every engine test starts and ends with a clean director and drives frames at fixed steps.
#include "engine/core/Director.h"
#include "engine/event/InputRouter.h"
#include "engine/scene/Scene.h"

#include <cstddef>
#include <gtest/gtest.h>

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { director()->reset(); }
    void TearDown() override { director()->reset(); }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::InputRouter& input() { return *director()->getInputRouter(); }

    // Runs `frames` frames of `dt` seconds each.
    static void step(int frames = 1, float dt = 0.25f) {
        for (int i = 0; i < frames; ++i)
            director()->mainLoop(dt);
    }

    // Drawing in these tests only records the order of draw calls, so no renderer is ever used.
    static eng::Renderer& unusedRenderer() {
        return *reinterpret_cast<eng::Renderer*>(alignof(std::max_align_t));
    }

    // A running scene, entered by one frame.
    eng::Scene* runScene() {
        eng::Scene* scene = eng::Scene::create();
        director()->runWithScene(scene);
        step();
        return scene;
    }
};
