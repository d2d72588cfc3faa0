// The dress-up level on the shell's headless world: the bride as the globals left her, the touch record,
// and the picture it saves for the last screen (against the screen itself, and when it cannot be saved).
#include "game/levels/ceremony/Dressup.h"

#include "engine/base/Log.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "game/shell/java/JniExports.h"
#include "game/shell/java/NativeCallbacks.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/PraiseClips.h"
#include "game/shell/ui/Helpers.h"
#include "tests/support/ChoiceLevelReach.h"
#include "tests/support/FrontWorld.h"
#include "tests/support/ScriptedPlayer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <thread>

using veil_test::FrontWorld;
using veil_test::HeadlessScreen;
using veil_test::offline;
using veil_test::pictureOf;
using namespace dressup;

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

namespace {

// The bride's globals at creation, in the order shadow, lens, lash, blusher, necklace, hair, earring,
// lipstick, tikka, nose pin, bindi, dress; what the face layers with a global then show in that order
// (a hidden layer as ""), and the model and the dupatta ("" while hidden).
int* const kBrideGlobals[12] = {&ShadowNo, &LensNo, &LashNo,  &BlusherNo, &NeclessNo, &HairNo,
                                &EaringNo, &LipsNo, &TikkaNo, &NosePinNo, &BindiNo,   &DressNo};
constexpr FaceLayer kChosenLayers[11] = {FaceLayer::Shadow,  FaceLayer::Lens,     FaceLayer::Lash,
                                         FaceLayer::Blusher, FaceLayer::Necklace, FaceLayer::Hair,
                                         FaceLayer::Earring, FaceLayer::Lipstick, FaceLayer::Tikka,
                                         FaceLayer::NosePin, FaceLayer::Bindi};

struct BrideAtCreation {
    const char* name;
    std::array<int, 12> globals;
    std::array<const char*, 11> layers;
    const char* model;
    const char* dupatta;
};

void PrintTo(const BrideAtCreation& bride, std::ostream* out) {
    *out << bride.name;
}

const BrideAtCreation kBrides[] = {
    {"nothing_chosen",
     {},
     {"", "lens_basic.png", "", "", "", "hair_basic.png", "", "lipstick_basic.png", "", "", ""},
     "model_dressup.png",
     ""},
    {"each_its_own_item",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
     {"shadow_1.png", "lens_2.png", "lash_3.png", "blusher_4.png", "necklace_5.png", "hair_6.png",
      "earing_7.png", "lipstick_8.png", "tikka_9.png", "nose_pin_10.png", "bindi_11.png"},
     "dress_12.png",
     "dupatta_12.png"},
    {"hair_and_necklace_from_makeup",
     {0, 0, 0, 0, 12, 3},
     {"", "lens_basic.png", "", "", "necklace_12.png", "hair_3.png", "", "lipstick_basic.png", "", "", ""},
     "model_dressup.png",
     ""},
    {"dress_7_from_an_earlier_visit",
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7},
     {"", "lens_basic.png", "", "", "", "hair_basic.png", "", "lipstick_basic.png", "", "", ""},
     "dress_7.png",
     "dupatta_7.png"},
};

} // namespace

class DressupCreation : public testing::TestWithParam<BrideAtCreation> {};

TEST_P(DressupCreation, TheBrideWearsWhatTheGlobalsHold) {
    const BrideAtCreation& row = GetParam();
    FrontWorld world(768, 1024, offline());
    for (std::size_t i = 0; i < row.globals.size(); ++i)
        *kBrideGlobals[i] = row.globals[i];
    Dressup* level = startLevel(world);
    ASSERT_NE(level, nullptr);

    for (std::size_t i = 0; i < std::size(kChosenLayers); ++i) {
        const eng::Sprite* layer = level->faceLayers()[kChosenLayers[i]];
        SCOPED_TRACE(FaceLayers::row(kChosenLayers[i]).picture);
        EXPECT_EQ(layer->getParent(), level->face());
        if (*row.layers[i] == 0) {
            EXPECT_FALSE(layer->isVisible());
        } else {
            EXPECT_TRUE(layer->isVisible());
            EXPECT_EQ(pictureOf(layer), row.layers[i]);
        }
    }
    EXPECT_EQ(pictureOf(level->model()), row.model);
    EXPECT_EQ(level->dupatta()->isVisible(), *row.dupatta != 0);
    if (*row.dupatta != 0) {
        EXPECT_EQ(pictureOf(level->dupatta()), row.dupatta);
    }
    // The dupatta lies over the face and its layers, at the model's centre.
    EXPECT_EQ(level->dupatta()->getParent(), level->model());
    EXPECT_GT(level->dupatta()->getOrderOfArrival(),
              level->faceLayers()[FaceLayer::Bindi]->getOrderOfArrival());
    EXPECT_EQ(level->dupatta()->getPosition(), centreOf(level->model()));
    // What the face and the model show is the item shown: a tap on it is ignored.
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(level->shownItem(c), *kCategories[c - 1].global);
}

