// Which touches menus and buttons take, headless through the real dispatcher.
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Sends touches at a menu, a button and a scrolled list and records in one log who reacted. The
// widgets stand at z 1 over a listener on a node at z 0, which adds "below" when nothing in front
// has swallowed the touch. An empty log therefore means that some widget took the touch but did
// not click.
class WidgetTouchTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        // HitRules calls SetUp again on the same object, so entries of the case before have to go.
        log.clear();
        director()->setVisibleSize({800, 600});
        scene = runScene();
        below = Node::create();
        scene->addChild(below, 0);
        auto* watcher = EventListenerTouchAllAtOnce::create();
        watcher->onTouchesBegan = [this](const std::vector<Touch*>&, Event*) { log.push_back("below"); };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(watcher, below);

        // Menu item A: 40 x 40 around (100, 100); item H: hidden, lying exactly over A.
        itemA = item("A", {100, 100});
        itemH = item("H", {100, 100});
        itemH->setVisible(false);
        // H comes after A and so lies in front of it. That makes the hidden item a real obstacle:
        // if hit testing did not skip it, A could not be tapped.
        menu = Menu::create(itemA, itemH, nullptr);
        scene->addChild(menu, 1);

        // Button B: 40 x 40 around (300, 100).
        buttonB = button("B", {300, 100});
        scene->addChild(buttonB, 1);

        // A vertical list showing (500..600, 50..150); button C straddles its lower edge: its box is
        // (530..570, 30..70) but only the part above 50 shows.
        list = ui::ScrollView::create();
        list->setContentSize({100, 100});
        list->setInnerContainerSize({100, 300});
        list->setPosition(500, 50);
        scene->addChild(list, 1);
        // The list shows its top first, with the container at 100 - 300 = -200. C's centre at 200
        // is then at 0 in the frame and at y 50 in the world, right on the lower edge.
        buttonC = button("C", {50, 200}); // container at y -200: 0 in the frame
        list->addChild(buttonC);
    }

    MenuItem* item(const std::string& name, Vec2 at) {
        // The name is captured by copy because the callback outlives this call; a reference to the
        // argument would dangle by the time of the tap.
        auto* i = MenuItem::create([this, name](Ref*) { log.push_back(name); });
        i->setContentSize({40, 40});
        i->setPosition(at);
        return i;
    }

    ui::Button* button(const std::string& name, Vec2 at) {
        auto* b = ui::Button::create(); // no picture: the hit box is set by hand
        b->setContentSize({40, 40});
        b->setPosition(at);
        b->addClickEventListener([this, name](Ref*) { log.push_back(name); });
        return b;
    }

    // Engine coordinates in; the input router takes the view's (y down).
    void press(Vec2 p) { input().touchBegan(1, p.x, 600 - p.y); }
    // The 600 is the visible height set in SetUp, and the touch id has to match the one in press
    // for the calls to form one gesture.
    void move(Vec2 p) { input().touchMoved(1, p.x, 600 - p.y); }
    void release(Vec2 p) { input().touchEnded(1, p.x, 600 - p.y); }

    Scene* scene = nullptr;
    Node* below = nullptr;
    Menu* menu = nullptr;
    MenuItem *itemA = nullptr, *itemH = nullptr;
    ui::Button *buttonB = nullptr, *buttonC = nullptr;
    ui::ScrollView* list = nullptr;
    std::vector<std::string> log;
};

// One gesture on a freshly built scene: an optional change, a press at one point and a release at
// another.
struct HitCase {
    const char* what;
    // May be null for the untouched scene. It reaches the widgets through a plain fixture
    // reference, which is why the fixture's members are public.
    std::function<void(WidgetTouchTest&)> change;
    Vec2 down, up;
    std::vector<std::string> expected; // callbacks, and "below" when the touch reached the level
};

} // namespace

TEST_F(WidgetTouchTest, HitRules) {
    using T = WidgetTouchTest;
    // Two outcomes are easily confused. A touch released outside its widget logs nothing, since
    // the widget took the press. A widget that is hidden, disabled or scaled to 0 does not take
    // the press at all, so it falls through and logs "below".
    const HitCase cases[] = {
        {"menu item tapped", nullptr, {100, 100}, {105, 95}, {"A"}},
        {"menu item released outside", nullptr, {100, 100}, {200, 100}, {}},
        {"menu item hidden", [](T& t) { t.itemA->setVisible(false); }, {100, 100}, {100, 100}, {"below"}},
        {"menu item disabled", [](T& t) { t.itemA->setEnabled(false); }, {100, 100}, {100, 100}, {"below"}},
        {"hidden item shown again", [](T& t) { t.itemH->setVisible(true); }, {100, 100}, {100, 100}, {"H"}},
        {"menu item at scale 0", [](T& t) { t.itemA->setScale(0); }, {100, 100}, {100, 100}, {"below"}},
        {"menu at scale 0", [](T& t) { t.menu->setScale(0); }, {100, 100}, {100, 100}, {"below"}},
        {"menu hidden", [](T& t) { t.menu->setVisible(false); }, {100, 100}, {100, 100}, {"below"}},
        {"menu disabled", [](T& t) { t.menu->setEnabled(false); }, {100, 100}, {100, 100}, {"below"}},
        {"beside the menu item", nullptr, {130, 100}, {130, 100}, {"below"}},
        {"button tapped", nullptr, {300, 100}, {310, 110}, {"B"}},
        {"button released outside", nullptr, {300, 100}, {300, 200}, {}},
        {"button hidden", [](T& t) { t.buttonB->setVisible(false); }, {300, 100}, {300, 100}, {"below"}},
        {"button's parent hidden",
         [](T& t) { t.scene->setVisible(false); },
         {300, 100},
         {300, 100},
         {"below"}},
        {"button at scale 0", [](T& t) { t.buttonB->setScale(0); }, {300, 100}, {300, 100}, {"below"}},
        {"button at scale 0 in x only",
         [](T& t) { t.buttonB->setScaleX(0); },
         {300, 100},
         {300, 100},
         {"below"}},
        {"button touch off",
         [](T& t) { t.buttonB->setTouchEnabled(false); },
         {300, 100},
         {300, 100},
         {"below"}},
        {"button disabled", [](T& t) { t.buttonB->setEnabled(false); }, {300, 100}, {300, 100}, {"below"}},
        {"button in the list, shown part", nullptr, {550, 60}, {550, 60}, {"C"}},
        {"button in the list, clipped part", nullptr, {550, 40}, {550, 40}, {"below"}},
        {"button in the list released in its clipped part", nullptr, {550, 60}, {550, 40}, {}},
        {"list's parent at scale 0", [](T& t) { t.list->setScale(0); }, {550, 60}, {550, 60}, {"below"}},
        {"list hidden", [](T& t) { t.list->setVisible(false); }, {550, 60}, {550, 60}, {"below"}},
    };
    for (const HitCase& c : cases) {
        // Changes such as a hidden menu must not leak into the next case, so the scene is rebuilt.
        // The first call comes on top of the test runner's own SetUp, and the runner's TearDown
        // follows the last one here, so both have to bear being repeated.
        SetUp();
        if (c.change) c.change(*this);
        press(c.down);
        release(c.up);
        EXPECT_EQ(log, c.expected) << c.what;
        TearDown();
    }
}

