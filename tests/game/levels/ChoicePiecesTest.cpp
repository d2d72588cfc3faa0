// The pieces the two choice levels share (item panel, video locks, face layers, the thumbnail routine),
// on a small level of six categories with the dress-up values: a dress that changes two pictures that
// are not face layers, items shown from the globals, and a hook before ViewDone.
#include "game/levels/common/ChoiceLevel.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/MenuItemImage.h"
#include "game/levels/common/NumberedFile.h"
#include "game/levels/mehndi_makeup/MakeupTables.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/PraiseClips.h"
#include "game/shell/ui/Helpers.h"
#include "tests/support/ChoiceLevelFixture.h"

#include <gtest/gtest.h>

namespace {

using veil_test::pictureOf;

// Item n stands at 2700 - 200 * (n - 1), less the nth number of the list; place 0 is unused. Item
// 4 is at 2700 - 600 - 85 = 2015.
constexpr ThumbColumn kDressColumn = {2700, 200, {0, 0, 20, 50, 85, 120, 150, 180, 210, 240, 270, 300, 330}};
// No extra lowering: item 6 is at 1700 - 5 * 148 = 960.
constexpr ThumbColumn kEven = {1700, 148, {}};

// The place in this table is the category number less one, and the tabs' tags use the same
// numbers. An entry names its globals by address, so choosing an item writes straight into them
// and they outlive the level. Hair is the one entry whose locked items click when tapped. The
// dress has no face layer, so its pictures have to come from itemPictures.
constexpr ChoiceCategory kSix[] = {
    {"dress_thumb_%d.png",
     kDressColumn,
     2800,
     VideoCategory::Dress,
     {75, 47},
     1,
     false,
     FaceLayer::NotOnFace,
     &DressNo,
     0},
    {"hair_thumb_%d.png",
     makeup::kHairColumn,
     3200,
     VideoCategory::Hair,
     {70, 47},
     1,
     true,
     FaceLayer::Hair,
     &HairNo,
     250},
    {"necklace_thumb_%d.png",
     kEven,
     1770,
     VideoCategory::Necklace,
     {65, 45},
     1,
     false,
     FaceLayer::Necklace,
     &NeclessNo,
     0},
    {"earing_thumb_%d.png",
     kEven,
     1770,
     VideoCategory::Earrings,
     {70, 45},
     1,
     false,
     FaceLayer::Earring,
     &EaringNo,
     0},
    {"tikka_thumb_%d.png",
     kEven,
     1770,
     VideoCategory::Tikka,
     {50, 45},
     1,
     false,
     FaceLayer::Tikka,
     &TikkaNo,
     0},
    {"nose_pin_thumb_%d.png",
     kEven,
     1770,
     VideoCategory::NosePin,
     {70, 45},
     1,
     false,
     FaceLayer::NosePin,
     &NosePinNo,
     0},
};

// A small level that makes the shared pieces visible to the tests: it forwards to the base and
// notes what was called and when. The base runs the panel, the locks and the face layers; this
// class supplies the sprites, the dress's two pictures and the hook. A tapped tab goes to
// ItemChange, a tapped thumbnail to onThumbnail and from there to chooseItem.
class SixCategories : public ChoiceLevel {
public:
    SixCategories() : ChoiceLevel(LevelConfig{441, false, {}, false, true}, ChoiceSetup{kSix, true, false}) {}

    void addSprites() override {
        for (int n = 1; n <= 6; ++n) {
            auto* tab = eng::ui::Button::create(numberedFile("BT_dress_%d.png", n));
            tab->setScale(minscale);
            // The tag is the category number, so tab n opens entry n - 1 of the table.
            tab->setTag(n);
            tab->setPosition(onLayer(77, 820 - 140 * float(n - 1)));
            tab->addClickEventListener([this](eng::Ref* sender) { ItemChange(sender); });
            addChild(tab, 10);
            tabs[n] = tab;
            addTabWidget(tab);
        }
        model = CreatSprite(this, "model_dressup.png", onLayer(384, 498), minscale, 2);
        face = CreatSprite(model, "makeup_model_Face.png", {310, 788}, 0.25f, 0);
        // Puts the face layers on the face sprite, filled from the globals as they stand now; a
        // test that wants other items has to set them before the level starts.
        face_.addTo(face, true);
        const eng::Size size = model->getContentSize();
        dupatta = CreatSprite(model, "dupatta_1.png", {size.width / 2, size.height / 2}, 1, 0);
        // Stays hidden until a dress is chosen, as there is no second picture to match the opening
        // one.
        dupatta->setVisible(false);
        addItemPanel();
    }

