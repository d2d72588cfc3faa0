#pragma once
// The fixture of the choice levels' tests: a fresh front world (settings, desktop activity, recorded
// audio) with the level on screen, a scripted player, and the moves the tests share.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "game/levels/common/ChoiceLevel.h"
#include "tests/support/ChoiceLevelReach.h"
#include "tests/support/FrontWorld.h"

namespace veil_test {

template <class Level> class ChoiceLevelFixture : public testing::Test {
protected:
    // Runs `prepare` (globals, keys), shows the level and lets `wait` seconds pass; the audio and the
    // activity's calls are cleared afterwards.
    void start(float wait = 0.5f, DesktopActivity::Options activity = {}) {
        world = std::make_unique<veil_test::FrontWorld>(768, 1024, activity);
        player = std::make_unique<ScriptedPlayer>(*world);
        if (prepare) prepare();
        world->start(LevelTemplate::createLevelScene<Level>());
        level = world->template top<Level>();
        ASSERT_NE(level, nullptr);
        player->wait(wait);
        world->audio().clearCalls();
        world->activity().clearCalls();
    }
    void TearDown() override {
        player.reset();
        world.reset();
    }

    eng::ui::Button* thumb(int category, int item) const {
        return level->itemPanel().thumbnail(category, item);
    }
    // Drags the list until the thumbnail is within reach, then taps it.
    void tapThumb(int category, int item) {
        ASSERT_TRUE(dragUntilShown(*player, level->itemPanel().list(), thumb(category, item)));
        player->tap(worldCentre(thumb(category, item)));
    }
    void unlock(int key) { world->settings().setBoolForKey(videoKeyName(key), true); }

    std::function<void()> prepare;
    std::unique_ptr<veil_test::FrontWorld> world;
    std::unique_ptr<ScriptedPlayer> player;
    Level* level = nullptr;
};

} // namespace veil_test
