// Buttons, image menu items, progress timers and scroll-view clipping with real pictures, drawn on the
// headless screen.
#include "engine/action/ProgressActions.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"

#include "tests/engine/support/SceneOnScreen.h"

using namespace eng;
using veil_test::kBlack;
using veil_test::kBlue;
using veil_test::kGreen;
using veil_test::kRed;
using veil_test::kWhite;
using veil_test::NearPixel;
using veil_test::Pixel;

namespace {

// Draws solid-colour pictures through real widgets and reads single pixels back, so a colour tells
// which picture is on show and a point near an edge tells how far it reaches. A change of state
// reaches the pixels with the next drawn frame, which is why the tests step at least one frame
// between a change and a sample. Points have y running up, like node positions.
class PictureWidgetsTest : public veil_test::SceneOnScreen {
protected:
    // The base runs first because the pictures go into the folder it provides. Red, green and blue
    // stand for the normal, pressed and disabled states, and wide.png also differs in size, so a
    // replacement shows in the content size as well.
    void SetUp() override {
        SceneOnScreen::SetUp();
        veil_test::writeSolidPicture(dir, "normal.png", 20, 10, kRed);
        veil_test::writeSolidPicture(dir, "pressed.png", 20, 10, kGreen);
        veil_test::writeSolidPicture(dir, "disabled.png", 20, 10, kBlue);
        veil_test::writeSolidPicture(dir, "wide.png", 30, 16, kGreen);
        veil_test::writeSolidPicture(dir, "square.png", 40, 40, kRed);
    }
};

} // namespace

TEST_F(PictureWidgetsTest, ButtonShowsItsPicturesByState) {
    ui::Button* button = ui::Button::create("normal.png", "pressed.png", "disabled.png");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), Size(20, 10));
    button->setPosition(32, 32);
    scene->addChild(button);
    std::vector<Ref*> clicks;
    button->addClickEventListener([&](Ref* sender) { clicks.push_back(sender); });
    frames(1);
    EXPECT_THAT(at(32, 32), NearPixel(kRed, 0));
    press(32, 32);
    frames(1);
    EXPECT_THAT(at(32, 32), NearPixel(kGreen, 0));
    release(32, 32);
    frames(1);
    EXPECT_THAT(at(32, 32), NearPixel(kRed, 0));
    // The sender is checked along with the count: one press and release pair gives one call,
    // carrying the button itself.
    EXPECT_EQ(clicks, std::vector<Ref*>{button});
    button->setEnabled(false);
    frames(1);
    EXPECT_THAT(at(32, 32), NearPixel(kBlue, 0));
    // A full tap on the disabled button must leave the single click from above as it was.
    press(32, 32);
    release(32, 32);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(PictureWidgetsTest, ButtonZoomWhileHeld) {
    // At rest the 20 wide picture spans x 22 to 42, so the probe at 44 is black. Zoom 0.5 draws it
    // 1.5 times as large, 30 wide and spanning 17 to 47, which covers the probe. Zoom 0, or the
    // pressed action switched off, leaves it at 20.
    struct Case {
        bool enabled;
        float zoom;
        bool grownPixelLit; // a point just outside the picture's own box
    } cases[] = {{true, 0.5f, true}, {true, 0.f, false}, {false, 0.5f, false}};
    for (const Case& c : cases) {
        ui::Button* button = ui::Button::create("normal.png");
        button->setPosition(32, 32);
        button->setPressedActionEnabled(c.enabled);
        button->setZoomScale(c.zoom);
        scene->addChild(button);
        press(32, 32);
        frames(1);
        EXPECT_THAT(at(32 + 12, 32), NearPixel(c.grownPixelLit ? kRed : kBlack, 0)) << c.zoom << c.enabled;
        // The zoom must not go through the button's own scale, which stays 1 even while the drawn
        // picture is larger.
        EXPECT_FLOAT_EQ(button->getScale(), 1.f);
        release(32, 32);
        frames(1);
        EXPECT_THAT(at(32 + 12, 32), NearPixel(kBlack, 0));
        // The next case samples the same spot, so this button has to be gone by then.
        button->removeFromParent();
    }
}

TEST_F(PictureWidgetsTest, ButtonPicturesCanBeReplacedAndMissingOnesAreLogged) {
    ui::Button* button = ui::Button::create("normal.png");
    button->loadTextureNormal("wide.png");
    EXPECT_EQ(button->getContentSize(), Size(30, 16));
    button->loadTexturePressed("nowhere.png");
    EXPECT_TRUE(logged("nowhere.png"));
    // A failed load leaves no pressed picture at all, so callers of this getter have to expect
    // null.
    EXPECT_EQ(button->getRendererClicked(), nullptr);
}

TEST_F(PictureWidgetsTest, MenuItemImagePicturesFromFilesCanBeSwapped) {
    std::vector<std::string> log;
    MenuItemImage* item =
        MenuItemImage::create("normal.png", "pressed.png", [&](Ref*) { log.push_back("tap"); });
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(20, 10));
    item->setPosition(32, 32);
    Menu* menu = Menu::create(item);
    scene->addChild(menu);
    frames(1);
    EXPECT_THAT(at(32, 32), NearPixel(kRed, 0));
    press(32, 32);
    frames(1);
    EXPECT_THAT(at(32, 32), NearPixel(kGreen, 0));
    release(32, 32);
    EXPECT_EQ(log.size(), 1u);
    // A sound switch swaps both pictures.
    item->setNormalImage("disabled.png");
    item->setSelectedImage("disabled.png");
    frames(1);
    EXPECT_THAT(at(32, 32), NearPixel(kBlue, 0));
    // Swapping replaces the old pictures. If they were kept underneath, the item would have four
    // children by now.
    EXPECT_EQ(item->getChildrenCount(), 2u);
    // Three pictures and no callback (a null one): the disabled one shows once the item is off.
    MenuItemImage* plain = MenuItemImage::create("normal.png", "pressed.png", "disabled.png", nullptr);
    // This item never joins the scene: the visibility flags follow the enabled state at once,
    // without a frame.
    plain->setEnabled(false);
    EXPECT_TRUE(plain->getDisabledImage()->isVisible());
    EXPECT_FALSE(plain->getNormalImage()->isVisible());
}

TEST_F(PictureWidgetsTest, ProgressBarFillsFromTheLeft) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("square.png"));
    ASSERT_NE(bar, nullptr);
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint({0, 0});
    // With a rate of 1 in x and 0 in y only the width follows the percentage, and the midpoint at
    // x 0 pins the left edge. At 25 percent, 10 of the 40 points show, from x 10 to 20, so 12 is
    // lit and 22 is not.
    bar->setBarChangeRate({1, 0});
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition(10, 32); // covers (10..50, 12..52)
    scene->addChild(bar);
    bar->setPercentage(25);
    frames(1);
    EXPECT_THAT(at(12, 32), NearPixel(kRed, 0));
    // Close to the top edge at 52: the bar keeps its full height at any width.
    EXPECT_THAT(at(18, 50), NearPixel(kRed, 0));
    EXPECT_THAT(at(22, 32), NearPixel(kBlack, 0));
    // A progress-to action runs over the next frames.
    bar->runAction(ProgressTo::create(1.f, 75.f));
    frames(31);
    // Half way through the second the value is 25 + 50 / 2 = 50. The slack of two points allows
    // for the frame in which the action starts.
    EXPECT_NEAR(bar->getPercentage(), 50.f, 2.f);
    frames(40);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 75.f);
    // 75 percent of 40 is 30, which puts the edge at x 40, between these two probes.
    EXPECT_THAT(at(38, 32), NearPixel(kRed, 0));
    EXPECT_THAT(at(42, 32), NearPixel(kBlack, 0));
}

TEST_F(PictureWidgetsTest, AProgressTimerWithoutAPictureShowsNothing) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("nowhere.png"));
    // The timer is created even though its picture could not be loaded, and the later calls and
    // the drawing have to cope with that.
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(logged("nowhere.png"));
    bar->setPercentage(50);
    bar->setPosition(32, 32);
    scene->addChild(bar);
    frames(1);
    EXPECT_THAT(at(32, 32), NearPixel(kBlack, 0));
}

TEST_F(PictureWidgetsTest, RadialProgressSweepsClockwiseFromTwelve) {
    ProgressTimer* pie = ProgressTimer::create(Sprite::create("square.png"));
    pie->setPosition(32, 32); // anchored in the middle: (12..52, 12..52)
    pie->setPercentage(25);
    scene->addChild(pie);
    frames(1);
    // The probes lie 10 points from the centre along the diagonals, one to a quadrant. A quarter
    // fills the upper right alone; three quarters add the lower right and then the lower left,
    // leaving the upper left dark.
    EXPECT_THAT(at(42, 42), NearPixel(kRed, 0)); // upper right
    EXPECT_THAT(at(22, 42), NearPixel(kBlack, 0));
    EXPECT_THAT(at(42, 22), NearPixel(kBlack, 0));
    pie->setPercentage(75);
    frames(1);
    EXPECT_THAT(at(42, 22), NearPixel(kRed, 0));
    EXPECT_THAT(at(22, 22), NearPixel(kRed, 0));
    EXPECT_THAT(at(22, 42), NearPixel(kBlack, 0));
}

TEST_F(PictureWidgetsTest, ScrollViewClipsItsChildrenToTheFrameInWorldSpace) {
    auto* panel = Node::create();
    scene->addChild(panel);
    ui::ScrollView* list = ui::ScrollView::create();
    list->setContentSize({20, 20});
    list->setInnerContainerSize({20, 60});
    list->setPosition(10, 10);
    panel->addChild(list);
    Sprite* picture = Sprite::create("square.png");
    picture->setAnchorPoint({0, 0});
    picture->setPosition(0, 20);
    list->addChild(picture); // content at y -40: the picture covers (0..40, -20..20) of the frame
    frames(1);
    EXPECT_THAT(at(15, 15), NearPixel(kRed, 0));
    EXPECT_THAT(at(35, 15), NearPixel(kBlack, 0)); // beside the frame, still on the picture
    // The picture reaches down to y -10 here, so black comes from the clip at the frame's lower
    // edge, y 10.
    EXPECT_THAT(at(15, 5), NearPixel(kBlack, 0));
    panel->setScale(2.f); // frame now (20..60, 20..60)
    frames(1);
    EXPECT_THAT(at(55, 55), NearPixel(kRed, 0));
    EXPECT_THAT(at(15, 25), NearPixel(kBlack, 0));
    panel->setPosition(-10, -10); // moving parent: frame (10..50, 10..50)
    frames(1);
    EXPECT_THAT(at(12, 12), NearPixel(kRed, 0));
    // The picture now spans x 10 to 90 and still covers this point, which the frame of one step
    // earlier would have shown. A clip box kept from before the move would leave it red.
    EXPECT_THAT(at(55, 45), NearPixel(kBlack, 0));
}
