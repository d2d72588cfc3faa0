// The henna design choice played headless at two screen sizes: every design tapped at two scroll
// offsets stores exactly its tag, a drag from a thumbnail only scrolls, taps before touch comes on are
// ignored, a second tap after a pop-up closed changes nothing, and the control panel's home within the
// 1.5 s wait keeps the player on the level map.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "game/levels/mehndi_makeup/Mahendi2.h"
#include "game/shell/navigation/RunningLayer.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/ScreenSize.h"
#include "tests/support/SpaRobotMoves.h"

namespace {

using veil_test::HeadlessGame;
using veil_test::ScriptedPlayer;
using veil_test::worldPosition;

using Screen = veil_test::ScreenSize;

class Mahendi2Play : public veil_test::LevelPlay<> {
protected:
    Mahendi2Play() : LevelPlay("mahendi2", 5) {}
    void SetUp() override {
        startPlay();
        LevelNumber = 5;
        SubView = 2;
    }
    void TearDown() override { endPlay(); }

    // A fresh visit of the view, on screen from the next frame; `settle` waits for touch to come on.
    void enter(bool settle = true) {
        eng::Director* director = eng::Director::getInstance();
        eng::Scene* scene = Mahendi2::scene();
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        player->frames(1);
        view = dynamic_cast<Mahendi2*>(runningTopLayer());
        ASSERT_NE(view, nullptr);
        if (settle) player->wait(0.35);
    }

    // Scrolls the list so that design `tag` lies at screen height `screenY` (as far as the list goes)
    // and returns where it then is.
    eng::Vec2 scrollTo(int tag, float screenY) {
        eng::ui::ScrollView* list = view->designList();
        const float lowest = list->getContentSize().height - list->getInnerContainerSize().height;
        const float y = std::clamp(screenY - view->designButton(tag)->getPosition().y, lowest, 0.0f);
        list->setInnerContainerPosition({0, y});
        return worldPosition(view->designButton(tag));
    }

    bool burstOn(int tag) const {
        for (eng::Node* child : view->designButton(tag)->getChildren())
            if (auto* burst = dynamic_cast<eng::ParticleSystem*>(child)) return burst->getGlobalZOrder() == 1;
        return false;
    }

