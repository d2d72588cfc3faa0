// The makeup level played end to end by a scripted player on a drawn screen, at two sizes: entered by
// its navigation entry, every category through the strip and the sliding panel, a locked hair item
// unlocked by the desktop activity's video, the eleventh category revealing Next, and Next into
// dress-up. The player reaches buttons and thumbnails by dragging their scroll views as a person would.
#include <gtest/gtest.h>

#include "engine/platform/files/FileUtils.h"
#include "engine/platform/files/MissingAssets.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/MenuItemImage.h"
#include "game/levels/common/NumberedFile.h"
#include "game/levels/mehndi_makeup/Makeup.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/PraiseClips.h"
#include "tests/support/ChoiceLevelReach.h"
#include "tests/support/DrawnPlay.h"

namespace {

using veil_test::pictureOf;
using veil_test::ScreenSize;

// Each category as a player meets it: the item tapped, its face layer's picture and global.
struct Step {
    int category;
    int item;
    const char* picture;
    int* global;
};

const Step kSteps[] = {
    {2, 1, "blusher_1.png", &BlusherNo},   {3, 2, "lipstick_2.png", &LipsNo},
    {4, 3, "lens_3.png", &LensNo},         {5, 4, "lash_4.png", &LashNo},
    {6, 1, "shadow_1.png", &ShadowNo},     {7, 2, "earing_2.png", &EaringNo},
    {8, 3, "necklace_3.png", &NeclessNo},  {9, 4, "tikka_4.png", &TikkaNo},
    {10, 1, "nose_pin_1.png", &NosePinNo}, {11, 2, "bindi_2.png", &BindiNo},
};

const FaceLayer kLayerOf[] = {FaceLayer::NotOnFace, FaceLayer::Hair,  FaceLayer::Blusher, FaceLayer::Lipstick,
                              FaceLayer::Lens,      FaceLayer::Lash,  FaceLayer::Shadow,  FaceLayer::Earring,
                              FaceLayer::Necklace,  FaceLayer::Tikka, FaceLayer::NosePin, FaceLayer::Bindi};

class MakeupPlay : public veil_test::DrawnPlay {
protected:
    MakeupPlay() : DrawnPlay("makeup") {}

    void SetUp() override {
        DrawnPlay::SetUp();
        missing = std::make_unique<eng::MissingAssets>(*eng::FileUtils::getInstance());
        world->start(eng::Scene::create());
        LevelNumber = 5;
        SubView = 3;
        ScreenManager::onMakeup();
        player->wait(1.7);
        level = world->top<Makeup>();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(LevelNumber, 6);
    }
    void TearDown() override {
        missing.reset();
        DrawnPlay::TearDown();
    }

    eng::ui::Button* thumb(int category, int item) const {
        return level->itemPanel().thumbnail(category, item);
    }

    // Drags the strip until the button shows, taps it and waits for the panel to come back.
    void openCategory(int category) {
        eng::ui::Button* button = level->categoryButton(category);
        ASSERT_TRUE(veil_test::dragUntilShown(*player, level->buttonStrip(), button));
        player->tap(veil_test::worldCentre(button));
        EXPECT_EQ(level->currentCategory(), category);
        player->wait(0.9);
        EXPECT_EQ(level->itemPanel().panel()->getPosition(), eng::Vec2(682 * scaleX, 569 * scaleY));
    }
    // Drags the list until the thumbnail shows (dragging over thumbnails applies nothing), then taps it.
    void tapItem(int category, int item, int* global) {
        const int before = *global;
        ASSERT_TRUE(veil_test::dragUntilShown(*player, level->itemPanel().list(), thumb(category, item)));
        EXPECT_EQ(*global, before);
        world->audio().clearCalls();
        player->tap(veil_test::worldCentre(thumb(category, item)));
    }
    void expectApplied(const std::vector<std::string>& extra = {}) {
        const auto played = world->effectsPlayed();
        ASSERT_EQ(played.size(), 3 + extra.size());
        EXPECT_EQ(played[0], "button.mp3");
        EXPECT_EQ(played[1], "particle.mp3");
        EXPECT_NE(std::find(kPraiseClips.begin(), kPraiseClips.end(), played[2]), kPraiseClips.end());
        for (std::size_t i = 0; i < extra.size(); ++i)
            EXPECT_EQ(played[3 + i], extra[i]);
    }

