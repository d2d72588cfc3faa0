// Every navigation entry: the globals it writes, whether it purges unused textures, the transition and
// the class it shows; level entries build their level (and its panel) before the fade starts.
#include "engine/core/TransitionFade.h"
#include "engine/core/TransitionScene.h"
#include "engine/render/TextureCache.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/panel/SettingPanel.h"
#include "tests/support/ShellWorld.h"

#include <functional>

using veil_test::ShellWorld;

namespace {

struct Case {
    const char* entry;
    std::function<void()> go;
    const char* screen;
    int levelNumber, subView, indexScene; // -1: left as it was
    bool photoView, purge;
    float fade; // 0: no transition
};

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"onFaceSpa", ScreenManager::onFaceSpa, "FaceSpa", 1, -1, 1, false, true, 1.5f},
        // The hair spa's own creation writes SubView 3.
        {"onHairSpa", ScreenManager::onHairSpa, "HairSpa", 2, 3, 1, false, true, 1.5f},
        {"onHandSpa", ScreenManager::onHandSpa, "HandSpa", 3, -1, 1, false, true, 1.5f},
        {"onLegSpa", ScreenManager::onLegSpa, "LegSpa", 4, -1, 1, false, true, 1.5f},
        {"onMahendi1", ScreenManager::onMahendi1, "Mahendi1", 5, 1, 1, false, true, 1.5f},
        {"onMahendi2", ScreenManager::onMahendi2, "Mahendi2", 5, 2, 1, false, true, 1.5f},
        {"onMahendi3", ScreenManager::onMahendi3, "Mahendi3", 5, 3, 1, false, true, 1.5f},
        {"onMakeup", ScreenManager::onMakeup, "Makeup", 6, -1, 1, false, true, 1.5f},
        {"onDressup", ScreenManager::onDressup, "Dressup", 7, -1, 1, true, true, 1.5f},
        {"onMandap", ScreenManager::onMandap, "Mandap", 8, -1, 1, false, true, 1.5f},
        {"onDoli", ScreenManager::onDoli, "Doli", 9, -1, 1, false, true, 1.5f},
        // The last screen and the level map set indexScene themselves while they are built.
        {"onLastScreen", ScreenManager::onLastScreen, "LastScreen", -1, -1, 1, false, true, 1.5f},
        {"OnMainScreen", ScreenManager::OnMainScreen, "MainScreen", -1, -1, -1, false, false, 1.5f},
        {"onLevelSelect", ScreenManager::onLevelSelect, "LevelSelect", -1, -1, 1, false, false, 1.5f},
        {"LoadAddToScreen", ScreenManager::LoadAddToScreen, "LoadingScreen", -1, -1, -1, false, false, 1.5f},
        {"onSplash", ScreenManager::onSplash, "MainScreen", -1, -1, -1, false, true, 0.0f},
    };
    return table;
}

constexpr int kUntouched = -77;

class Navigation : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(Navigation, EntryWritesItsGlobalsPurgesAndShowsItsScreen) {
    const Case& c = cases()[GetParam()];
    ShellWorld world;
    world.start(ScreenManager::scene());
    veil_test::writePicture(world.dir() / "assets" / "unused.png", 4);
    ASSERT_NE(eng::TextureCache::getInstance().addImage("unused.png"), nullptr);
    world.frames(1); // past the frame that made it, only the cache holds it
    LevelNumber = SubView = indexScene = kUntouched;
    isPhotoView = false;
    isSharePoster = true;

    c.go();
    // The target already exists: a level has made its panel before the old scene starts to fade.
    if (c.levelNumber > 0) {
        ASSERT_NE(Setting, nullptr) << c.entry;
        EXPECT_EQ(nodeClassName(Setting->getParent()), c.screen);
    }
    EXPECT_EQ(LevelNumber, c.levelNumber < 0 ? kUntouched : c.levelNumber) << c.entry;
    EXPECT_EQ(SubView, c.subView < 0 ? kUntouched : c.subView) << c.entry;
    EXPECT_EQ(indexScene, c.indexScene < 0 ? kUntouched : c.indexScene) << c.entry;
    EXPECT_EQ(isPhotoView, c.photoView) << c.entry;
    EXPECT_EQ(isSharePoster, !c.photoView) << c.entry;
    // Purged at once, while the old scene still runs.
    EXPECT_EQ(eng::TextureCache::getInstance().getTextureForKey("unused.png") == nullptr, c.purge) << c.entry;

    world.frames(1);
    auto* running = eng::Director::getInstance()->getRunningScene();
    auto* fade = dynamic_cast<eng::TransitionFade*>(running);
    if (c.fade > 0) {
        ASSERT_NE(fade, nullptr) << c.entry;
        EXPECT_FLOAT_EQ(fade->getDuration(), c.fade) << c.entry;
    } else {
        EXPECT_EQ(dynamic_cast<eng::TransitionScene*>(running), nullptr) << c.entry;
    }
    world.advance(c.fade + 0.1f);
    EXPECT_FALSE(eng::Director::getInstance()->isInTransition());
    EXPECT_EQ(nodeClassName(world.topLayer()), c.screen) << c.entry;
}

INSTANTIATE_TEST_SUITE_P(AllSixteenEntries, Navigation, ::testing::Range(0, 16),
                         [](const auto& info) { return std::string(cases()[info.param].entry); });

TEST(NavigationSplash, StartsTheMainScreenWhenNothingRuns) {
    ShellWorld world;
    ASSERT_EQ(eng::Director::getInstance()->getRunningScene(), nullptr);
    ScreenManager::onSplash();
    world.frames(1);
    EXPECT_EQ(nodeClassName(world.topLayer()), "MainScreen");
}

TEST(NavigationSetting, FollowsTheNewestPanelAndClearsWhenItsLevelIsGone) {
    ShellWorld world;
    world.start(ScreenManager::scene());
    ScreenManager::onFaceSpa();
    auto* first = Setting;
    world.advance(2);
    ScreenManager::onHairSpa();
    EXPECT_NE(Setting, first);
    EXPECT_EQ(nodeClassName(Setting->getParent()), "HairSpa");
    world.advance(2);
    ScreenManager::onLastScreen();
    world.advance(2); // the hair spa's scene is gone, and its panel with it
    EXPECT_EQ(Setting, nullptr);
}
