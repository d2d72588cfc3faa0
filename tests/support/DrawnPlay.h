#pragma once
// A play-through at one of the play tests' screen sizes on the front world (desktop activity offline unless
// the test gives its own, fresh settings and writable folder) with a GL screen drawn for the screenshots and
// a scripted player; the screenshots carry the test's prefix, the size and the phase.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/FrontWorld.h"
#include "tests/support/ScreenSize.h"

namespace veil_test {

class DrawnPlay : public testing::TestWithParam<veil_test::ScreenSize> {
protected:
    explicit DrawnPlay(std::string shotPrefix, DesktopActivity::Options activity = offline())
        : shotPrefix_(std::move(shotPrefix)), activity_(std::move(activity)) {}

    void SetUp() override {
        world = std::make_unique<FrontWorld>(GetParam().width, GetParam().height, activity_);
        gl = std::make_unique<HeadlessScreen>(GetParam().width, GetParam().height);
        ASSERT_TRUE(gl->ready());
        // Frames are drawn for the screenshots only; render textures draw regardless.
        gl->drawOnlyForShots();
        player = std::make_unique<veil_test::ScriptedPlayer>(*world);
    }
    void TearDown() override {
        player.reset();
        gl.reset();
        world.reset();
    }
    void shot(const std::string& phase) {
        EXPECT_EQ(gl->shot(shotPrefix_ + "_" + veil_test::sizeName(GetParam()) + "_" + phase + ".png"), "");
    }

    std::unique_ptr<FrontWorld> world;
    std::unique_ptr<HeadlessScreen> gl;
    std::unique_ptr<veil_test::ScriptedPlayer> player;

private:
    std::string shotPrefix_;
    DesktopActivity::Options activity_;
};

} // namespace veil_test
