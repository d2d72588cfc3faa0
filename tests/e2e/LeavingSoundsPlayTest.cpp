// A level left while one of its timed sounds is on its way or under way, played on the headless screen:
// the henna paste view's three pours (the leaf bowl, the tea cup, the oil drops) and the face spa's
// clock, left through the control panel's home button and through the exit dialog's "not now" at
// moments before and after the sound starts. The outgoing scene keeps running through the transition,
// yet nothing it asks for after the leaving tap starts, and no loop plays on the level map.
#include <gtest/gtest.h>

#include "engine/event/KeyCode.h"
#include "engine/ui/MenuItemImage.h"
#include "game/levels/mehndi_makeup/MehndiSounds.h"
#include "game/levels/spa/FaceSpaTables.h"
#include "game/shell/desktop/DesktopActivity.h"
#include "game/shell/navigation/RunningLayer.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/panel/SettingPanel.h"
#include "tests/support/DialogLayout.h"
#include "tests/support/FaceSpaRobot.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/Mahendi1Robot.h"
#include "tests/support/ScreenSize.h"

#include <set>
#include <string>

namespace {

using veil_test::FaceSpaRobot;
using veil_test::HeadlessGame;
using veil_test::Mahendi1Robot;
using veil_test::ScriptedPlayer;
using Screen = veil_test::ScreenSize;

enum class Way { Home, NotNow };

const char* wayName(Way way) {
    return way == Way::Home ? "home" : "not now";
}

eng::Vec2 worldOf(const eng::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

class LeavingSounds : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        game = std::make_unique<HeadlessGame>(GetParam().width, GetParam().height, 2027);
        ASSERT_TRUE(game->ready()) << game->error();
        game->drawOnlyForShots();
        veil_test::recordAudioWithGameTime();
        DesktopActivity::install({});
        player = std::make_unique<ScriptedPlayer>(*game);
        eng::Director::getInstance()->runWithScene(eng::Scene::create());
        player->frames(1);
    }
    void TearDown() override {
        player.reset();
        game.reset();
        DesktopActivity::uninstall();
        eng::AudioEngine::setFactory({});
    }

    // Enters a level through its navigation entry and waits until the fade is over.
    template <class Level> Level* enter(void (*entry)()) {
        entry();
        player->frames(1);
        auto* level = dynamic_cast<Level*>(runningTopLayer());
        if (!level) return nullptr;
        for (int i = 0; i < 200 && eng::Director::getInstance()->isInTransition(); ++i)
            player->frames(1);
        return level;
    }

    // The control panel's menu opened beforehand, so that its home button can be tapped at once.
    void prepare(Way way) {
        if (way != Way::Home) return;
        player->tap(worldOf(Setting->menuButton()));
        player->wait(0.3);
    }

    // Leaves the level the chosen way and returns the number of audio calls made up to the moment the
    // scene was asked to go: everything recorded after it was asked for once the level was leaving.
    std::size_t leave(Way way) {
        const auto& calls = HeadlessGame::audio().calls();
        std::size_t mark = 0;
        if (way == Way::Home) {
            const eng::Vec2 at = worldOf(Setting->homeButton());
            game->touchDown(at);
            player->frames(1);
            game->touchUp(at); // the menu item answers when the finger lifts
            mark = calls.size();
        } else {
            HeadlessGame::input().keyReleased(eng::KeyCode::KEY_BACK);
            const eng::Vec2 at = veil_test::onDialog(veil_test::kLevelExitPicture, veil_test::kNotNow);
            game->touchDown(at); // the dialog answers when the finger goes down
            mark = calls.size();
            player->frames(1);
            game->touchUp(at);
        }
        player->frames(1);
        return mark;
    }

    // Waits on the level map past the end of every timed sound the level had, then checks that none
    // of the level's sounds started after the mark and that no loop is playing.
    void expectQuietAfter(std::size_t mark, const std::set<std::string>& levelSounds) {
        for (int i = 0; i < 200 && nodeClassName(runningTopLayer()) != "LevelSelect"; ++i)
            player->frames(1);
        ASSERT_EQ(nodeClassName(runningTopLayer()), "LevelSelect");
        player->wait(7.0);
        auto& audio = HeadlessGame::audio();
        const auto& calls = audio.calls();
        for (std::size_t i = mark; i < calls.size(); ++i)
            if (calls[i].op == "playEffect") {
                EXPECT_EQ(levelSounds.count(calls[i].file), 0u)
                    << calls[i].file << " started at " << calls[i].time << " by the level left behind";
            }
        for (const auto& call : calls)
            if (call.op == "playEffect" && call.loop && call.played) {
                EXPECT_FALSE(audio.isEffectPlaying(call.id)) << call.file << " still loops on the level map";
            }
    }

