// The makeup level headless: its scene as the player meets it, the eleven handlers against one table,
// the per-visit rule for the item shown, the start-up and pop-up gates, the panel's slide, and the
// rewarded-video locks through the desktop activity.
#include "game/levels/mehndi_makeup/Makeup.h"

#include "engine/base/Log.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/MenuItemImage.h"
#include "game/levels/common/NumberedFile.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/PraiseClips.h"
#include "game/shell/ui/Helpers.h"
#include "tests/support/ChoiceLevelFixture.h"

#include <gtest/gtest.h>

namespace {

using veil_test::pictureOf;
using veil_test::worldCentre;

// The fixture for the makeup tests. The base supplies the running level, the scripted player and
// the recorded world; this adds a lookup of the face's layers and a way to bring a category onto
// the panel as a player would.
class MakeupLevel : public veil_test::ChoiceLevelFixture<Makeup> {
protected:
    eng::Sprite* layer(FaceLayer l) const { return level->faceLayers()[l]; }
    // The player drags the strip as needed.
    void openCategory(int category) {
        // An ASSERT in a helper returns from the helper alone, so a failed drag is recorded but
        // the calling test carries on with its next line.
        ASSERT_TRUE(
            veil_test::dragUntilShown(*player, level->buttonStrip(), level->categoryButton(category)));
        player->tap(worldCentre(level->categoryButton(category)));
        // The panel slides after the tap, and a tap during the slide is refused, so the helper
        // outlasts it before a thumbnail is touched.
        player->wait(0.9);
        ASSERT_EQ(level->currentCategory(), category);
    }
};

// Checks the level before any tap: places, drawing order, pictures and which category's thumbnails
// are open. Positions on the layer are design units times scaleX and scaleY.
TEST_F(MakeupLevel, TheSceneStandsWhereThePlayerExpectsIt) {
    start();
    EXPECT_EQ(pictureOf(level->background()), "makeup_bg.png");
    EXPECT_EQ(level->background()->getLocalZOrder(), 0);
    EXPECT_EQ(pictureOf(level->table()), "makeup_table.png");
    EXPECT_EQ(level->table()->getPosition(), eng::Vec2(384 * scaleX, 84 * scaleY));
    EXPECT_EQ(level->table()->getLocalZOrder(), 3);
    EXPECT_EQ(pictureOf(level->model()), "makeup_model.png");
    EXPECT_EQ(level->model()->getPosition(), eng::Vec2(356 * scaleX, 193 * scaleY));
    EXPECT_EQ(level->model()->getLocalZOrder(), 2);
    // Compared without scaleX or scaleY, unlike the table and the model above.
    EXPECT_EQ(level->face()->getPosition(), eng::Vec2(394, 604));

    eng::ui::ScrollView* strip = level->buttonStrip();
    EXPECT_EQ(strip->getDirection(), eng::ui::ScrollView::Direction::HORIZONTAL);
    EXPECT_EQ(strip->getContentSize(), eng::Size(768 * scaleX, 250 * scaleY));
    // The inner container is wider than the 768 units of view, which gives the strip its scroll.
    // The eleventh button is centred at 150 + 300 * 10 = 3150, so 3300 leaves half a pitch after
    // it.
    EXPECT_EQ(strip->getInnerContainerSize(), eng::Size(3300 * scaleX, 300 * scaleY));
    EXPECT_EQ(strip->getLocalZOrder(), 10);
    // Entry 0 is blank here and in the heights, so that both are indexed by the category number, 1
    // to 11.
    const char* buttons[] = {"",
                             "hair_btn.png",
                             "blusher_btn_1.png",
                             "lipstick_btn.png",
                             "lens_btn.png",
                             "lash_btn.png",
                             "shadow_btn.png",
                             "earing_btn.png",
                             "neckalce_btn.png",
                             "tikka_btn.png",
                             "nose_pin_btn.png",
                             "bindi_btn.png"};
    const float heights[] = {0, 170, 165, 160, 120, 170, 135, 155, 160, 130, 135, 125};
    for (int c = 1; c <= 11; ++c) {
        eng::ui::Button* b = level->categoryButton(c);
        EXPECT_EQ(b->getParent(), strip->getInnerContainer());
        EXPECT_EQ(b->getTag(), c);
        EXPECT_EQ(pictureOf(b->getRendererNormal()), buttons[c]);
        // Buttons stand 300 design units apart from 150 on: category 3 is at 150 + 300 * 2 = 750.
        // The heights follow no formula and are listed one by one.
        EXPECT_EQ(b->getPosition(), eng::Vec2((150 + 300 * float(c - 1)) * scaleX, heights[c] * scaleY));
    }

    // Every layer of the face in drawing order, in the basic look.
    const struct {
        FaceLayer layer;
        const char* picture;
        bool shown;
    } face[] = {
        {FaceLayer::Shadow, "shadow_1.png", false},
        {FaceLayer::WhiteEye, "makeup_white_eye.png", true},
        {FaceLayer::Lens, "lens_basic.png", true},
        {FaceLayer::WhiteEye2, "makeup_white_eye_1.png", true},
        {FaceLayer::Brow, "makeup_brow.png", true},
        {FaceLayer::Lash, "lash_1.png", false},
        {FaceLayer::Blusher, "blusher_1.png", false},
        {FaceLayer::Necklace, "necklace_1.png", false},
        {FaceLayer::Hair, "hair_basic.png", true},
        {FaceLayer::Earring, "earing_1.png", false},
        {FaceLayer::Lipstick, "lipstick_basic.png", true},
        {FaceLayer::Tikka, "tikka_1.png", false},
        {FaceLayer::NosePin, "nose_pin_1.png", false},
        {FaceLayer::Bindi, "bindi_1.png", false},
    };
    // Asserted rather than expected, because the loop below indexes the children up to 13.
    ASSERT_EQ(level->face()->getChildrenCount(), 14u);
    for (int i = 0; i < 14; ++i) {
        // The row's index is the child's index, so a layer added in the wrong order fails here
        // even when its picture and visibility are right.
        EXPECT_EQ(level->face()->getChildren()[std::size_t(i)], layer(face[i].layer)) << i;
        EXPECT_EQ(pictureOf(layer(face[i].layer)), face[i].picture);
        EXPECT_EQ(layer(face[i].layer)->isVisible(), face[i].shown) << face[i].picture;
    }
    // A negative y puts the necklace's position below the face's own origin.
    EXPECT_EQ(layer(FaceLayer::Necklace)->getPosition(), eng::Vec2(195, -159));
    EXPECT_EQ(layer(FaceLayer::Brow)->getPosition(), centreOf(level->face()));

    // The hair category is open at the start, and its list is the taller one, 3200 against 1770
    // for the others.
    EXPECT_FLOAT_EQ(level->itemPanel().list()->getInnerContainerSize().height, 3200);
    // Thumbnails of a closed category already exist with their pictures; they are kept at scale 0
    // until the category is opened.
    for (int n = 1; n <= 12; ++n) {
        EXPECT_FLOAT_EQ(thumb(1, n)->getScale(), 1);
        EXPECT_FLOAT_EQ(thumb(11, n)->getScale(), 0);
        EXPECT_EQ(pictureOf(thumb(11, n)->getRendererNormal()), numberedFile("bindi_thumb_%d.png", n));
    }
    // Rows go down the list 148 apart from 1700, so the twelfth stands at 1700 - 1628 = 72.
    EXPECT_EQ(thumb(7, 12)->getPositionY(), 1700 - 148 * 11);
    // The necklace's badges are smaller and the tikka's stand further left.
    EXPECT_FLOAT_EQ(level->videoLocks().badge(8, 5)->getScale(), 0.8f);
    EXPECT_EQ(level->videoLocks().badge(8, 5)->getPosition(), eng::Vec2(65, 45));
    EXPECT_EQ(level->videoLocks().badge(9, 12)->getPosition(), eng::Vec2(50, 45));
    // The hair badges stand at 47, two units higher than those of the other categories.
    EXPECT_EQ(level->videoLocks().badge(1, 5)->getPosition(), eng::Vec2(70, 47));
    EXPECT_EQ(level->videoLocks().badge(11, 5)->getPosition(), eng::Vec2(70, 45));
}

// The capture has to exist before start(), since the lines are logged while the level is being
// made.
TEST_F(MakeupLevel, BadgeCreationLogsEachItemRound) {
    eng::LogCapture capture;
    start();
    std::vector<std::string> rounds;
    for (const std::string& text : capture.texts())
        if (text.rfind("i is", 0) == 0) rounds.push_back(text);
    // Eight lines numbered 4 to 11, for the eight items 5 to 12 that carry a badge. There are 88
    // badges over the eleven categories, so a line per badge would fail.
    EXPECT_EQ(rounds, (std::vector<std::string>{"i is4", "i is5", "i is6", "i is7", "i is8", "i is9",
                                                "i is10", "i is11"}));
}

// Plain functions, not member pointers: GCC 12 miscompiles calls through a table of this class's member
// pointers under AddressSanitizer and UBSan together.
using Handler = void (*)(Makeup&, eng::Ref*);
// The lambda captures nothing, so it converts to the plain Handler pointer; the argument is the
// bare method name.
#define HANDLER(name) [](Makeup& level, eng::Ref* sender) { level.name(sender); }

// One row per handler, written from the level's rules rather than its tables.
struct HandlerRow {
    Handler handler;
    int category;
    FaceLayer layer;
    const char* secondPicture;
    // The game-wide choice the handler writes. It is held by address so that the test reads its
    // value after each call.
    int* global;
    // Whether the layer is visible in the basic look, and so must still be after a refused tap.
    bool shownBefore;
    // How far above the layer's centre the sparkle stands, in the layer's own units.
    float sparkleLift;
    // Whether tapping a locked item still plays the button sound.
    bool lockedClick;
};

// The rows must stay in category order without gaps: the test expects the used count to equal the
// category number after each row, and Next to appear at row 11.
const HandlerRow kHandlerRows[] = {
    {HANDLER(HairChange), 1, FaceLayer::Hair, "hair_2.png", &HairNo, true, 250, true},
    {HANDLER(BlusherChange), 2, FaceLayer::Blusher, "blusher_2.png", &BlusherNo, false, 0, false},
    {HANDLER(LipsChange), 3, FaceLayer::Lipstick, "lipstick_2.png", &LipsNo, true, 0, false},
    {HANDLER(LensChange), 4, FaceLayer::Lens, "lens_2.png", &LensNo, true, 0, false},
    {HANDLER(LashChange), 5, FaceLayer::Lash, "lash_2.png", &LashNo, false, 0, false},
    {HANDLER(ShadowChange), 6, FaceLayer::Shadow, "shadow_2.png", &ShadowNo, false, 0, false},
    {HANDLER(EaringChange), 7, FaceLayer::Earring, "earing_2.png", &EaringNo, false, 0, false},
    {HANDLER(NeclessChange), 8, FaceLayer::Necklace, "necklace_2.png", &NeclessNo, false, 0, false},
    {HANDLER(TikkaChange), 9, FaceLayer::Tikka, "tikka_2.png", &TikkaNo, false, 0, false},
    {HANDLER(NosePinChange), 10, FaceLayer::NosePin, "nose_pin_2.png", &NosePinNo, false, 0, false},
    {HANDLER(BindiChange), 11, FaceLayer::Bindi, "bindi_2.png", &BindiNo, false, 0, false},
};

// Each category's thumbnails (item 2's picture), list height and video badges, by category number.
struct PanelRow {
    const char* secondThumb;
    float listHeight;
    eng::Vec2 badgeAt;
    float badgeScale;
};

// Row 0 is empty so that the category number is the index.
const PanelRow kPanelRows[12] = {
    {},
    {"hair_thumb_2.png", 3200, {70, 47}, 1},
    {"blusher_thumb_2.png", 1770, {70, 45}, 1},
    {"lipstick_thumb_2.png", 1770, {70, 45}, 1},
    {"lens_thumb_2.png", 1770, {70, 45}, 1},
    {"lash_thumb_2.png", 1770, {70, 45}, 1},
    {"shadow_thumb_2.png", 1770, {70, 45}, 1},
    {"earing_thumb_2.png", 1770, {70, 45}, 1},
    {"necklace_thumb_2.png", 1770, {65, 45}, 0.8f},
    {"tikka_thumb_2.png", 1770, {50, 45}, 1},
    {"nose_pin_thumb_2.png", 1770, {70, 45}, 1},
    {"bindi_thumb_2.png", 1770, {70, 45}, 1},
};

// Takes each handler through the same steps on one running level: wrong category, open pop-up,
// locked item, free item. The refusals come first, while the global is still 0, so a handler that
// wrote its choice too early is caught.
TEST_F(MakeupLevel, EachHandlerGuardsLocksAndAppliesItsOwnLayer) {
    start();
    for (const HandlerRow& row : kHandlerRows) {
        SCOPED_TRACE(row.secondPicture);
        eng::Sprite* face = layer(row.layer);
        // Another category current: nothing.
        if (row.category != 1) {
            world->audio().clearCalls();
            // Called directly, because the thumbnails of a closed category have scale 0 and cannot
            // be tapped. Hair skips this step, being the category open at the start.
            row.handler(*level, thumb(row.category, 2));
            EXPECT_EQ(*row.global, 0);
            EXPECT_TRUE(world->effectsPlayed().empty());
            level->ItemChange(level->categoryButton(row.category));
            player->wait(0.9);
        }
        // The category's own thumbnails, list height and badges.
        const PanelRow& panel = kPanelRows[row.category];
        EXPECT_EQ(pictureOf(thumb(row.category, 2)->getRendererNormal()), panel.secondThumb);
        EXPECT_FLOAT_EQ(level->itemPanel().list()->getInnerContainerSize().height, panel.listHeight);
        for (int n = 5; n <= 12; ++n) {
            EXPECT_EQ(level->videoLocks().badge(row.category, n)->getPosition(), panel.badgeAt) << n;
            EXPECT_FLOAT_EQ(level->videoLocks().badge(row.category, n)->getScale(), panel.badgeScale) << n;
        }
        // A pop-up list open over the level: nothing.
        auto* popup = eng::Node::create();
        // A bare node on Setting with order 101 and tag 1001 is enough to count as an open pop-up.
        // It must be removed again, or the locked and free steps below would be refused as well.
        Setting->addChild(popup, 101, 1001);
        world->audio().clearCalls();
        row.handler(*level, thumb(row.category, 2));
        EXPECT_EQ(*row.global, 0);
        EXPECT_TRUE(world->effectsPlayed().empty());
        popup->removeFromParent();

        // A locked item: the request, the click for hair alone, nothing on the face.
        world->activity().clearCalls();
        row.handler(*level, thumb(row.category, 6));
        // Keys number the lockable items through the categories, eight to each: 8 * (category - 1)
        // + (item - 4). Item 6 of category 3 gives 16 + 2 = 18.
        EXPECT_EQ(requestVideoItemIndex, 8 * (row.category - 1) + 2);
        EXPECT_EQ(level->requestedKey(), 8 * (row.category - 1) + 2);
        EXPECT_EQ(world->calls("loadAdcolony_Reward"), 1);
        // The sounds were last cleared before the pop-up step, which played nothing, so what is
        // listed here comes from the locked tap.
        EXPECT_EQ(world->effectsPlayed(),
                  row.lockedClick ? std::vector<std::string>{"button.mp3"} : std::vector<std::string>{});
        EXPECT_EQ(*row.global, 0);
        EXPECT_EQ(face->isVisible(), row.shownBefore);

        // A free item.
        world->audio().clearCalls();
        row.handler(*level, thumb(row.category, 2));
        EXPECT_EQ(*row.global, 2);
        EXPECT_TRUE(face->isVisible());
        EXPECT_EQ(pictureOf(face), row.secondPicture);
        // The eleventh category also reveals Next, with the panel's own sparkle sound.
        const bool last = row.category == 11;
        const auto played = world->effectsPlayed();
        // Asserted because the sounds are read by index below.
        ASSERT_EQ(played.size(), last ? 4u : 3u);
        if (last) {
            EXPECT_EQ(played[3], "particle.mp3");
        }
        EXPECT_EQ(Setting->nextButton()->isVisible(), last);
        EXPECT_EQ(played[0], "button.mp3");
        EXPECT_EQ(played[1], "particle.mp3");
        // The praise clip may be any one of the list, so membership is checked and not a name.
        EXPECT_NE(std::find(kPraiseClips.begin(), kPraiseClips.end(), played[2]), kPraiseClips.end());
        eng::ParticleSystem* burst = nullptr;
        // Picks the last particle system among the layer's children. No frame has run since the
        // handler was called, so the burst cannot have finished yet.
        for (eng::Node* child : face->getChildren())
            burst =
                dynamic_cast<eng::ParticleSystem*>(child) ? static_cast<eng::ParticleSystem*>(child) : burst;
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->getPosition(), centreOf(face) + eng::Vec2(0, row.sparkleLift));
        EXPECT_FLOAT_EQ(burst->getGlobalZOrder(), 1);
        EXPECT_TRUE(level->isUsed(row.category));
        EXPECT_EQ(level->usedCount(), row.category);
    }
}