INSTANTIATE_TEST_SUITE_P(Globals, DressupCreation, testing::ValuesIn(kBrides),
                         [](const testing::TestParamInfo<BrideAtCreation>& info) { return info.param.name; });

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

        // The item panel and its list, with the dresses showing.
        const ItemPanel& panel = level->itemPanel();
        EXPECT_EQ(panel.panel()->getPosition(), eng::Vec2(674 * sx, 569 * sy));
        EXPECT_FLOAT_EQ(panel.panel()->getScale(), min);
        EXPECT_EQ(panel.panel()->getLocalZOrder(), 12);
        const eng::Size grid = panel.panel()->getContentSize();
        EXPECT_EQ(panel.list()->getPosition(), eng::Vec2(0, 50));
        EXPECT_EQ(panel.list()->getContentSize(), eng::Size(grid.width, grid.height - 100));
        // Asked for at half the panel's width; a container narrower than its frame takes the frame's.
        EXPECT_FLOAT_EQ(panel.list()->getInnerContainerSize().height, 2800);
        constexpr float kDressY[13] = {0, 2700, 2480, 2250, 2015, 1780, 1550, 1320, 1090, 860, 630, 400, 170};
        for (int n = 1; n <= 12; ++n) {
            EXPECT_EQ(level->thumbnail(kDress, n)->getPosition(), eng::Vec2(grid.width / 2 + 15, kDressY[n]));
            EXPECT_FLOAT_EQ(level->thumbnail(kDress, n)->getScale(), 1);
            for (int c : {kNecklace, kEarrings, kTikka, kNosePin}) {
                EXPECT_FLOAT_EQ(level->thumbnail(c, n)->getPositionY(), 1700 - 148 * float(n - 1));
                EXPECT_FLOAT_EQ(level->thumbnail(c, n)->getScale(), 0);
            }
            EXPECT_FLOAT_EQ(level->thumbnail(kHair, n)->getScale(), 0);
        }
        // Hair stacks from 3080 by the truncated heights of its pictures; items 6..12 each lowered on its
        // own.
        constexpr float kHairLowered[13] = {0, 0, 0, 0, 0, 0, 15, 30, 45, 50, 25, 30, 45};
        float stacked = 3080;
        for (int n = 1; n <= 12; ++n) {
            const eng::ui::Button* hair = level->thumbnail(kHair, n);
            EXPECT_EQ(hair->getPosition(), eng::Vec2(grid.width / 2 + 15, stacked - kHairLowered[n])) << n;
            stacked -= float(int(hair->getContentSize().height));
        }
    }
}

// Taps and a drag on the bride and the background, away from every button, choose nothing: no sound,
// no global, no item shown, the category and the panel stay; each touch's end is logged at its world
// position.
TEST(Dressup, TouchesOutsideTheButtonsChooseNothingAndAreLoggedAtTheirWorldPosition) {
    FrontWorld world(1080, 1920, offline());
    veil_test::ScriptedPlayer player(world);
    DressNo = 2;
    HairNo = 3;
    Dressup* level = startLevel(world);
    ASSERT_NE(level, nullptr);
    world.advance(0.5f);
    world.audio().clearCalls();
    const eng::Vec2 panelAt = level->itemPanel().panel()->getPosition();
    eng::LogCapture log;
    for (const eng::Vec2 at : {eng::Vec2(400, 150), eng::Vec2(540, 960), eng::Vec2(300, 1500)}) {
        world.tap(at);
        char line[80];
        std::snprintf(line, sizeof line, "Move: X= %f  and  Y=%f", at.x, at.y);
        EXPECT_TRUE(log.contains(line)) << line;
    }
    player.press({450, 500});
    player.dragTo({650, 1300}, 1200);
    player.release();
    world.advance(1);
    EXPECT_TRUE(log.contains("Move: X= 650.000000  and  Y=1300.000000"));

    EXPECT_TRUE(world.effectsPlayed().empty());
    EXPECT_EQ(DressNo, 2);
    EXPECT_EQ(HairNo, 3);
    EXPECT_EQ(level->usedCount(), 0);
    EXPECT_EQ(level->currentCategory(), 1);
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(level->shownItem(c), *kCategories[c - 1].global) << c;
    EXPECT_EQ(level->itemPanel().panel()->getPosition(), panelAt);
    EXPECT_EQ(level->requestedKey(), 0);
}