    void onThumbnail(int category, eng::Ref* thumbnail) override {
        // Noted before chooseItem, so a choice that is refused later still leaves its trace here.
        handled.push_back(category);
        chooseItem(category, thumbnail);
    }
    ItemPictures itemPictures(int category) const override {
        // A dress changes the model itself and the dupatta lying on it. The other categories keep
        // the base's answer.
        if (category == 1) return {model, "dress_%d.png", dupatta, "dupatta_%d.png"};
        return ChoiceLevel::itemPictures(category);
    }
    void beforeViewDone() override {
        ++hooks;
        // Read inside the hook, because the button's state after the tap could not tell which of
        // the two came first.
        nextShownInHook = Setting->nextButton()->isVisible();
    }

    // Indexed by category number from 1, so place 0 stays null.
    eng::ui::Button* tabs[7] = {};
    eng::Sprite* model = nullptr;
    eng::Sprite* face = nullptr;
    eng::Sprite* dupatta = nullptr;
    std::vector<int> handled;
    int hooks = 0;
    // Starts true so that the false expected later can only come from a hook that ran.
    bool nextShownInHook = true;
};

class ChoicePieces : public veil_test::ChoiceLevelFixture<SixCategories> {
protected:
    const ItemPanel& panel() const { return level->itemPanel(); }
    void changeTo(int category) {
        world->tapOn(level->tabs[category]);
        // Outlasts the slide, which the timeline test finds finished after 0.95 seconds; a
        // thumbnail tapped sooner could meet a panel still moving or touch still off.
        player->wait(1.0);
    }
};

TEST_F(ChoicePieces, ThumbnailsStandInTheirColumnsWithOnlyTheFirstCategoryShown) {
    start();
    // The place before any slide. Changing tabs brings the panel back to x 682, not 674, so this
    // holds only for a fresh level.
    EXPECT_EQ(panel().panel()->getPosition(), eng::Vec2(674 * scaleX, 569 * scaleY));
    EXPECT_FLOAT_EQ(panel().panel()->getScale(), minscale);
    EXPECT_EQ(panel().panel()->getLocalZOrder(), 12);
    const eng::Size grid = panel().panel()->getContentSize();
    EXPECT_EQ(panel().list()->getPosition(), eng::Vec2(0, 50));
    // Fifty points stay free above and below the list.
    EXPECT_EQ(panel().list()->getContentSize(), eng::Size(grid.width, grid.height - 100));
    EXPECT_FLOAT_EQ(panel().list()->getInnerContainerSize().height, 2800);

    // Hair stacks by the truncated heights of its own pictures, measured here apart from the level.
    float hairY[13] = {};
    // The top hair item. The lower ones are found from picture heights cut to whole points, so
    // replacing a hair picture moves everything beneath it.
    hairY[1] = 3080;
    for (int n = 2; n <= 12; ++n)
        hairY[n] =
            hairY[n - 1] -
            float(
                int(eng::Sprite::create(numberedFile("hair_thumb_%d.png", n - 1))->getContentSize().height));
    // Extra lowering for single items, taken off the final position and not carried on: item 7 is
    // 30 lower than the stack says, not 15 + 30.
    const float hairLowered[13] = {0, 0, 0, 0, 0, 0, 15, 30, 45, 50, 25, 30, 45};
    const struct {
        int category, item;
        float y;
    } rows[] = {
        {1, 1, 2700},
        {1, 2, 2480},
        {1, 4, 2015},
        {1, 7, 1320},
        {1, 12, 170},
        {3, 1, 1700},
        {4, 6, 960},
        {6, 12, 72},
        {2, 1, hairY[1]},
        {2, 5, hairY[5]},
        {2, 6, hairY[6] - hairLowered[6]},
        {2, 9, hairY[9] - hairLowered[9]},
        {2, 12, hairY[12] - hairLowered[12]},
    };
    for (const auto& r : rows) {
        eng::ui::Button* t = thumb(r.category, r.item);
        EXPECT_EQ(t->getPosition(), eng::Vec2(grid.width / 2 + 15, r.y)) << r.category << "/" << r.item;
        EXPECT_EQ(t->getTag(), r.item);
        EXPECT_EQ(pictureOf(t->getRendererNormal()), numberedFile(kSix[r.category - 1].thumbPattern, r.item));
    }
    // Other categories are scaled to 0 rather than hidden, so scale, not visibility, tells which
    // list is open; at that scale a button cannot be hit either.
    for (int c = 1; c <= 6; ++c)
        for (int n = 1; n <= 12; ++n)
            EXPECT_FLOAT_EQ(thumb(c, n)->getScale(), c == 1 ? 1.0f : 0.0f) << c << "/" << n;
}

TEST_F(ChoicePieces, FaceLayersShowTheGlobalsInDrawingOrder) {
    // Runs before the level is made. The numbers all differ, so a layer wired to the wrong global
    // would show a wrong picture.
    prepare = [] {
        ShadowNo = 1, LensNo = 2, LashNo = 3, BlusherNo = 4, NeclessNo = 5, HairNo = 6;
        EaringNo = 7, LipsNo = 8, TikkaNo = 9, NosePinNo = 10, BindiNo = 11;
    };
    start();
    const struct {
        FaceLayer layer;
        const char* picture;
    } expected[] = {
        {FaceLayer::Shadow, "shadow_1.png"},     {FaceLayer::WhiteEye, "makeup_white_eye.png"},
        {FaceLayer::Lens, "lens_2.png"},         {FaceLayer::WhiteEye2, "makeup_white_eye_1.png"},
        {FaceLayer::Brow, "makeup_brow.png"},    {FaceLayer::Lash, "lash_3.png"},
        {FaceLayer::Blusher, "blusher_4.png"},   {FaceLayer::Necklace, "necklace_5.png"},
        {FaceLayer::Hair, "hair_6.png"},         {FaceLayer::Earring, "earing_7.png"},
        {FaceLayer::Lipstick, "lipstick_8.png"}, {FaceLayer::Tikka, "tikka_9.png"},
        {FaceLayer::NosePin, "nose_pin_10.png"}, {FaceLayer::Bindi, "bindi_11.png"},
    };
    // Eleven layers follow a global; the two white-eye pictures and the brow are fixed and make it
    // fourteen.
    ASSERT_EQ(level->face->getChildrenCount(), 14u);
    for (int i = 0; i < 14; ++i) {
        eng::Sprite* layer = level->faceLayers()[expected[i].layer];
        // The order of the children is the drawing order, so hair over necklace and earrings over
        // hair depend on these places.
        EXPECT_EQ(level->face->getChildren()[std::size_t(i)], layer) << i;
        EXPECT_EQ(pictureOf(layer), expected[i].picture) << i;
        EXPECT_TRUE(layer->isVisible()) << i;
    }
    // The items the face shows are the items this visit starts from.
    EXPECT_EQ(level->shownItem(2), 6);
    EXPECT_EQ(level->shownItem(6), 10);
}

TEST_F(ChoicePieces, BadgesSitOnItemsFiveToTwelveAndKeysTrueAtCreationHideTheirs) {
    // In order these are the keys of necklace 5, dress 5, hair 12 and nose pin 5.
    prepare = [this] {
        for (int key : {57, 89, 8, 73})
            unlock(key);
    };
    start();
    const VideoLocks& locks = level->videoLocks();
    for (int c = 1; c <= 6; ++c)
        for (int n = 1; n <= 12; ++n) {
            eng::ui::Button* t = thumb(c, n);
            // The button's own picture is its only other child.
            ASSERT_EQ(t->getChildrenCount(), n >= 5 ? 2u : 1u) << c << "/" << n;
            // The first four items are free and carry no badge, so there is none to look up.
            if (n < 5) continue;
            eng::Sprite* badge = locks.badge(c, n);
            EXPECT_EQ(badge->getParent(), t);
            EXPECT_EQ(pictureOf(badge), "BT_video.png");
            EXPECT_EQ(badge->getLocalZOrder(), 10);
            EXPECT_EQ(badge->getPosition(), eng::Vec2(kSix[c - 1].badgeAt.x, kSix[c - 1].badgeAt.y));
            EXPECT_FLOAT_EQ(badge->getScale(), 1);
            const bool unlocked =
                (c == 3 && n == 5) || (c == 1 && n == 5) || (c == 2 && n == 12) || (c == 6 && n == 5);
            EXPECT_EQ(badge->isVisible(), !unlocked) << c << "/" << n;
        }
}

TEST_F(ChoicePieces, KeyNumbersFollowTheCategoryNotItsPlaceInTheTable) {
    start();
    // A category owns eight keys in a row for its items 5 to 12. The dress starts at 89, so item 7
    // has 89 + 2 = 91, while hair, second in the table, starts at 1. Going by table place would
    // unlock items of another category. Key 0 stands for an item that needs none.
    const struct {
        int category, item, key;
    } rows[] = {{1, 7, 91}, {1, 12, 96}, {1, 5, 89}, {3, 8, 60}, {4, 12, 56}, {2, 12, 8},
                {6, 5, 73}, {5, 5, 65},  {2, 4, 0},  {1, 1, 0},  {6, 4, 0}};
    for (const auto& r : rows)
        EXPECT_EQ(level->videoLocks().keyNumber(r.category, r.item), r.key) << r.category << "/" << r.item;
    for (int c = 1; c <= 6; ++c)
        for (int n = 1; n <= 4; ++n)
            EXPECT_FALSE(level->videoLocks().isLocked(c, n));
}

TEST_F(ChoicePieces, EveryKeyTrueAtCreationStillKeepsTouchOffUntilTheEntry) {
    // Opens all 48 locked items before the level exists.
    prepare = [this] {
        for (int c = 0; c < 6; ++c)
            for (int n = 5; n <= 12; ++n)
                unlock(videoKeyNumber(kSix[c].keys, n));
    };
    start(0.2f);
    // A key that turns true later hides its badge and turns touch on. Keys already true at
    // creation must not pass for that, or touch would come on before the entry has finished.
    EXPECT_FALSE(level->isTouchEnabled());
    EXPECT_FALSE(thumb(1, 1)->isTouchEnabled());
    for (int c = 1; c <= 6; ++c)
        for (int n = 5; n <= 12; ++n)
            EXPECT_FALSE(level->videoLocks().badge(c, n)->isVisible());
    player->wait(0.2);
    EXPECT_TRUE(level->isTouchEnabled());
}

TEST_F(ChoicePieces, ALockedDressAsksForAVideoAndTheUnlockedOneChangesTwoPictures) {
    start();
    tapThumb(1, 7);
    // The tap leaves its key here and in the level, and asks for a video. The model, the count and
    // the global stay as they were, and the tap is silent.
    EXPECT_EQ(requestVideoItemIndex, 91);
    EXPECT_EQ(level->requestedKey(), 91);
    EXPECT_EQ(world->calls("loadAdcolony_Reward"), 1);
    EXPECT_TRUE(world->effectsPlayed().empty());
    EXPECT_EQ(pictureOf(level->model), "model_dressup.png");
    EXPECT_EQ(level->usedCount(), 0);
    EXPECT_EQ(DressNo, 0);

    // The desktop video plays for a second; its callback's key hides the badge on the next frame.
    player->wait(1.0);
    EXPECT_TRUE(world->settings().getBoolForKey("V4VC_PlayVideo91"));
    // The stored key is noticed when the level updates, so one more frame is needed before the
    // badge goes.
    player->frames(1);
    EXPECT_FALSE(level->videoLocks().badge(1, 7)->isVisible());
    EXPECT_TRUE(level->isTouchEnabled());

    // Drops the sounds so far, so the three counted below belong to the second tap alone.
    world->audio().clearCalls();
    tapThumb(1, 7);
    EXPECT_EQ(pictureOf(level->model), "dress_7.png");
    EXPECT_TRUE(level->dupatta->isVisible());
    EXPECT_EQ(pictureOf(level->dupatta), "dupatta_7.png");
    EXPECT_EQ(DressNo, 7);
    const auto played = world->effectsPlayed();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0], "button.mp3");
    EXPECT_EQ(played[1], "particle.mp3");
    // Which clip is spoken is left open; any one from the list will do.
    EXPECT_NE(std::find(kPraiseClips.begin(), kPraiseClips.end(), played[2]), kPraiseClips.end());
    eng::ParticleSystem* burst = nullptr;
    // A burst is a child of the picture that changed, here the model, as the dress has no face
    // layer.
    for (eng::Node* child : level->model->getChildren())
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(child)) burst = p;
    ASSERT_NE(burst, nullptr);
    const eng::Size size = level->model->getContentSize();
    EXPECT_EQ(burst->getPosition(), eng::Vec2(size.width / 2, size.height / 2));
    EXPECT_FLOAT_EQ(burst->getGlobalZOrder(), 1);
    EXPECT_EQ(level->usedCount(), 1);
}

TEST_F(ChoicePieces, ALockedTapClicksOnlyWhereTheTableSays) {
    start();
    changeTo(5);
    // The tab's own click is in the record by now and would spoil the check for silence.
    world->audio().clearCalls();
    tapThumb(5, 6);
    EXPECT_TRUE(world->effectsPlayed().empty());
    // Tikka keys start at 65, so item 6 asks for 66.
    EXPECT_EQ(requestVideoItemIndex, 66);
    changeTo(2);
    world->audio().clearCalls();
    tapThumb(2, 5);
    EXPECT_EQ(world->effectsPlayed(), std::vector<std::string>{"button.mp3"});
    EXPECT_EQ(requestVideoItemIndex, 1);
    EXPECT_EQ(world->calls("loadAdcolony_Reward"), 2);
}

TEST_F(ChoicePieces, AnUnlockInAHiddenCategoryHidesItsBadgeAndTurnsTouchOn) {
    start();
    // Touch is switched off by hand first; otherwise finding it on afterwards would prove nothing
    // about the unlock.
    level->TouchStatus(false);
    // The key of earring 5, whose category is not open at this point.
    unlock(49);
    player->frames(1);
    EXPECT_FALSE(level->videoLocks().badge(4, 5)->isVisible());
    EXPECT_TRUE(level->isTouchEnabled());
    changeTo(4);
    // Opening the category scales its thumbnails up again, and that must not bring the hidden
    // badge back. Its neighbour, still locked, keeps its own.
    EXPECT_FALSE(level->videoLocks().badge(4, 5)->isVisible());
    EXPECT_TRUE(level->videoLocks().badge(4, 6)->isVisible());
}