// The globals outlive a visit to the level. Choices left in them must not dress the face, and must
// not make the first tap on the same item look like a repeat.
TEST_F(MakeupLevel, AnEarlierVisitsChoicesNeitherShowNorBlock) {
    prepare = [] {
        HairNo = LipsNo = LensNo = LashNo = ShadowNo = EaringNo = NeclessNo = TikkaNo = NosePinNo = BindiNo =
            5;
        // The blusher's old choice is the very item tapped below; with any other number the test
        // would not show that a stale match is ignored.
        BlusherNo = 2;
    };
    start();
    EXPECT_EQ(pictureOf(layer(FaceLayer::Hair)), "hair_basic.png");
    EXPECT_EQ(pictureOf(layer(FaceLayer::Lipstick)), "lipstick_basic.png");
    EXPECT_FALSE(layer(FaceLayer::Blusher)->isVisible());
    EXPECT_FALSE(layer(FaceLayer::Necklace)->isVisible());

    openCategory(2);
    // Drops the click of the category button, so the counts below belong to the thumbnails.
    world->audio().clearCalls();
    tapThumb(2, 2);
    EXPECT_TRUE(layer(FaceLayer::Blusher)->isVisible());
    EXPECT_EQ(pictureOf(layer(FaceLayer::Blusher)), "blusher_2.png");
    EXPECT_EQ(BlusherNo, 2);
    EXPECT_EQ(level->usedCount(), 1);
    EXPECT_EQ(world->count("button.mp3"), 1);
    // Now item 2 was chosen in this visit, so the tap is a repeat: the click count stays at 1.
    tapThumb(2, 2);
    EXPECT_EQ(world->count("button.mp3"), 1);
    tapThumb(2, 3);
    EXPECT_EQ(pictureOf(layer(FaceLayer::Blusher)), "blusher_3.png");
    EXPECT_EQ(BlusherNo, 3);
    // The count is of categories used, not of taps, so a second item of the same category leaves
    // it at 1.
    EXPECT_EQ(level->usedCount(), 1);
}

