// The whole shell headless, drawn on a real GL screen: launch to the main screen, then walk the Next chain
// from level 1 to the last screen and from level 8 back to the level map. Each level's own work is not
// played here; ViewDone on its panel stands in for it.
#include "engine/core/DirectorRendering.h"
#include "engine/host/HeadlessGL.h"
#include "engine/render/Renderer.h"
#include "game/shell/launch/AppDelegate.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/panel/SettingPanel.h"
#include "tests/support/ShellWorld.h"

using veil_test::ShellWorld;

namespace {

struct Step {
    const char* screen;
    int levelNumber, subView;
    const char* bannerCall;    // showAd or hideAd, made by the level's creation
    bool nextAsksInterstitial; // loadAdmob on leaving through Next
};

int count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

class ShellChain : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        world_ = std::make_unique<ShellWorld>(GetParam().first, GetParam().second);
        std::string error;
        gl_ = eng::HeadlessGL::create(GetParam().first, GetParam().second, &error);
        ASSERT_NE(gl_, nullptr) << error;
        renderer_ = std::make_unique<eng::Renderer>();
        const auto& fb = gl_->screen();
        eng::connectDirectorToRenderer(*renderer_,
                                       eng::RenderTarget{fb.name(), 0, 0, GetParam().first, GetParam().second,
                                                         float(GetParam().first), float(GetParam().second)});
        gameStartupHook(nullptr);
        ASSERT_TRUE(currentApplication()->applicationDidFinishLaunching());
        world_->advance(1.6f);
        ASSERT_EQ(nodeClassName(world_->topLayer()), "MainScreen");
    }
    void TearDown() override {
        world_.reset();
        renderer_.reset();
        gl_.reset();
    }

    // Checks the level on screen and the Java calls since it was entered, reveals its Next (or camera)
    // and taps it.
    void playLevel(const Step& step, bool camera = false) {
        SCOPED_TRACE(step.screen);
        ShellWorld& world = *world_;
        ASSERT_FALSE(eng::Director::getInstance()->isInTransition());
        EXPECT_EQ(nodeClassName(world.topLayer()), step.screen);
        EXPECT_EQ(LevelNumber, step.levelNumber);
        if (step.subView) {
            EXPECT_EQ(SubView, step.subView);
        }
        EXPECT_EQ(indexScene, 1);
        EXPECT_EQ(isPhotoView, camera);
        EXPECT_EQ(count(world.activity().callNames(), step.bannerCall), 1);
        ASSERT_NE(Setting, nullptr);
        EXPECT_EQ(Setting->getParent(), world.topLayer());
        world.activity().clearCalls();
        Setting->ViewDone();
        world.frames(2);
        world.tap(eng::Vec2(710 * scaleX, 970 * scaleY));
        // The calls since the tap: the interstitial, then the next level's banner call from its creation.
        EXPECT_EQ(count(world.activity().callNames(), "loadAdmob"), step.nextAsksInterstitial ? 1 : 0);
        world.advance(1.6f);
    }

    std::unique_ptr<ShellWorld> world_;
    std::unique_ptr<eng::HeadlessGL> gl_;
    std::unique_ptr<eng::Renderer> renderer_;
};

} // namespace

TEST_P(ShellChain, FromTheFaceSpaToTheLastScreen) {
    world_->activity().clearCalls();
    ScreenManager::onFaceSpa(); // the level map's first button
    world_->advance(1.6f);
    const Step chain[] = {
        {"FaceSpa", 1, 0, "showAd", true},   {"HairSpa", 2, 0, "hideAd", true},
        {"HandSpa", 3, 0, "hideAd", true},   {"LegSpa", 4, 0, "hideAd", true},
        {"Mahendi1", 5, 1, "showAd", false}, {"Mahendi2", 5, 2, "hideAd", false},
        {"Mahendi3", 5, 3, "hideAd", false}, {"Makeup", 6, 0, "hideAd", true},
    };
    for (const Step& step : chain)
        playLevel(step);
    playLevel({"Dressup", 7, 0, "hideAd", false}, true);
    EXPECT_EQ(nodeClassName(world_->topLayer()), "LastScreen");
    EXPECT_EQ(LevelNumber, 7) << "the last screen sets no level";
    EXPECT_EQ(Setting, nullptr) << "the dress-up level's panel went with its scene";
    EXPECT_EQ(count(world_->effectsPlayed(), "camera.mp3"), 1);
}

TEST_P(ShellChain, FromTheMandapBackToTheLevelMap) {
    world_->activity().clearCalls();
    ScreenManager::onMandap();
    world_->advance(1.6f);
    playLevel({"Mandap", 8, 0, "hideAd", true});
    playLevel({"Doli", 9, 0, "hideAd", true});
    EXPECT_EQ(nodeClassName(world_->topLayer()), "LevelSelect");
    EXPECT_EQ(LevelNumber, 9);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShellChain,
                         ::testing::Values(std::make_pair(768, 1024), std::make_pair(1080, 1920)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });
