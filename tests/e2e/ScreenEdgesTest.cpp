// Every screen and the pop-ups over them at both sizes, as a player sees them: no shown picture of ours
// (a generated placeholder whose size we chose) is cut by the screen's edge. Full-screen backgrounds,
// hit boxes the game never shows, pictures parked wholly off the screen and the contents of a scroll
// view (which the view cuts on purpose) are not looked at; nor the scenery below, drawn to run off the
// edge.
#include "engine/scene/Sprite.h"
#include "engine/scene/TouchHit.h"
#include "engine/ui/MenuItemImage.h"
#include "game/levels/ceremony/Dressup.h"
#include "game/levels/mehndi_makeup/Makeup.h"
#include "game/popups/MyAds.h"
#include "game/popups/RingAlert.h"
#include "game/popups/RingAlert_MoreGame.h"
#include "game/screens/MainScreen.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/panel/SettingPanel.h"
#include "tests/support/FrontWorld.h"
#include "tests/support/LocalWebService.h"
#include "tests/support/ScreenSize.h"
#include "tests/support/WebPopUpService.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>

using veil_test::FrontWorld;
using veil_test::LocalWebService;
using veil_test::ScreenSize;

namespace {

// The figures, furniture and stage pieces, and the overlays that share their canvas: their edges lie
// beyond the screen's on purpose (a figure cut by the frame, a table or a curtain reaching the edge).
const std::set<std::string> kScenery = {"spa_model.png",
                                        "eye_dust.png",
                                        "face_dirt.png",
                                        "face_tan.png",
                                        "hair.png",
                                        "mask_0.png",
                                        "nose_dirt.png",
                                        "spa_table.png",
                                        "hs_model.png",
                                        "hs_rough_hair.png",
                                        "hs_hair_dirtr.png",
                                        "hs_cut_hair_1.png",
                                        "hs_cut_hair_2.png",
                                        "hs_cut_hair_3.png",
                                        "model.png",
                                        "mn_hand_cut.png",
                                        "pa_foot.png",
                                        "pa1_dirt.png",
                                        "pa1_hair.png",
                                        "pa1_small_dirt.png",
                                        "pa_leg_cut.png",
                                        "ma1_bowl_back.png",
                                        "ma1_bowl_front.png",
                                        "ma1_bowl_leaf.png",
                                        "ma3_hand_ex.png",
                                        "makeup_model.png",
                                        "makeup_table.png",
                                        "ma_curtain_back.png",
                                        "ma_flower_back_1.png",
                                        "ma_piller_back_1.png",
                                        "ma_pot_back_1.png"};

// name -> class, from the plain list the generator writes next to the files.
const std::map<std::string, std::string>& pictureClasses() {
    static const std::map<std::string, std::string> classes = [] {
        std::map<std::string, std::string> out;
        std::ifstream in(std::string(VEIL_BINARY_DIR) + "/assets/manifest.txt");
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string name, cls;
            std::getline(fields, name, '\t');
            std::getline(fields, cls, '\t');
            out[name] = cls;
        }
        return out;
    }();
    return classes;
}

bool insideScrollView(const eng::Node* node) {
    for (const eng::Node* up = node->getParent(); up; up = up->getParent())
        if (dynamic_cast<const eng::ClippingArea*>(up)) return true;
    return false;
}

bool isOurs(const std::string& picture) {
    const auto found = pictureClasses().find(picture);
    return found != pictureClasses().end() && (found->second == "picture" || found->second == "overlay") &&
           !kScenery.count(picture);
}

// One line per shown picture of ours that the screen's edge cuts: its name and world box.
void collectCuts(const eng::Node* node, eng::Size screen, std::string& cuts) {
    if (!node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0 || node->getOpacity() == 0)
        return;
    const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
    if (sprite && !insideScrollView(node) && isOurs(sprite->getTextureFileName())) {
        const eng::Size size = node->getContentSize();
        const eng::Rect box = node->getNodeToWorldTransform().apply(eng::Rect(0, 0, size.width, size.height));
        const float slack = 0.5f;
        const bool onScreen = box.getMaxX() > 0 && box.getMaxY() > 0 && box.getMinX() < screen.width &&
                              box.getMinY() < screen.height;
        if (onScreen && (box.getMinX() < -slack || box.getMinY() < -slack ||
                         box.getMaxX() > screen.width + slack || box.getMaxY() > screen.height + slack)) {
            std::ostringstream line;
            line << sprite->getTextureFileName() << " x " << box.getMinX() << ".." << box.getMaxX() << " y "
                 << box.getMinY() << ".." << box.getMaxY() << "\n";
            cuts += line.str();
        }
    }
    for (const eng::Node* child : node->getChildren())
        collectCuts(child, screen, cuts);
}

std::string cutsOnScreen() {
    std::string cuts;
    eng::Director* director = eng::Director::getInstance();
    collectCuts(director->getRunningScene(), director->getVisibleSize(), cuts);
    return cuts;
}

class ScreenEdges : public testing::TestWithParam<ScreenSize> {};

} // namespace

TEST_P(ScreenEdges, NoPictureOfOursIsCutOnAnyScreen) {
    const ScreenSize size = GetParam();
    const Screen screens[] = {
        Screen::FaceSpa,  Screen::HairSpa,    Screen::HandSpa,    Screen::LegSpa,      Screen::Mahendi1,
        Screen::Mahendi2, Screen::Mahendi3,   Screen::Makeup,     Screen::Dressup,     Screen::Mandap,
        Screen::Doli,     Screen::LastScreen, Screen::MainScreen, Screen::LevelSelect, Screen::LoadingScreen};
    for (Screen screen : screens) {
        FrontWorld world(size.width, size.height, veil_test::offline());
        world.start(ScreenManager::buildScene(screen));
        world.advance(3);
        SCOPED_TRACE(world.topClass());
        EXPECT_EQ(cutsOnScreen(), "");
    }
}