// Starts with no waiting time, looks at 0.2 s while touch is still off, and again after a further
// 0.2 s, past the third of a second.
TEST_F(MakeupLevel, TheFirstThirdOfASecondTakesNoTap) {
    start(0.0f);
    player->wait(0.2);
    EXPECT_FALSE(level->isTouchEnabled());
    EXPECT_FALSE(level->buttonStrip()->isTouchEnabled());
    EXPECT_FALSE(level->itemPanel().list()->isTouchEnabled());
    for (int c = 1; c <= 11; ++c) {
        EXPECT_FALSE(level->categoryButton(c)->isTouchEnabled()) << c;
        for (int n = 1; n <= 12; ++n)
            ASSERT_FALSE(thumb(c, n)->isTouchEnabled()) << c << "/" << n;
    }
    // Disabled flags alone would not prove the gate, so real taps are sent to a thumbnail and a
    // category button.
    player->tap(worldCentre(thumb(1, 2)));
    player->tap(worldCentre(level->categoryButton(2)));
    EXPECT_EQ(HairNo, 0);
    EXPECT_EQ(level->currentCategory(), 1);
    EXPECT_TRUE(world->effectsPlayed().empty());
    player->wait(0.2);
    EXPECT_TRUE(level->isTouchEnabled());
    EXPECT_TRUE(thumb(11, 12)->isTouchEnabled());
    player->tap(worldCentre(thumb(1, 2)));
    EXPECT_EQ(HairNo, 2);
}