TEST_F(ChoicePieces, TheSlideGuardsAndTimeline) {
    start();
    // The current tab is silent.
    world->tapOn(level->tabs[1]);
    EXPECT_TRUE(world->effectsPlayed().empty());
    // Tapping the open tab starts no slide either.
    EXPECT_EQ(panel().panel()->getNumberOfRunningActions(), 0u);

    world->tapOn(level->tabs[2]);
    // The click came with the lift, a frame ago.
    const float t0 = world->now() - 1.0f / 60;
    EXPECT_EQ(world->effectsPlayed(), std::vector<std::string>{"button.mp3"});
    EXPECT_EQ(level->currentCategory(), 2);
    // The slide switches off the level and the tabs along with it.
    EXPECT_FALSE(level->isTouchEnabled());
    EXPECT_FALSE(level->tabs[3]->isTouchEnabled());
    // A closed pop-up turns touch on mid-slide; a second tab is still ignored while the panel moves.
    RingIndex = 20;
    player->frames(1);
    // Has to hold before the next tap: with touch still off, the tab would be ignored for that
    // reason and the guard on the moving panel would go untested.
    ASSERT_TRUE(level->isTouchEnabled());
    world->tapOn(level->tabs[3]);
    EXPECT_EQ(level->currentCategory(), 2);
    EXPECT_EQ(world->count("button.mp3"), 1);

    world->until(t0 + 0.25f);
    EXPECT_FLOAT_EQ(thumb(1, 1)->getScale(), 1);
    // Midway, out at the right, the list switches.
    while (thumb(1, 1)->getScale() > 0 && world->now() < t0 + 0.5f)
        player->frames(1);
    // The turning point lies 200 to the right of the resting x of 682. The loop above gives up at
    // half a second, so a list that never switches fails here instead of hanging.
    EXPECT_NEAR(panel().panel()->getPositionX(), 882 * scaleX, 0.01);
    EXPECT_FLOAT_EQ(thumb(1, 1)->getScale(), 0);
    EXPECT_FLOAT_EQ(thumb(2, 1)->getScale(), 1);
    EXPECT_FLOAT_EQ(panel().list()->getInnerContainerSize().height, 3200);
    world->until(t0 + 0.95f);
    EXPECT_EQ(panel().panel()->getPosition(), eng::Vec2(682 * scaleX, 569 * scaleY));
    EXPECT_TRUE(level->isTouchEnabled());

    // A change shows the new category's list from its top.
    panel().list()->jumpToBottom();
    changeTo(5);
    for (int c = 1; c <= 6; ++c)
        for (int n = 1; n <= 12; ++n)
            EXPECT_FLOAT_EQ(thumb(c, n)->getScale(), c == 5 ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(panel().list()->getInnerContainerSize().height, 1770);
    // The top of the list is the frame's height less the content's, the lowest value the container
    // can take.
    EXPECT_FLOAT_EQ(panel().list()->getInnerContainerPosition().y,
                    panel().list()->getContentSize().height - 1770);
}

TEST_F(ChoicePieces, APopUpListSilencesTabsAndThumbnails) {
    start();
    auto* list = eng::Node::create();
    // An empty node is enough: what counts is that Setting holds a child with this tag, not what
    // the child shows.
    Setting->addChild(list, 101, 1001);
    world->tapOn(level->tabs[2]);
    tapThumb(1, 2);
    EXPECT_EQ(level->currentCategory(), 1);
    EXPECT_EQ(DressNo, 0);
    EXPECT_TRUE(world->effectsPlayed().empty());
    list->removeFromParent();
    tapThumb(1, 2);
    EXPECT_EQ(DressNo, 2);
}

TEST_F(ChoicePieces, ThumbnailsOfAnotherCategoryAnswerNothing) {
    start();
    // Scale 0 thumbnails are out of reach; their handler also refuses a category that is not current.
    player->tap(veil_test::worldCentre(thumb(3, 1)));
    EXPECT_TRUE(level->handled.empty());
    // Calls the handler directly, past the scale that keeps a finger away. Category 1 is open, so
    // the choice is refused without a sound and without touching the global.
    level->onThumbnail(2, thumb(2, 1));
    EXPECT_EQ(HairNo, 0);
    EXPECT_TRUE(world->effectsPlayed().empty());
}

TEST_F(ChoicePieces, TheItemShownIsIgnoredAndDoesNotCount) {
    // The level takes hair 3 from the global as the item already shown, so tapping it is a repeat
    // although nothing was tapped before.
    prepare = [] { HairNo = 3; };
    start();
    changeTo(2);
    world->audio().clearCalls();
    tapThumb(2, 3);
    EXPECT_TRUE(world->effectsPlayed().empty());
    EXPECT_EQ(level->usedCount(), 0);
    tapThumb(2, 2);
    EXPECT_EQ(pictureOf(level->faceLayers()[FaceLayer::Hair]), "hair_2.png");
    EXPECT_EQ(level->usedCount(), 1);
    tapThumb(2, 2);
    EXPECT_EQ(level->usedCount(), 1);
    // Of the three taps only the one that changed the picture made a sound.
    EXPECT_EQ(world->count("button.mp3"), 1);
}

TEST_F(ChoicePieces, TheLastCategoryRunsTheHookThenViewDoneOnceAndTouchStaysOn) {
    start();
    for (int c = 1; c <= 6; ++c) {
        if (c > 1) changeTo(c);
        tapThumb(c, 2);
        tapThumb(c, 3);
        // The count is of categories used, not of items: the second tap in the same category does
        // not raise it.
        EXPECT_EQ(level->usedCount(), c);
        // The hook fires when the sixth category gets its first item, and the second tap there
        // does not repeat it.
        EXPECT_EQ(level->hooks, c == 6 ? 1 : 0);
        EXPECT_EQ(Setting->nextButton()->isVisible(), c == 6);
    }
    EXPECT_FALSE(level->nextShownInHook);
    EXPECT_TRUE(level->isTouchEnabled());
    // The player may go on choosing after the level is done, yet the hook must not run again.
    tapThumb(6, 4);
    EXPECT_EQ(NosePinNo, 4);
    EXPECT_EQ(level->hooks, 1);
}

TEST_F(ChoicePieces, StarBurstsLeaveTheirLayerWhenTheyEnd) {
    start();
    changeTo(3);
    // These four need no video, and each differs from the one before, so each tap really sets off
    // a burst.
    for (int n = 1; n <= 4; ++n)
        tapThumb(3, n);
    eng::Sprite* necklace = level->faceLayers()[FaceLayer::Necklace];
    EXPECT_GT(necklace->getChildrenCount(), 0u);
    player->wait(3.0);
    // Bursts remove themselves at their end; otherwise a long visit would pile them up on the
    // layer.
    EXPECT_EQ(necklace->getChildrenCount(), 0u);
}

TEST_F(ChoicePieces, ATouchEndLogsItsWorldPosition) {
    start();
    // Opened after the start, so the lines searched are those of the tap.
    eng::LogCapture capture;
    player->tap({384 * scaleX, 300 * scaleY});
    bool found = false;
    for (const eng::LogLine& line : capture.lines())
        found |= line.text == "Move: X= 384.000000  and  Y=300.000000";
    EXPECT_TRUE(found);
}

// Kind 2 speaks the praise only where the level asks for it.
class PraisingStars : public LevelTemplate {
public:
    // The last value of the config is the praise switch; the others are the same as in
    // SixCategories.
    explicit PraisingStars(bool praise) : LevelTemplate(LevelConfig{441, false, {}, false, praise}) {}
    void addSprites() override {}
};

TEST_F(ChoicePieces, StarPraiseIsALevelSwitch) {
    start();
    for (bool praise : {false, true}) {
        // Its dispatcher needs no creation.
        auto* toy = new PraisingStars(praise);
        // Nothing else takes ownership of the object, so it is left to the autorelease pool.
        toy->autorelease();
        for (int kind : {1, 2, 5}) {
            world->audio().clearCalls();
            // The burst goes onto the running level, while the toy supplies just the switch.
            toy->DelayParticle(kind, level, {1, 1});
            // Two sounds are the burst and the praise. Kind 1 speaks in any level, kind 2 only
            // with the switch on, and kind 5 not at all.
            const int expected = kind == 1 || (kind == 2 && praise) ? 2 : 1;
            EXPECT_EQ(int(world->effectsPlayed().size()), expected) << praise << " " << kind;
        }
    }
}

} // namespace