    Mahendi2* view = nullptr;
};

TEST_P(Mahendi2Play, EachDesignStoresItsOwnTagAtAnyScrollOffset) {
    const float sx = float(GetParam().width) / 768, sy = float(GetParam().height) / 1024;
    for (int tag = 1; tag <= Mahendi2::kDesignCount; ++tag) {
        // The table's place in the list's content: odd tags left, even right, rows 370 apart.
        const int row = (tag - 1) / 2;
        for (float screenY : {260 * sy, 760 * sy}) {
            SCOPED_TRACE("design " + std::to_string(tag) + " at " + std::to_string(screenY));
            MahendiNo = tag == 1 ? 2 : 1;
            enter();
            const eng::Vec2 in = view->designButton(tag)->getPosition();
            EXPECT_FLOAT_EQ(in.x, (tag % 2 == 1 ? 205 : 565) * sx);
            EXPECT_NEAR(in.y, (2100 - 370 * row) * sy, 1e-3f);
            const std::size_t effects = HeadlessGame::effects().size();
            player->tap(scrollTo(tag, screenY));
            EXPECT_EQ(MahendiNo, tag);
            EXPECT_TRUE(burstOn(tag));
            EXPECT_FALSE(view->isTouchEnabled());
            EXPECT_FALSE(view->designList()->isTouchEnabled());
            for (int i = 1; i <= Mahendi2::kDesignCount; ++i)
                EXPECT_FALSE(view->designButton(i)->isTouchEnabled()) << i;
            EXPECT_EQ(HeadlessGame::effects().size(), effects) << "a choice plays no sound";
        }
    }
    // 1.5 s after the last choice the next view comes, and the panel's Next never showed.
    EXPECT_FALSE(Setting->nextButton()->isVisible());
    player->wait(1.45);
    EXPECT_EQ(nodeClassName(runningTopLayer()), "Mahendi2");
    player->wait(0.1);
    EXPECT_EQ(nodeClassName(runningTopLayer()), "Mahendi3");
    EXPECT_EQ(SubView, 3);
    EXPECT_EQ(LevelNumber, 5);
}

TEST_P(Mahendi2Play, ADragFromAThumbnailOnlyScrolls) {
    enter();
    eng::ui::ScrollView* list = view->designList();
    const eng::Vec2 at = scrollTo(7, 300 * float(GetParam().height) / 1024);
    const float before = list->getInnerContainerPosition().y;
    player->press(at);
    player->dragTo(at + eng::Vec2{0, 200}, 600);
    player->release();
    player->wait(2.0);
    EXPECT_EQ(MahendiNo, 1);
    EXPECT_FALSE(burstOn(7));
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_GT(list->getInnerContainerPosition().y, before + 100);
    EXPECT_EQ(nodeClassName(runningTopLayer()), "Mahendi2");
}

TEST_P(Mahendi2Play, TapsBeforeTouchComesOnAreIgnored) {
    enter(false);
    EXPECT_FALSE(view->isTouchEnabled());
    const eng::Vec2 at = scrollTo(4, 500 * float(GetParam().height) / 1024);
    player->wait(0.2);
    player->tap(at);
    EXPECT_EQ(MahendiNo, 1);
    EXPECT_FALSE(burstOn(4));
    player->wait(0.2);
    ASSERT_TRUE(view->isTouchEnabled());
    player->tap(at);
    EXPECT_EQ(MahendiNo, 4);
}

TEST_P(Mahendi2Play, ASecondTapAfterAPopupClosedKeepsTheFirstDesignAndOneNavigation) {
    enter();
    player->tap(scrollTo(11, 400 * float(GetParam().height) / 1024));
    ASSERT_EQ(MahendiNo, 11);
    // A pop-up closes: touch comes back on, but the choice is made.
    RingIndex = 20;
    player->frames(1);
    EXPECT_TRUE(view->isTouchEnabled());
    player->tap(scrollTo(12, 400 * float(GetParam().height) / 1024));
    EXPECT_EQ(MahendiNo, 11);
    EXPECT_FALSE(burstOn(12));
    player->wait(1.5);
    ASSERT_EQ(nodeClassName(runningTopLayer()), "Mahendi3");
    const eng::Node* next = runningTopLayer();
    player->wait(3.0);
    EXPECT_EQ(runningTopLayer(), next) << "a second navigation replaced the view";
    EXPECT_FALSE(eng::Director::getInstance()->isInTransition());
    EXPECT_EQ(MahendiNo, 11);
}

TEST_P(Mahendi2Play, HomeWithinTheWaitEndsOnTheLevelMap) {
    enter();
    player->tap(scrollTo(3, 400 * float(GetParam().height) / 1024));
    ASSERT_EQ(MahendiNo, 3);
    // Open the panel's menu, then home, late in the 1.5 s wait: the page turn is still running when
    // the wait runs out.
    player->wait(0.8);
    player->tap(worldPosition(Setting->menuButton()));
    player->wait(0.3);
    ASSERT_TRUE(Setting->homeButton()->isVisible());
    player->tap(worldPosition(Setting->homeButton()));
    ASSERT_TRUE(eng::Director::getInstance()->isInTransition());
    player->wait(3.0);
    EXPECT_EQ(nodeClassName(runningTopLayer()), "LevelSelect");
    EXPECT_FALSE(eng::Director::getInstance()->isInTransition());
}

INSTANTIATE_TEST_SUITE_P(Screens, Mahendi2Play, testing::Values(Screen{768, 1024}, Screen{1080, 1920}),
                         veil_test::sizeCaseName);

} // namespace