TEST_F(MakeupLevel, TheSlideShowsOneCategoryFromTheTopOfItsList) {
    start();
    // Hair is already the current category, so its button does nothing and makes no sound.
    player->tap(worldCentre(level->categoryButton(1)));
    EXPECT_TRUE(world->effectsPlayed().empty());
    // The list scrolled down first, so that its top is something to come back to.
    ASSERT_TRUE(veil_test::dragUntilShown(*player, level->itemPanel().list(), thumb(1, 11)));

    player->tap(worldCentre(level->categoryButton(3)));
    EXPECT_EQ(world->effectsPlayed(), std::vector<std::string>{"button.mp3"});
    RingIndex = 20;
    player->frames(1);
    // Confirms that the level takes touches in the middle of the slide. The tap on category 2 is
    // then refused because of the slide, not because touch was off.
    ASSERT_TRUE(level->isTouchEnabled());
    player->tap(worldCentre(level->categoryButton(2)));
    // The refused tap neither changed the category nor added a click to the one from category 3.
    EXPECT_EQ(level->currentCategory(), 3);
    EXPECT_EQ(world->count("button.mp3"), 1);
    player->wait(0.9);

    for (int c = 1; c <= 11; ++c)
        for (int n = 1; n <= 12; ++n)
            EXPECT_FLOAT_EQ(thumb(c, n)->getScale(), c == 3 ? 1.0f : 0.0f);
    const eng::ui::ScrollView* list = level->itemPanel().list();
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 1770);
    // The list is at its top when the tops of view and inner container meet: the container's y
    // plus 1770 equals the view's height.
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, list->getContentSize().height - 1770);
    EXPECT_EQ(level->itemPanel().panel()->getPosition(), eng::Vec2(682 * scaleX, 569 * scaleY));
    EXPECT_TRUE(level->isTouchEnabled());
}