// The dialogs: the title screen's exit and social dialogs, a level's control panel opened and its exit
// dialog, and the house banner.
TEST_P(ScreenEdges, NoPictureOfOursIsCutOnTheDialogs) {
    const ScreenSize size = GetParam();
    {
        FrontWorld world(size.width, size.height, veil_test::offline());
        world.start(MainScreen::scene());
        world.advance(3.5f);
        world.backKey();
        world.advance(0.5f);
        ASSERT_NE(world.topLayer()->getChildByTag(1005), nullptr);
        EXPECT_EQ(cutsOnScreen(), "") << "the title's exit dialog";
    }
    {
        FrontWorld world(size.width, size.height, veil_test::offline());
        world.start(MainScreen::scene());
        world.advance(3.5f);
        world.top<MainScreen>()->onSocial(nullptr);
        world.advance(1.4f);
        ASSERT_NE(world.topLayer()->getChildByTag(1005), nullptr);
        EXPECT_EQ(cutsOnScreen(), "") << "the social dialog";
    }
    {
        FrontWorld world(size.width, size.height, veil_test::offline());
        world.start(eng::Scene::create());
        ScreenManager::onFaceSpa();
        world.advance(1.6f);
        ASSERT_NE(Setting, nullptr);
        world.tapOn(Setting->menuButton());
        world.advance(1);
        EXPECT_EQ(cutsOnScreen(), "") << "the control panel's row";
        world.backKey();
        world.advance(0.5f);
        ASSERT_NE(Setting->getChildByTag(1005), nullptr);
        EXPECT_EQ(cutsOnScreen(), "") << "a level's exit dialog";
    }
    FrontWorld world(size.width, size.height, veil_test::offline());
    deviceOrientation = 2;
    bannerAdLocation = 2;
    auto* root = eng::Scene::create();
    root->addChild(MyAds::create());
    world.start(root);
    world.advance(0.2f);
    EXPECT_EQ(cutsOnScreen(), "") << "the house banner";
}

// A choice level's item panel: the thumbnails' column lies inside the panel's picture (so their corners
// and item numbers show), and after a category change, which leaves the panel 8 units further right
// than where it was made, the panel is still on the screen.
template <class Level> void expectItemPanelFits(ScreenSize size, eng::ui::Button* (Level::*tab)(int) const) {
    FrontWorld world(size.width, size.height, veil_test::offline());
    world.start(Level::scene());
    world.advance(1);
    auto* level = world.top<Level>();
    ASSERT_NE(level, nullptr);
    const ItemPanel& panel = level->itemPanel();
    const float width = panel.panel()->getContentSize().width;
    for (int category = 1; category <= panel.categoryCount(); ++category)
        for (int item = 1; item <= 12; ++item) {
            const eng::ui::Button* thumb = panel.thumbnail(category, item);
            const float half = thumb->getContentSize().width / 2;
            // the list sits at x 0 of the panel, as wide as it
            EXPECT_GE(thumb->getPositionX() - half, 0) << category << " " << item;
            EXPECT_LE(thumb->getPositionX() + half, width) << category << " " << item;
        }
    level->ItemChange((level->*tab)(2));
    world.advance(1);
    ASSERT_NEAR(panel.panel()->getPositionX(), 682 * scaleX, 0.01f);
    EXPECT_EQ(cutsOnScreen(), "");
}

TEST_P(ScreenEdges, TheItemPanelHoldsItsThumbnailsAndFitsAfterACategoryChange) {
    {
        SCOPED_TRACE("makeup");
        expectItemPanelFits<Makeup>(GetParam(), &Makeup::categoryButton);
    }
    SCOPED_TRACE("dress-up");
    expectItemPanelFits<Dressup>(GetParam(), &Dressup::tab);
}

// The poster and the more-games list over the title screen.
TEST_P(ScreenEdges, NoPictureOfOursIsCutOnTheWebPopUps) {
    const ScreenSize size = GetParam();
    FrontWorld world(size.width, size.height);
    veil_test::HeadlessScreen gl(size.width, size.height); // the kept poster is drawn into a file
    LocalWebService web;
    veil_test::serveWebPopUps(web);
    world.settings().setIntegerForKey("getPosterTurnIndex", 1);
    world.start(MainScreen::scene());
    auto* screen = world.top<MainScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(LocalWebService::frameUntil([] { return isWebPosterLoaded == 1; }));
    // the menu's items have slid in by then
    world.until(std::max(world.now(), 3.2f));
    EXPECT_EQ(cutsOnScreen(), "") << "the poster";

    // the poster covers the more-games button: close it first
    auto* poster = dynamic_cast<RingAlert*>(screen->getChildByTag(102));
    ASSERT_NE(poster, nullptr);
    world.tapOn(poster->closeButton());
    world.advance(1.2f);
    ASSERT_TRUE(LocalWebService::frameUntil([] { return isLoadedAllImageFromServer == 1; }));
    world.tapOn(screen->moreGamesItem());
    ASSERT_NE(dynamic_cast<RingAlert_MoreGame*>(screen->getChildByTag(1005)), nullptr);
    world.advance(1);
    EXPECT_EQ(cutsOnScreen(), "") << "the list";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenEdges, testing::Values(ScreenSize{768, 1024}, ScreenSize{1080, 1920}),
                         veil_test::sizeCaseName);
