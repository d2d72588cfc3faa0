// The dress-up level on the shell's headless world: the bride as the globals left her, the touch record,
// and the picture it saves for the last screen (against the screen itself, and when it cannot be saved).
#include "game/levels/ceremony/Dressup.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/ui/Button.h"
#include "game/shell/SettingPanel.h"
#include "support/FrontWorld.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

using front_test::FrontWorld;
using front_test::offline;
using front_test::ScreenGL;

namespace {

std::filesystem::path pictureFile(const FrontWorld& world) {
    return world.dir() / "data" / "RenderedImage.jpg";
}

// The level started at once (no fade) in photo view, as its navigation entry leaves the globals.
Dressup* startLevel(FrontWorld& world) {
    isPhotoView = true;
    LevelNumber = 7;
    world.start(Dressup::scene());
    return world.top<Dressup>();
}

// Top-down pixel of a picture at a point in engine coordinates (origin lower left).
const std::uint8_t* pixelAtPoint(const eng::Image& image, eng::Vec2 p) {
    return image.pixelAt(static_cast<int>(p.x), image.getHeight() - 1 - static_cast<int>(p.y));
}

int colourDistance(const std::uint8_t* a, const std::uint8_t* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

} // namespace

struct DressAtCreation {
    int dressNo;
    const char* model;
    const char* dupatta;
    bool dupattaShown;
};

class DressupCreation : public testing::TestWithParam<DressAtCreation> {};

TEST_P(DressupCreation, TheModelWearsTheDressOfTheGlobal) {
    const DressAtCreation& row = GetParam();
    FrontWorld world(768, 1024, offline());
    DressNo = row.dressNo;
    Dressup* level = startLevel(world);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->model()->getTextureFileName(), row.model);
    EXPECT_EQ(level->dupatta()->getTextureFileName(), row.dupatta);
    EXPECT_EQ(level->dupatta()->isVisible(), row.dupattaShown);
    // Over the face, at the model's centre.
    EXPECT_EQ(level->dupatta()->getParent(), level->model());
    EXPECT_GT(level->dupatta()->getOrderOfArrival(), level->face()->getOrderOfArrival());
    EXPECT_EQ(level->dupatta()->getPosition(), eng::Vec2(level->model()->getContentSize().width / 2,
                                                         level->model()->getContentSize().height / 2));
}

INSTANTIATE_TEST_SUITE_P(Dresses, DressupCreation,
                         testing::Values(DressAtCreation{0, "model_dressup.png", "dupatta_1.png", false},
                                         DressAtCreation{7, "dress_7.png", "dupatta_7.png", true},
                                         DressAtCreation{12, "dress_12.png", "dupatta_12.png", true}));