// The keys are set before the level is made. Key 3 is item 7 of category 1, and key 57 = 8 * 7 + 1
// is item 5 of category 8.
TEST_F(MakeupLevel, KeysTrueAtEntryHideExactlyTheirBadges) {
    prepare = [this] {
        unlock(3);
        unlock(57);
    };
    start();
    // Goes through all 88 badges, so a key that hid a neighbour's badge as well would show.
    for (int c = 1; c <= 11; ++c)
        for (int n = 5; n <= 12; ++n)
            EXPECT_EQ(level->videoLocks().badge(c, n)->isVisible(),
                      !((c == 1 && n == 7) || (c == 8 && n == 5)))
                << c << "/" << n;
    // Unlocked at entry: applied on the first tap.
    tapThumb(1, 7);
    EXPECT_EQ(HairNo, 7);
    EXPECT_EQ(world->calls("loadAdcolony_Reward"), 0);
}

TEST_F(MakeupLevel, AnUnlockInAHiddenCategoryStaysHidden) {
    start();
    // Key 19 = 8 * 2 + 3 is item 7 of category 3, which is closed while hair is open. One frame is
    // enough for the level to notice it.
    unlock(19);
    player->frames(1);
    EXPECT_FALSE(level->videoLocks().badge(3, 7)->isVisible());
    openCategory(3);
    // Opening the category must not bring the hidden badge back.
    EXPECT_FALSE(level->videoLocks().badge(3, 7)->isVisible());
    tapThumb(3, 7);
    EXPECT_EQ(LipsNo, 7);
}

