// Pictures the game sets side by side must not overlap at the spacing it places them with, and a few
// must fit a place the game gives them. A manifest edit that breaks a neighbour shows up here.
#include "tests/assets/AssetFiles.h"

#include <gtest/gtest.h>

using namespace assets;
using namespace veil_test;

TEST(LayoutFit, NeighboursStayApartAtTheirSpacing) {
    struct Row {
        std::vector<const char*> names;
        char axis;      // 'x': side by side, 'y': one above the other
        double spacing; // between centres, design units
        double scale;   // as drawn
    } rows[] = {
        {{"BT_Menu.png", "BT_home.png", "BT_Sound.png", "BT_Mute.png", "BT_Level_MoreApps.png"}, 'x', 110, 1},
        {{"BT_Level_MoreApps.png"}, 'y', 85, 1},                                  // drops below the menu
        {{"BT_Sound.png", "BT_Level_MoreApps.png", "BT_Share.png"}, 'y', 130, 1}, // title screen column
        {{"BT_home.png", "BT_Share.png", "BT_Rate.png", "BT_Level_MoreApps.png"}, 'x', 120, 1}, // last screen
        {{"Se_BT_1.png", "Se_BT_9.png"}, 'y', 670, 1},
        {{"hair_btn.png", "blusher_btn_1.png", "lipstick_btn.png", "neckalce_btn.png", "bindi_btn.png"},
         'x',
         300,
         1},
        {{"blusher_thumb_1.png", "earing_thumb_1.png", "necklace_thumb_1.png", "tikka_thumb_1.png",
          "nose_pin_thumb_1.png", "bindi_thumb_1.png", "lipstick_thumb_1.png"},
         'y',
         148,
         1},
        {{"dress_thumb_1.png"}, 'y', 200, 1},
        {{"BT_dress_1.png", "BT_dress_6.png"}, 'y', 140, 1},
        {{"BT_ma_1.png", "BT_ma_6.png"}, 'x', 150, 1},
        {{"do_BT_1.png", "do_BT_4.png"}, 'x', 180, 1},
        {{"ma3_thumb_1.png"}, 'x', 360, 1},
        {{"ma3_thumb_1.png"}, 'y', 370, 1},
        {{"BT_facebook.png", "BT_twitter.png", "BT_youtube.png"}, 'x', 120, 1},
        {{"eye_orange.png"}, 'x', 82, 0.5}, // the two slices on the face spa tray
        {{"game_box1.png"}, 'y', 128, 1},
    };
    for (const Row& row : rows)
        for (const char* name : row.names) {
            const Entry* e = sourceManifest().find(name);
            ASSERT_NE(e, nullptr) << name;
            double extent = (row.axis == 'x' ? e->width : e->height) * row.scale;
            EXPECT_LT(extent, row.spacing) << name << " overlaps its neighbour";
        }
}

TEST(LayoutFit, PicturesFitTheirPlaces) {
    auto size = [](const char* name) {
        const Entry* e = sourceManifest().find(name);
        return e ? std::pair{e->width, e->height} : std::pair{0, 0};
    };
    // the item panel slides to x 882 and must leave the screen: half its width below 882 - 768
    EXPECT_LE(size("grid.png").first / 2, 882 - 768);
    // and rests at x 682 after a change, on the screen
    EXPECT_LE(size("grid.png").first / 2, 768 - 682);
    // the more-games list's close stands at (735, 993) of its screen-sized panel, on the screen
    EXPECT_LE(size("web_close.png").first / 2, 768 - 735);
    EXPECT_LE(size("web_close.png").second / 2, 1024 - 993);
    // and stays below the camera button at y 970 when centred at y 569
    EXPECT_LE(569 + size("grid.png").second / 2, 970 - size("BT_camera.png").second / 2);
    // twelve hair thumbnails stack by their own heights inside a 3200-high list starting at 3080
    EXPECT_LT(12 * size("hair_thumb_1.png").second, 3080);
    // the photo frame is the screen, its picture child sits at (384, 512) of it
    EXPECT_EQ(size("whiteFrame.png"), (std::pair{768, 1024}));
    // the henna hands cover the checkpoint area (x 92..682, y 300..980) from their centre (389, 622)
    auto hands = size("ma3_hand.png");
    EXPECT_LE(389 - hands.first / 2, 92);
    EXPECT_GE(389 + hands.first / 2, 682);
    EXPECT_LE(622 - hands.second / 2, 300);
    EXPECT_GE(622 + hands.second / 2, 980);
    // the face spa's acne spots are placed so that model (x, y) lands at layer (x + 20, y + 2)
    auto model = size("spa_model.png");
    EXPECT_EQ(396 - model.first / 2, 20);
    EXPECT_EQ(504 - model.second / 2, 2);
    // the dress-up face goes at (310, 788) of the body: the body is 620 wide and reaches above it
    EXPECT_EQ(size("model_dressup.png").first / 2, 310);
    EXPECT_GT(size("model_dressup.png").second, 788 + size("makeup_model_Face.png").second / 8);
    // the fire sits at (105, 138) of its pit, the top middle
    EXPECT_EQ(size("ma_kund_1.png").first / 2, 105);
    EXPECT_GE(size("ma_kund_1.png").second, 138);
    // the loading bar's fill is 3 units narrower than its frame
    EXPECT_EQ(size("loading_bar_back.png").first - size("loadnig_line_inside.png").first, 3);
}
