// The dress-up level played end to end as level 6's Next leaves it: entered through its navigation entry
// on a GL screen with the desktop activity, every tab, the list dragged to low items, a locked item
// unlocked by the desktop video, six categories, the picture file, the camera and the last screen that
// shows the new picture. A screenshot per phase for a person to look at.
#include <filesystem>
#include <gtest/gtest.h>

#include "engine/platform/files/FileUtils.h"
#include "engine/platform/files/MissingAssets.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "game/levels/ceremony/Dressup.h"
#include "game/screens/LastScreen.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"
#include "tests/support/ChoiceLevelReach.h"
#include "tests/support/DrawnPlay.h"
#include "tests/support/ScreenSize.h"

namespace {

using namespace dressup;
using veil_test::dragUntilShown;
using veil_test::worldCentre;
using Screen = veil_test::ScreenSize;

class DressupPlay : public veil_test::DrawnPlay {
protected:
    DressupPlay() : DrawnPlay("dressup") {}

    std::filesystem::path pictureFile() const { return world->dir() / "data" / "RenderedImage.jpg"; }
    // A tab, then the whole slide out and back.
    void chooseCategory(Dressup& level, int category) {
        player->tap(worldCentre(level.tab(category)));
        player->wait(0.9);
    }
    void tapItem(Dressup& level, int category, int item) {
        ASSERT_TRUE(dragUntilShown(*player, level.itemPanel().list(), level.thumbnail(category, item)));
        player->tap(worldCentre(level.thumbnail(category, item)));
    }
};

TEST_P(DressupPlay, SixCategoriesWithOneVideoUnlockEndOnTheLastScreenWithTheNewPicture) {
    eng::MissingAssets missing(*eng::FileUtils::getInstance());
    // An earlier pass left a picture of another size: the last screen must show the new one.
    {
        eng::Image older;
        ASSERT_TRUE(older.initWithRGBA(120, 90, std::vector<std::uint8_t>(120 * 90 * 4, 90)));
        ASSERT_TRUE(older.saveToFile(pictureFile().string(), eng::Image::Format::JPEG));
    }
    // What the makeup level left on the bride.
    HairNo = 3;
    NeclessNo = 12;
    BlusherNo = 5;
    LevelNumber = 6;
    world->start(eng::Scene::create()); // level 6's Next leaves from a running scene
    ScreenManager::onDressup();
    EXPECT_EQ(LevelNumber, 7);
    EXPECT_TRUE(isPhotoView);

    // No touch reaches the level while the fade runs: the hair tab's tap is lost.
    player->wait(0.6);
    player->tap({77 * scaleX, 680 * scaleY});
    EXPECT_TRUE(world->effectsPlayed().empty());
    player->wait(1.0);
    Dressup* level = world->top<Dressup>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->currentCategory(), kDress);
    EXPECT_EQ(level->itemLayer(kHair)->getTextureFileName(), "hair_3.png");
    shot("1_entry");

    const auto olderBytes = eng::FileUtils::getInstance()->getDataFromFile(pictureFile().string());
    // Dress 11, low in the list: dragging from a thumbnail applies nothing on the way.
    world->audio().clearCalls();
    ASSERT_TRUE(dragUntilShown(*player, level->itemPanel().list(), level->thumbnail(kDress, 11)));
    EXPECT_EQ(DressNo, 0);
    EXPECT_TRUE(world->effectsPlayed().empty());
    // Item 11 is locked (key 95): the desktop video unlocks it, the badge goes, the next tap applies.
    player->tap(worldCentre(level->thumbnail(kDress, 11)));
    EXPECT_EQ(requestVideoItemIndex, 95);
    EXPECT_EQ(world->calls("loadAdcolony_Reward"), 1);
    EXPECT_EQ(level->model()->getTextureFileName(), "model_dressup.png");
    EXPECT_TRUE(level->badge(kDress, 11)->isVisible());
    player->wait(1.1);
    EXPECT_TRUE(world->settings().getBoolForKey("V4VC_PlayVideo95"));
    EXPECT_FALSE(level->badge(kDress, 11)->isVisible());
    shot("2_dress_unlocked");
    player->tap(worldCentre(level->thumbnail(kDress, 11)));
    EXPECT_EQ(DressNo, 11);
    EXPECT_EQ(level->model()->getTextureFileName(), "dress_11.png");
    EXPECT_EQ(level->dupatta()->getTextureFileName(), "dupatta_11.png");
    EXPECT_TRUE(level->dupatta()->isVisible());
    shot("3_dress_applied");

    // Every other tab, each with a free item; hair's list is dragged to its lowest free one.
    struct Choice {
        int category, item;
        const char* picture;
        int* global;
    };
    const Choice choices[] = {{kHair, 4, "hair_4.png", &HairNo},
                              {kNecklace, 2, "necklace_2.png", &NeclessNo},
                              {kEarrings, 3, "earing_3.png", &EaringNo},
                              {kTikka, 1, "tikka_1.png", &TikkaNo},
                              {kNosePin, 4, "nose_pin_4.png", &NosePinNo}};
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.picture);
        chooseCategory(*level, choice.category);
        EXPECT_EQ(level->currentCategory(), choice.category);
        EXPECT_EQ(eng::FileUtils::getInstance()->getDataFromFile(pictureFile().string()), olderBytes);
        tapItem(*level, choice.category, choice.item);
        EXPECT_EQ(*choice.global, choice.item);
        EXPECT_EQ(level->itemLayer(choice.category)->getTextureFileName(), choice.picture);
        EXPECT_TRUE(level->itemLayer(choice.category)->isVisible());
        shot("4_" + std::filesystem::path(choice.picture).stem().string()); // "4_hair_4"
    }

    // The sixth category wrote the picture and brought the camera.
    eng::Image picture;
    ASSERT_TRUE(picture.initWithFile(pictureFile().string()));
    EXPECT_EQ(picture.getWidth(), GetParam().width);
    EXPECT_EQ(picture.getHeight(), GetParam().height);
    EXPECT_TRUE(Setting->cameraButton()->isVisible());
    player->wait(0.5);
    shot("5_camera");

    world->audio().clearCalls();
    player->tap(worldCentre(Setting->cameraButton()));
    EXPECT_EQ(world->count("camera.mp3"), 1);
    // Neither the camera nor anything before it asked for an interstitial.
    EXPECT_EQ(world->calls("loadAdmob"), 0);
    EXPECT_EQ(world->calls("loadChartboost"), 0);
    player->wait(1.7);
    auto* last = world->top<LastScreen>();
    ASSERT_NE(last, nullptr);
    ASSERT_NE(last->pictureTexture(), nullptr);
    EXPECT_EQ(last->pictureTexture()->getPixelsWide(), picture.getWidth());
    EXPECT_EQ(last->pictureTexture()->getPixelsHigh(), picture.getHeight());
    // The level's panel went with its level.
    EXPECT_EQ(Setting, nullptr);
    player->wait(1.0);
    shot("6_last_screen");
    EXPECT_TRUE(missing.names().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, DressupPlay, testing::Values(Screen{768, 1024}, Screen{1080, 1920}),
                         veil_test::sizeCaseName);

} // namespace