TEST_F(MakeupLevel, TwoLockedTapsThenOneVideoUnlockTheSecond) {
    start();
    ASSERT_TRUE(veil_test::dragUntilShown(*player, level->itemPanel().list(), thumb(1, 5), true));
    player->tap(worldCentre(thumb(1, 5)));
    player->tap(worldCentre(thumb(1, 6)));
    // The first tap asked for key 1 and the second for key 2. One request is remembered, so the
    // later tap replaces the earlier one although both reached the activity.
    EXPECT_EQ(requestVideoItemIndex, 2);
    EXPECT_EQ(world->calls("loadAdcolony_Reward"), 2);
    player->wait(1.2);
    EXPECT_FALSE(world->settings().getBoolForKey("V4VC_PlayVideo1"));
    EXPECT_TRUE(world->settings().getBoolForKey("V4VC_PlayVideo2"));
    EXPECT_TRUE(level->videoLocks().badge(1, 5)->isVisible());
    EXPECT_FALSE(level->videoLocks().badge(1, 6)->isVisible());
    // The video unlocks the item but does not put it on; that takes another tap.
    EXPECT_EQ(HairNo, 0);
}

TEST_F(MakeupLevel, WithoutTheVideoMethodALockedTapChangesNothing) {
    DesktopActivity::Options activity;
    // The activity is set up without the method that the locked tap calls.
    activity.missing = {"loadAdcolony_Reward"};
    start(0.5f, activity);
    tapThumb(1, 8);
    // The key, 8 * 0 + 4, is recorded even though no video can follow.
    EXPECT_EQ(requestVideoItemIndex, 4);
    // Longer than the 1.2 s in which the test above sees its unlock, so a late reward would be
    // noticed.
    player->wait(1.5);
    EXPECT_FALSE(world->settings().getBoolForKey("V4VC_PlayVideo4"));
    EXPECT_TRUE(level->videoLocks().badge(1, 8)->isVisible());
    EXPECT_EQ(HairNo, 0);
    EXPECT_EQ(pictureOf(layer(FaceLayer::Hair)), "hair_basic.png");
    // And the level goes on.
    tapThumb(1, 3);
    EXPECT_EQ(HairNo, 3);
}

} // namespace