    // Carries the step's tool toward the drop zone until the view takes it (the first move that meets
    // the zone), then lets go.
    void deliver(Mahendi1& level, Mahendi1Robot& robot, int step) {
        player->press(robot.toolAt(step));
        const eng::Vec2 zone = robot.world(mahendi1::kDropZone);
        const float stride = robot.speed() * player->frameTime();
        for (int i = 0; i < 600 && level.tool(step)->getTag() != mahendi1::kDeliveredTag; ++i) {
            const eng::Vec2 way = zone - player->finger();
            const float length = way.length();
            player->move(length <= stride ? zone : player->finger() + way * (stride / length));
        }
        ASSERT_EQ(level.tool(step)->getTag(), mahendi1::kDeliveredTag);
        player->release();
    }

    std::unique_ptr<HeadlessGame> game;
    std::unique_ptr<ScriptedPlayer> player;
};

std::set<std::string> filesOf(std::span<const SoundCode> table) {
    std::set<std::string> files;
    for (const SoundCode& row : table)
        files.insert(row.file);
    return files;
}

// The paste view's timed sounds: the leaf bowl's "add_powder.mp3" and the tea cup's "pour_milk.mp3"
// loop from 0.7 s after the drop until 5 s later; the oil's "Water_Drop_Sound.mp3" falls at 0.7, 1.7 and
// 2.7 s.
TEST_P(LeavingSounds, TheHennaPasteViewsPoursStopWithTheView) {
    struct Row {
        int step; // the tool delivered: 1 the leaf bowl, 3 the tea cup, 4 the oil
        Way way;
        double after; // seconds from the drop to the leaving tap
    } rows[] = {
        {1, Way::Home, 0.05},  {1, Way::Home, 0.4}, {1, Way::NotNow, 0.3}, {1, Way::NotNow, 0.68},
        {1, Way::Home, 1.5},   {3, Way::Home, 0.2}, {3, Way::Home, 0.65},  {3, Way::NotNow, 0.5},
        {3, Way::NotNow, 2.0}, {4, Way::Home, 0.4}, {4, Way::NotNow, 1.2}, {4, Way::Home, 2.2},
    };
    const std::set<std::string> sounds = filesOf(mehndi::kDelaySounds);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "step " << row.step << ", " << wayName(row.way) << " after " << row.after << " s");
        Mahendi1* level = enter<Mahendi1>(&ScreenManager::onMahendi1);
        ASSERT_NE(level, nullptr);
        Mahendi1Robot robot(*level, *player);
        for (int step = 1; step < row.step; ++step) {
            ASSERT_TRUE(robot.waitArmed(step, 12)) << step;
            robot.carryToZone(step);
            if (step == 2) {
                ASSERT_TRUE(robot.pound());
            }
        }
        ASSERT_TRUE(robot.waitArmed(row.step, 12));
        prepare(row.way);
        deliver(*level, robot, row.step);
        player->wait(row.after - player->frameTime());
        expectQuietAfter(leave(row.way), sounds);
    }
}

// The face spa's clock: "clock_run.mp3" loops from 0.7 s after the second orange slice lies on the
// eyes until 4 s later.
TEST_P(LeavingSounds, TheFaceSpasClockStopsWithTheLevel) {
    struct Row {
        Way way;
        double after; // seconds from the second slice's drop to the leaving tap
    } rows[] = {{Way::Home, 0.1}, {Way::Home, 0.6}, {Way::NotNow, 0.4}, {Way::NotNow, 2.0}};
    std::set<std::string> sounds = filesOf(face_spa::kDelaySounds);
    sounds.insert({"clock_run.mp3", "clock_time_out.mp3"});
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << wayName(row.way) << " after " << row.after << " s");
        FaceSpa* level = enter<FaceSpa>(&ScreenManager::onFaceSpa);
        ASSERT_NE(level, nullptr);
        FaceSpaRobot robot(*level, *player);
        // The Next panel shown and tapped: the real phase change, without playing the phases before.
        while (level->phaseCounter() < 4) {
            level->nextPanel()->setVisible(true);
            robot.tapNextPanel();
            player->wait(0.5);
        }
        prepare(row.way);
        robot.drop(13, level->eyeTarget(1));
        robot.drop(14, level->eyeTarget(2));
        ASSERT_EQ(level->clock()->getTag(), 10) << "the clock is on its way";
        player->wait(row.after);
        expectQuietAfter(leave(row.way), sounds);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LeavingSounds, testing::Values(Screen{768, 1024}, Screen{1080, 1920}),
                         veil_test::sizeCaseName);

} // namespace