TEST_F(WidgetTouchTest, TheItemShowsSelectedOnlyWhileTheFingerIsOnIt) {
    press({100, 100});
    EXPECT_TRUE(itemA->isSelected());
    // The item spans x 80 to 120, so 200 is off it and 110 is back on. Leaving does not end the
    // gesture: the item still owns the finger and clicks when it lifts inside.
    move({200, 100});
    EXPECT_FALSE(itemA->isSelected());
    move({110, 100});
    EXPECT_TRUE(itemA->isSelected());
    release({110, 100});
    EXPECT_FALSE(itemA->isSelected());
    EXPECT_EQ(log, std::vector<std::string>{"A"});
}

TEST_F(WidgetTouchTest, CallbackMayRemoveTheMenu) {
    // This replaces the callback that logs the plain name, so a single entry is expected. The menu
    // goes away while its own release is still being handled.
    itemA->setCallback([this](Ref* sender) {
        log.push_back(sender == itemA ? "A itself" : "someone else");
        menu->removeFromParent();
    });
    press({100, 100});
    release({100, 100});
    // A frame after the removal brings out anything that still reaches for the menu later on.
    step();
    EXPECT_EQ(log, std::vector<std::string>{"A itself"});
}

TEST_F(WidgetTouchTest, ADragFromAListButtonScrollsAndCancelsItsClick) {
    // At -150 the centre of C is at 200 - 150 = 50 in the frame, y 100 in the world, and its box
    // of 80 to 120 fits inside the 50 to 150 shown.
    list->setInnerContainerPosition({0, -150}); // C now shows whole at (550, 100)
    press({550, 100});
    EXPECT_TRUE(buttonC->isHighlighted());
    move({550, 105}); // within the threshold: still a tap
    EXPECT_TRUE(buttonC->isHighlighted());
    EXPECT_FALSE(list->isDragging());
    // Past the threshold the list takes the finger over from the button, which loses its highlight
    // and with it the click.
    move({550, 130});
    EXPECT_TRUE(list->isDragging());
    EXPECT_FALSE(buttonC->isHighlighted());
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -150.f + 30.f); // follows the finger from the start
    release({550, 130});
    EXPECT_EQ(log, std::vector<std::string>{});
    // The flick carried the list on: C has left the frame and cannot be hit where it now is.
    step(60, 1.f / 60.f);
    // Above -50 the centre of C is higher than 150 in the frame, y 200 in the world, and the lower
    // edge of its box is above 180. Nothing of it is left below the frame's top at 150.
    EXPECT_GT(list->getInnerContainerPosition().y, -50.f);
    const Vec2 at = buttonC->convertToWorldSpaceAR(Vec2::ZERO);
    // The touch is aimed at C's real centre, so "below" proves that clipping kept it from the
    // button.
    press(at);
    release(at);
    EXPECT_EQ(log, std::vector<std::string>{"below"});
    // Back in view, a plain tap clicks.
    log.clear();
    list->setInnerContainerPosition({0, -150});
    press({550, 100});
    release({550, 100});
    EXPECT_EQ(log, std::vector<std::string>{"C"});
}

TEST_F(WidgetTouchTest, WithTheListsTouchOffADragFromAButtonStillClicksIt) {
    list->setInnerContainerPosition({0, -150});
    list->setTouchEnabled(false);
    press({550, 100});
    // Still inside C's box, which ends at 120. With no list to take the finger over, the button
    // keeps it and clicks on release.
    move({550, 112});
    release({550, 112});
    EXPECT_EQ(log, std::vector<std::string>{"C"});
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -150.f);
}

TEST_F(WidgetTouchTest, ButtonTouchOffLeavesTheListScrollable) {
    buttonC->setTouchEnabled(false);
    list->setInnerContainerPosition({0, -150});
    press({550, 100});
    move({550, 140});
    // With its touch off the button lets the press through to the list, which can then be dragged
    // from that very spot.
    EXPECT_TRUE(list->isDragging());
    release({550, 140});
    EXPECT_TRUE(log.empty()); // the list swallowed the drag
}