// The picture holds the background and the bride as the screen shows them, and nothing else: compared
// with a screenshot in which the tabs and panels are hidden, at the bride's head and feet (a flipped
// picture swaps them) and where the item panel stands.
TEST(Dressup, ThePictureIsTheBrideOverTheBackgroundAsTheScreenShowsHer) {
    for (const auto& size : {std::pair{768, 1024}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(size.first);
        FrontWorld world(size.first, size.second, offline());
        HeadlessScreen gl(size.first, size.second);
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
        level->itemPanel().panel()->setVisible(false);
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

TEST(Dressup, ThePictureHasTheVisibleSizeInWholePixels) {
    FrontWorld world(800, 1200, offline());
    HeadlessScreen gl(800, 1200);
    ASSERT_TRUE(gl.ready());
    eng::Director::getInstance()->setVisibleSize(eng::Size(800.6f, 1200.4f));
    Dressup* level = startLevel(world);
    level->FinalPhoto();
    eng::Image picture;
    ASSERT_TRUE(picture.initWithFile(pictureFile(world).string()));
    EXPECT_EQ(picture.getWidth(), 800);
    EXPECT_EQ(picture.getHeight(), 1200);
}

// Without a GL screen nothing can be drawn; a visible size under a pixel gives no picture to draw into.
TEST(Dressup, APictureThatCannotBeSavedLeavesNoOlderOneAndTheCameraStillComes) {
    for (const bool withScreen : {false, true}) {
        SCOPED_TRACE(withScreen ? "under a pixel" : "no GL screen");
        FrontWorld world(768, 1024, offline());
        std::unique_ptr<HeadlessScreen> gl;
        if (withScreen) {
            gl = std::make_unique<HeadlessScreen>(768, 1024);
            ASSERT_TRUE(gl->ready());
            eng::Director::getInstance()->setVisibleSize(eng::Size(0.5f, 0.5f));
        }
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
}

// The level played by taps, started without a fade; `prepare` runs before its creation.
class DressupPlayed : public testing::Test {
protected:
    void start(int width = 768, int height = 1024, bool withScreen = false) {
        world = std::make_unique<FrontWorld>(width, height, activity);
        if (withScreen) {
            gl = std::make_unique<HeadlessScreen>(width, height);
            ASSERT_TRUE(gl->ready());
        }
        player = std::make_unique<veil_test::ScriptedPlayer>(*world);
        if (prepare) prepare();
        level = startLevel(*world);
        ASSERT_NE(level, nullptr);
    }
    void settle() {
        player->wait(0.5);
        world->audio().clearCalls();
        world->activity().clearCalls();
    }
    void TearDown() override {
        player.reset();
        gl.reset();
        world.reset();
    }
    void changeTo(int category) {
        player->tap(veil_test::worldCentre(level->tab(category)));
        player->wait(0.9);
        ASSERT_EQ(level->currentCategory(), category);
    }
    void tapThumb(int category, int item) {
        ASSERT_TRUE(
            veil_test::dragUntilShown(*player, level->itemPanel().list(), level->thumbnail(category, item)));
        player->tap(veil_test::worldCentre(level->thumbnail(category, item)));
    }
    std::vector<std::uint8_t> pictureBytes() const {
        return eng::FileUtils::getInstance()->getDataFromFile(pictureFile(*world).string());
    }

    std::function<void()> prepare;
    DesktopActivity::Options activity = offline();
    std::unique_ptr<FrontWorld> world;
    std::unique_ptr<HeadlessScreen> gl;
    std::unique_ptr<veil_test::ScriptedPlayer> player;
    Dressup* level = nullptr;
};

TEST_F(DressupPlayed, BadgesFollowTheKeysSharedWithMakeup) {
    // Necklace 5 was unlocked by a video in the makeup level, as its locked tap asks for it.
    prepare = [this] {
        requestVideoItemIndex = 57;
        natives::myCppFunction();
        for (int key : {89, 8, 73})
            world->settings().setBoolForKey(videoKeyName(key), true);
    };
    start();
    const std::set<std::pair<int, int>> unlocked = {{kNecklace, 5}, {kDress, 5}, {kHair, 12}, {kNosePin, 5}};
    for (int c = 1; c <= 6; ++c) {
        for (int n = 1; n <= 4; ++n)
            for (const eng::Node* child : level->thumbnail(c, n)->getChildren()) {
                const auto* sprite = dynamic_cast<const eng::Sprite*>(child);
                EXPECT_FALSE(sprite && pictureOf(sprite) == "BT_video.png") << c << "/" << n;
            }
        for (int n = 5; n <= 12; ++n) {
            SCOPED_TRACE(testing::Message() << c << "/" << n);
            EXPECT_EQ(level->badge(c, n)->getParent(), level->thumbnail(c, n));
            EXPECT_EQ(level->badge(c, n)->isVisible(), !unlocked.count({c, n}));
        }
    }
    EXPECT_EQ(level->badge(kDress, 5)->getPosition(), eng::Vec2(75, 47));
    EXPECT_EQ(level->badge(kTikka, 5)->getPosition(), eng::Vec2(50, 45));
    EXPECT_FLOAT_EQ(level->badge(kNecklace, 5)->getScale(), 1);
    settle();
    changeTo(kNecklace);
    world->audio().clearCalls();
    tapThumb(kNecklace, 5);
    EXPECT_EQ(NeclessNo, 5);
    EXPECT_EQ(world->calls("loadAdcolony_Reward"), 0);

    // A key set while another category is current hides its badge on the next frame and turns touch on.
    level->TouchStatus(false);
    world->settings().setBoolForKey(videoKeyName(49), true);
    player->frames(1);
    EXPECT_FALSE(level->badge(kEarrings, 5)->isVisible());
    EXPECT_TRUE(level->isTouchEnabled());
    changeTo(kEarrings);
    EXPECT_FALSE(level->badge(kEarrings, 5)->isVisible());
}

// A locked item asks for its own key's video and changes nothing; only hair clicks.
struct LockedItem {
    int category, item, key;
    bool clicks;
};

TEST_F(DressupPlayed, ALockedItemAsksForItsKeysVideoAndFreeItemsReadNone) {
    activity.videoSeconds = 1e6f; // no video asked for here ends by itself
    start();
    settle();
    const LockedItem rows[] = {{kDress, 7, 91, false},     {kDress, 12, 96, false}, {kNecklace, 8, 60, false},
                               {kEarrings, 12, 56, false}, {kHair, 12, 8, true},    {kNosePin, 5, 73, false},
                               {kHair, 5, 1, true},        {kTikka, 5, 65, false}};
    for (const LockedItem& row : rows) {
        SCOPED_TRACE(testing::Message() << row.category << "/" << row.item);
        if (level->currentCategory() != row.category) changeTo(row.category);
        world->audio().clearCalls();
        world->activity().clearCalls();
        const std::string before = pictureOf(level->itemLayer(row.category));
        tapThumb(row.category, row.item);
        EXPECT_EQ(requestVideoItemIndex, row.key);
        EXPECT_EQ(level->requestedKey(), row.key);
        EXPECT_EQ(world->calls("loadAdcolony_Reward"), 1);
        EXPECT_EQ(world->effectsPlayed(),
                  row.clicks ? std::vector<std::string>{"button.mp3"} : std::vector<std::string>{});
        EXPECT_EQ(pictureOf(level->itemLayer(row.category)), before);
        EXPECT_EQ(*kCategories[row.category - 1].global, 0);
        EXPECT_TRUE(level->badge(row.category, row.item)->isVisible());
        EXPECT_EQ(level->usedCount(), 0);
    }

    // Items 1..4 are free with no key set at all: applied at once, no video asked for.
    requestVideoItemIndex = 1;
    world->activity().clearCalls();
    for (int n = 1; n <= 4; ++n) {
        tapThumb(kTikka, n);
        EXPECT_EQ(TikkaNo, n);
    }
    EXPECT_EQ(world->calls("loadAdcolony_Reward"), 0);
    EXPECT_EQ(requestVideoItemIndex, 1);

    // The road of one unlock: dress 7 asks for key 91; the video's callback arrives on a Java thread and
    // is handed to the main thread, whose next frame hides the badge; the next tap wears the dress.
    changeTo(kDress);
    tapThumb(kDress, 7);
    ASSERT_EQ(requestVideoItemIndex, 91);
    level->TouchStatus(false);
    std::thread([] { JNI_NATIVE(myCppFunction)(nullptr, nullptr); }).join();
    EXPECT_FALSE(world->settings().getBoolForKey(videoKeyName(91)));
    EXPECT_TRUE(level->badge(kDress, 7)->isVisible());
    player->frames(1);
    EXPECT_TRUE(world->settings().getBoolForKey(videoKeyName(91)));
    EXPECT_FALSE(level->badge(kDress, 7)->isVisible());
    EXPECT_TRUE(level->isTouchEnabled());
    world->audio().clearCalls();
    tapThumb(kDress, 7);
    EXPECT_EQ(DressNo, 7);
    EXPECT_EQ(pictureOf(level->model()), "dress_7.png");
    EXPECT_EQ(pictureOf(level->dupatta()), "dupatta_7.png");
    EXPECT_TRUE(level->dupatta()->isVisible());
    const std::vector<std::string> effects = world->effectsPlayed();
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[0], "button.mp3");
    EXPECT_EQ(effects[1], "particle.mp3");
    EXPECT_NE(std::find(kPraiseClips.begin(), kPraiseClips.end(), effects[2]), kPraiseClips.end());
}

// What each of the six handlers changes on the bride, where its stars burst and where its video badges
// sit, from the level's rules; every row is also refused while another category is current or while a
// pop-up list is open.
struct HandlerRow {
    void (*handler)(Dressup&, eng::Ref*);
    int category;
    FaceLayer layer; // NotOnFace: the model, with the dupatta
    const char* picture;
    int* global;
    float burstLift; // above the changed picture's centre
    eng::Vec2 badgeAt;
};

#define HANDLER(name) [](Dressup& level, eng::Ref* sender) { level.name(sender); }

const HandlerRow kHandlerRows[] = {
    {HANDLER(DressChange), kDress, FaceLayer::NotOnFace, "dress_2.png", &DressNo, 0, {75, 47}},
    {HANDLER(HairChange), kHair, FaceLayer::Hair, "hair_2.png", &HairNo, 250, {70, 47}},
    {HANDLER(NeclessChange), kNecklace, FaceLayer::Necklace, "necklace_2.png", &NeclessNo, 0, {65, 45}},
    {HANDLER(EaringChange), kEarrings, FaceLayer::Earring, "earing_2.png", &EaringNo, 0, {70, 45}},
    {HANDLER(TikkaChange), kTikka, FaceLayer::Tikka, "tikka_2.png", &TikkaNo, 0, {50, 45}},
    {HANDLER(NosePinChange), kNosePin, FaceLayer::NosePin, "nose_pin_2.png", &NosePinNo, 0, {70, 45}},
};

TEST_F(DressupPlayed, EachHandlerDressesItsOwnPictureWithItsOwnStarsAndBadges) {
    start();
    settle();
    for (const HandlerRow& row : kHandlerRows) {
        SCOPED_TRACE(row.picture);
        for (int n = 5; n <= 12; ++n) {
            EXPECT_EQ(level->badge(row.category, n)->getPosition(), row.badgeAt) << n;
            EXPECT_FLOAT_EQ(level->badge(row.category, n)->getScale(), 1) << n;
        }
        if (row.category != level->currentCategory()) {
            world->audio().clearCalls();
            row.handler(*level, level->thumbnail(row.category, 2));
            EXPECT_EQ(*row.global, 0);
            EXPECT_TRUE(world->effectsPlayed().empty());
            changeTo(row.category);
        }
        world->audio().clearCalls();
        auto* popup = eng::Node::create();
        Setting->addChild(popup, 101, 1001);
        row.handler(*level, level->thumbnail(row.category, 2));
        EXPECT_EQ(*row.global, 0);
        EXPECT_TRUE(world->effectsPlayed().empty());
        popup->removeFromParent();

        const bool dress = row.layer == FaceLayer::NotOnFace;
        eng::Sprite* changed = dress ? level->model() : level->faceLayers()[row.layer];
        row.handler(*level, level->thumbnail(row.category, 2));
        EXPECT_EQ(*row.global, 2);
        EXPECT_TRUE(changed->isVisible());
        EXPECT_EQ(pictureOf(changed), row.picture);
        if (dress) {
            EXPECT_TRUE(level->dupatta()->isVisible());
            EXPECT_EQ(pictureOf(level->dupatta()), "dupatta_2.png");
        }
        // The sixth category used also brings the camera with its own stars.
        EXPECT_EQ(world->count("particle.mp3"), row.category == kNosePin ? 2 : 1);
        eng::ParticleSystem* burst = nullptr;
        for (eng::Node* child : changed->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(child)) burst = p;
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->getPosition(), centreOf(changed) + eng::Vec2(0, row.burstLift));
        EXPECT_FLOAT_EQ(burst->getGlobalZOrder(), 1);
        EXPECT_TRUE(level->isUsed(row.category));
    }
}

TEST_F(DressupPlayed, TouchGatesTheSlideAndThePopUpProtocol) {
    start();
    // At 0.2 s after a start with no fade nothing answers yet.
    player->wait(0.2);
    EXPECT_FALSE(level->isTouchEnabled());
    player->tap(veil_test::worldCentre(level->tab(kHair)));
    player->tap(veil_test::worldCentre(level->thumbnail(kDress, 2)));
    EXPECT_EQ(level->currentCategory(), kDress);
    EXPECT_EQ(DressNo, 0);
    EXPECT_TRUE(world->effectsPlayed().empty());
    settle();

    // A thumbnail scrolled out of the list's frame takes no tap, though it is on the screen.
    const eng::Vec2 belowFrame = veil_test::worldCentre(level->thumbnail(kDress, 4));
    ASSERT_LT(belowFrame.y, veil_test::frameInWorld(level->itemPanel().list()).getMinY());
    ASSERT_GT(belowFrame.y, 0);
    player->tap(belowFrame);
    EXPECT_EQ(DressNo, 0);
    EXPECT_TRUE(world->effectsPlayed().empty());

    // The current tab is silent; a second tab during the slide is ignored.
    player->tap(veil_test::worldCentre(level->tab(kDress)));
    EXPECT_TRUE(world->effectsPlayed().empty());
    player->tap(veil_test::worldCentre(level->tab(kHair)));
    EXPECT_FALSE(level->isTouchEnabled());
    // Even with touch back on (a pop-up closed), the sliding panel keeps the category.
    RingIndex = 20;
    player->frames(1);
    ASSERT_TRUE(level->isTouchEnabled());
    player->tap(veil_test::worldCentre(level->tab(kTikka)));
    EXPECT_EQ(level->currentCategory(), kHair);
    EXPECT_EQ(world->count("button.mp3"), 1);
    player->wait(0.9);
    EXPECT_EQ(level->itemPanel().panel()->getPosition(), eng::Vec2(682 * scaleX, 569 * scaleY));
    EXPECT_TRUE(level->isTouchEnabled());

    // Each change shows the list of the new category from its top, at that category's height.
    const std::pair<int, float> heights[] = {{kTikka, 1770}, {kDress, 2800}, {kHair, 3200}};
    for (const auto& [category, height] : heights) {
        level->itemPanel().list()->jumpToBottom();
        changeTo(category);
        const eng::ui::ScrollView* list = level->itemPanel().list();
        EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, height);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, list->getContentSize().height - height);
        for (int c = 1; c <= 6; ++c)
            EXPECT_FLOAT_EQ(level->thumbnail(c, 1)->getScale(), c == category ? 1.0f : 0.0f);
    }

    // Where necklace 1 shows, earrings 1 (added later, at scale 0) lies at the same place: only the
    // necklace answers.
    changeTo(kNecklace);
    tapThumb(kNecklace, 1);
    EXPECT_EQ(NeclessNo, 1);
    EXPECT_EQ(EaringNo, 0);
    // A handler refuses a category that is not current.
    level->EaringChange(level->thumbnail(kEarrings, 2));
    EXPECT_EQ(EaringNo, 0);

    // The more-games list over the panel silences tabs and thumbnails.
    world->audio().clearCalls();
    auto* list = eng::Node::create();
    Setting->addChild(list, 101, 1001);
    player->tap(veil_test::worldCentre(level->tab(kHair)));
    tapThumb(kNecklace, 2);
    EXPECT_EQ(level->currentCategory(), kNecklace);
    EXPECT_EQ(NeclessNo, 1);
    EXPECT_TRUE(world->effectsPlayed().empty());
    list->removeFromParent();

    // A pop-up that closes turns everything back on at the next frame.
    level->TouchStatus(false);
    EXPECT_FALSE(level->itemPanel().list()->isTouchEnabled());
    for (int c = 1; c <= 6; ++c) {
        EXPECT_FALSE(level->tab(c)->isTouchEnabled());
        for (int n = 1; n <= 12; ++n)
            EXPECT_FALSE(level->thumbnail(c, n)->isTouchEnabled()) << c << "/" << n;
    }
    RingIndex = 20;
    player->frames(1);
    EXPECT_EQ(RingIndex, 0);
    EXPECT_TRUE(level->isTouchEnabled());
    EXPECT_TRUE(level->itemPanel().list()->isTouchEnabled());
    for (int c = 1; c <= 6; ++c) {
        EXPECT_TRUE(level->tab(c)->isTouchEnabled());
        for (int n = 1; n <= 12; ++n)
            EXPECT_TRUE(level->thumbnail(c, n)->isTouchEnabled()) << c << "/" << n;
    }
}