    std::unique_ptr<eng::MissingAssets> missing;
    Makeup* level = nullptr;
};

TEST_P(MakeupPlay, FromEntryThroughAVideoUnlockToNextIntoDressUp) {
    shot("1-entry");
    EXPECT_TRUE(level->isTouchEnabled());
    EXPECT_EQ(level->currentCategory(), 1);

    // A free hair item applies at once.
    eng::Sprite* hair = level->faceLayers()[FaceLayer::Hair];
    tapItem(1, 2, &HairNo);
    expectApplied();
    EXPECT_EQ(HairNo, 2);
    EXPECT_EQ(pictureOf(hair), "hair_2.png");
    EXPECT_EQ(level->usedCount(), 1);

    // Hair 7 is locked: the tap asks for a video and changes nothing.
    tapItem(1, 7, &HairNo);
    EXPECT_EQ(world->effectsPlayed(), std::vector<std::string>{"button.mp3"});
    EXPECT_EQ(requestVideoItemIndex, 3);
    EXPECT_EQ(world->calls("loadAdcolony_Reward"), 1);
    EXPECT_EQ(pictureOf(hair), "hair_2.png");
    EXPECT_EQ(HairNo, 2);
    EXPECT_EQ(level->usedCount(), 1);
    EXPECT_TRUE(level->videoLocks().badge(1, 7)->isVisible());
    shot("2-locked-tap");

    // The desktop video plays for a second of game time; its callback reaches the main thread at the
    // start of a frame, whose poll hides the badge.
    const float asked = world->now();
    while (!world->settings().getBoolForKey("V4VC_PlayVideo3") && world->now() < asked + 5)
        player->frames(1);
    ASSERT_TRUE(world->settings().getBoolForKey("V4VC_PlayVideo3"));
    EXPECT_GE(world->now(), asked + 0.99f);
    EXPECT_FALSE(level->videoLocks().badge(1, 7)->isVisible());
    tapItem(1, 7, &HairNo);
    expectApplied();
    EXPECT_EQ(HairNo, 7);
    EXPECT_EQ(pictureOf(hair), "hair_7.png");
    EXPECT_EQ(level->usedCount(), 1);
    shot("3-hair-unlocked");

    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.picture);
        openCategory(step.category);
        for (int n = 1; n <= 12; ++n)
            ASSERT_FLOAT_EQ(thumb(step.category, n)->getScale(), 1);
        tapItem(step.category, step.item, step.global);
        // The last category also ends the level's work: the panel's Next with its own sparkle sound.
        if (step.category == 11)
            expectApplied({"particle.mp3"});
        else
            expectApplied();
        eng::Sprite* layer = level->faceLayers()[kLayerOf[step.category]];
        EXPECT_EQ(*step.global, step.item);
        EXPECT_TRUE(layer->isVisible());
        EXPECT_EQ(pictureOf(layer), step.picture);
        EXPECT_EQ(Setting->nextButton()->isVisible(), step.category == 11);
        if (step.category == 6) shot("4-six-categories");
    }
    EXPECT_EQ(level->usedCount(), 11);
    EXPECT_TRUE(level->isTouchEnabled());
    shot("5-done");

    // Items still apply, and ViewDone does not run again.
    tapItem(11, 5, &BindiNo);
    EXPECT_EQ(requestVideoItemIndex, 81);
    tapItem(11, 3, &BindiNo);
    expectApplied();
    EXPECT_EQ(BindiNo, 3);
    EXPECT_EQ(pictureOf(level->faceLayers()[FaceLayer::Bindi]), "bindi_3.png");

    player->wait(1.0);
    const eng::Node* next = Setting->nextButton();
    player->tap(next->getParent()->convertToWorldSpace(next->getPosition()));
    player->wait(1.7);
    EXPECT_EQ(world->topClass(), "Dressup");
    EXPECT_EQ(LevelNumber, 7);
    shot("6-dress-up");
    EXPECT_EQ(missing->names(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Sizes, MakeupPlay, testing::Values(ScreenSize{768, 1024}, ScreenSize{1080, 1920}),
                         veil_test::sizeCaseName);

} // namespace