TEST(Dressup, TheSceneStandsWhereTheLevelPlacesItAtEitherSize) {
    for (const auto& size : {std::pair{768, 1024}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(size.first);
        FrontWorld world(size.first, size.second, offline());
        Dressup* level = startLevel(world);
        ASSERT_NE(level, nullptr);
        const float sx = size.first / 768.0f, sy = size.second / 1024.0f, min = std::min(sx, sy);
        EXPECT_EQ(level->background()->getTextureFileName(), "dress_bg.png");
        EXPECT_FLOAT_EQ(level->background()->getScaleX(), sx);
        EXPECT_FLOAT_EQ(level->background()->getScaleY(), sy);
        EXPECT_EQ(level->background()->getLocalZOrder(), 0);
        for (int n = 1; n <= 6; ++n) {
            eng::ui::Button* tab = level->tab(n);
            EXPECT_EQ(tab->getTag(), n);
            EXPECT_EQ(tab->getRendererNormal()->getTextureFileName(),
                      "BT_dress_" + std::to_string(n) + ".png");
            EXPECT_EQ(tab->getPosition(), eng::Vec2(77 * sx, (820 - 140 * (n - 1)) * sy));
            EXPECT_FLOAT_EQ(tab->getScale(), min);
            EXPECT_EQ(tab->getLocalZOrder(), 10);
        }
        EXPECT_EQ(level->model()->getPosition(), eng::Vec2(384 * sx, 498 * sy));
        EXPECT_FLOAT_EQ(level->model()->getScale(), min);
        EXPECT_EQ(level->model()->getLocalZOrder(), 2);
        EXPECT_EQ(level->face()->getTextureFileName(), "makeup_model_Face.png");
        EXPECT_EQ(level->face()->getPosition(), eng::Vec2(310, 788));
        EXPECT_FLOAT_EQ(level->face()->getScale(), 0.25f);
        EXPECT_EQ(Setting->getParent(), level);
    }
}

TEST(Dressup, ATouchOutsideTheButtonsIsLoggedAtItsWorldPosition) {
    FrontWorld world(1080, 1920, offline());
    Dressup* level = startLevel(world);
    world.advance(0.5f);
    eng::LogCapture log;
    world.tap({400, 150});
    EXPECT_EQ(level->lastTouchInWorld(), eng::Vec2(400, 150));
    EXPECT_TRUE(log.contains("Move: X= 400.000000  and  Y=150.000000"));
    EXPECT_TRUE(world.effectsPlayed().empty());
}

// The picture holds the background and the bride as the screen shows them, and nothing else: compared
// with a screenshot in which the tabs and panels are hidden, at the bride's head and feet (a flipped
// picture swaps them) and where the item panel stands.
TEST(Dressup, ThePictureIsTheBrideOverTheBackgroundAsTheScreenShowsHer) {
    for (const auto& size : {std::pair{768, 1024}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(size.first);
        FrontWorld world(size.first, size.second, offline());
        ScreenGL gl(size.first, size.second);
        ASSERT_TRUE(gl.ready());
        DressNo = 3;
        Dressup* level = startLevel(world);
        world.advance(0.5f);

        level->FinalPhoto();
        EXPECT_TRUE(Setting->isVisible());
        eng::Image picture;
        std::string error;
        ASSERT_TRUE(picture.initWithFile(pictureFile(world).string(), &error)) << error;
        EXPECT_EQ(picture.getSourceFormat(), eng::Image::Format::JPEG);
        EXPECT_EQ(picture.getWidth(), size.first);
        EXPECT_EQ(picture.getHeight(), size.second);

        for (int n = 1; n <= 6; ++n)
            level->tab(n)->setVisible(false);
        Setting->setVisible(false);
        world.frames(1);
        const std::string shotName = "dressup_picture_reference_" + std::to_string(size.first) + ".png";
        ASSERT_EQ(gl.shot(shotName), "");
        eng::Image screen;
        ASSERT_TRUE(screen.initWithFile(std::string(VEIL_BINARY_DIR) + "/test-shots/" + shotName, &error))
            << error;

        const eng::Rect body = level->model()->getBoundingBox();
        const eng::Vec2 head = level->model()->convertToWorldSpace(level->face()->getPosition());
        const eng::Vec2 feet(body.getMidX(), body.getMinY() + body.size.height * 0.08f);
        const eng::Vec2 panelPlace(674 * scaleX, 569 * scaleY);
        ASSERT_GT(colourDistance(pixelAtPoint(screen, head), pixelAtPoint(screen, feet)), 60)
            << "the head and the feet must differ for the flip to show";
        for (const eng::Vec2& p : {head, feet, panelPlace}) {
            SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
            EXPECT_LT(colourDistance(pixelAtPoint(picture, p), pixelAtPoint(screen, p)), 40);
        }
    }
}

TEST(Dressup, APictureThatCannotBeSavedLeavesNoOlderOneAndTheCameraStillComes) {
    FrontWorld world(768, 1024, offline()); // no GL screen: nothing can be drawn
    std::ofstream(pictureFile(world), std::ios::binary) << "an earlier bride";
    Dressup* level = startLevel(world);
    world.advance(0.5f);
    eng::LogCapture log;

    level->DelayTask(15);
    EXPECT_FALSE(std::filesystem::exists(pictureFile(world)));
    EXPECT_TRUE(log.contains("dress-up: the picture was not saved; the last screen shows no picture"));
    EXPECT_TRUE(Setting->cameraButton()->isVisible());
    EXPECT_TRUE(Setting->cameraButton()->isEnabled());
    EXPECT_TRUE(Setting->isVisible());
    EXPECT_TRUE(level->isTouchEnabled());
}