TEST_F(DressupPlayed, TheSixthCategoryWritesThePictureOnceWithItsItemAndTheCameraOnce) {
    prepare = [] { HairNo = 3; };
    start(768, 1024, true);
    settle();
    // The hair shown since the makeup level is not applied again, nor counted.
    changeTo(kHair);
    world->audio().clearCalls();
    tapThumb(kHair, 3);
    EXPECT_TRUE(world->effectsPlayed().empty());
    EXPECT_EQ(level->usedCount(), 0);

    // Five categories, again and again: no picture, no camera.
    for (int round = 1; round <= 2; ++round)
        for (int category : {kHair, kNecklace, kEarrings, kTikka, kNosePin}) {
            if (level->currentCategory() != category) changeTo(category);
            tapThumb(category, round);
        }
    EXPECT_EQ(level->usedCount(), 5);
    EXPECT_FALSE(std::filesystem::exists(pictureFile(*world)));
    EXPECT_FALSE(Setting->cameraButton()->isVisible());

    // The sixth: the picture is there within the tap, whole, with the new dress on the bride.
    changeTo(kDress);
    const eng::Rect body = level->model()->getBoundingBox();
    const eng::Vec2 skirt(body.getMidX(), body.getMinY() + body.size.height * 0.08f);
    world->audio().clearCalls();
    tapThumb(kDress, 2);
    EXPECT_EQ(world->count("particle.mp3"), 2); // the dress's stars and the camera's
    EXPECT_TRUE(Setting->cameraButton()->isVisible());
    EXPECT_TRUE(level->isTouchEnabled());
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(world->dir() / "data"))
        files += entry.path().filename() != "UserDefault.json";
    EXPECT_EQ(files, 1); // no temporary left behind
    const std::vector<std::uint8_t> written = pictureBytes();
    eng::Image picture;
    ASSERT_TRUE(picture.initWithData(written.data(), written.size()));
    world->frames(1);
    ASSERT_EQ(gl->shot("dressup_sixth_category.png"), "");
    eng::Image screen;
    ASSERT_TRUE(screen.initWithFile(std::string(VEIL_BINARY_DIR) + "/test-shots/dressup_sixth_category.png"));
    EXPECT_LT(colourDistance(pixelAtPoint(picture, skirt), pixelAtPoint(screen, skirt)), 40);
    EXPECT_EQ(pictureOf(level->model()), "dress_2.png");

    // Later items change the bride, not the file, and bring no second camera.
    for (int item : {3, 4}) {
        world->audio().clearCalls();
        tapThumb(kDress, item);
        EXPECT_EQ(DressNo, item);
        EXPECT_EQ(world->count("particle.mp3"), 1);
    }
    EXPECT_EQ(pictureBytes(), written);

    // The star bursts leave the bride when they end.
    player->wait(6);
    std::function<int(const eng::Node*)> bursts = [&](const eng::Node* node) {
        int n = dynamic_cast<const eng::ParticleSystem*>(node) != nullptr;
        for (const eng::Node* child : node->getChildren())
            n += bursts(child);
        return n;
    };
    EXPECT_EQ(bursts(level->model()), 0);
}
