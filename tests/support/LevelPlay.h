#pragma once
// The level play tests' fixture: the headless game at one of the play sizes, drawn only for the
// screenshots (render textures always draw), a scripted player on it, and screenshots named after the
// level, the size and the moment. Each test enters its level as the game would.
#include "tests/support/HeadlessGame.h"
#include "tests/support/ScreenSize.h"
#include "tests/support/ScriptedPlayer.h"

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace veil_test {

template <class Param = ScreenSize> class LevelPlay : public testing::TestWithParam<Param> {
protected:
    LevelPlay(std::string shotPrefix, std::uint32_t seed) : shotPrefix_(std::move(shotPrefix)), seed_(seed) {}

    // The size of the screen played on: the parameter itself unless a test's parameter holds more.
    virtual ScreenSize screen() const {
        if constexpr (std::is_same_v<Param, ScreenSize>)
            return this->GetParam();
        else
            return std::get<ScreenSize>(this->GetParam());
    }
    virtual std::string shotPrefix() const { return shotPrefix_; }

    void startPlay() {
        game = std::make_unique<HeadlessGame>(screen().width, screen().height, seed_);
        ASSERT_TRUE(game->ready()) << game->error();
        game->drawOnlyForShots();
        player = std::make_unique<ScriptedPlayer>(*game);
    }
    void endPlay() {
        player.reset();
        game.reset();
    }
    void shot(const std::string& name) {
        EXPECT_EQ(game->shot(shotPrefix() + "_" + sizeName(screen()) + "_" + name + ".png"), "");
    }

    std::unique_ptr<HeadlessGame> game;
    std::unique_ptr<ScriptedPlayer> player;

private:
    std::string shotPrefix_;
    std::uint32_t seed_;
};

} // namespace veil_test
