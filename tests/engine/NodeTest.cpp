/*
 * Exercises the scene tree: defaults, draw order, cascading opacity and colour, child lookup,
 * life-cycle calls and object lifetime. Two node subclasses append to a vector owned by the test,
 * so the order of virtual calls can be compared as a list of strings. Nodes are autoreleased when
 * created, so a parent or an explicit retain is what keeps one alive past the frame. Tests that
 * need running nodes call runScene first; the others work on detached trees.
 */
#include "tests/engine/EngineFixture.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

// Records its life-cycle calls into a shared journal.
class Probe : public Node {
public:
    // The journal is borrowed and must outlive the node, since note writes through the pointer
    // without a null check.
    static Probe* create(std::vector<std::string>* journal, std::string name) {
        auto* p = new Probe;
        p->journal_ = journal;
        p->setName(name);
        return autoreleased(p);
    }
    // The note is written before the base call because the base call passes the event on to the
    // children. Noting it afterwards would list "c:enter" before "p:enter". The other overrides
    // keep the same order.
    void onEnter() override {
        note("enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("enterDone");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("exitStart");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Node::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Node::cleanup();
    }

private:
    void note(const char* what) { journal_->push_back(getName() + ":" + what); }
    std::vector<std::string>* journal_ = nullptr;
};

// A node that draws by appending its name; the renderer is never touched.
class Marker : public Node {
public:
    static Marker* create(std::vector<std::string>* out, std::string name) {
        auto* m = new Marker;
        m->out_ = out;
        m->setName(name);
        return autoreleased(m);
    }
    void draw(Renderer&, const AffineTransform&) override { out_->push_back(getName()); }

private:
    std::vector<std::string>* out_ = nullptr;
};

} // namespace

TEST_F(EngineTest, DefaultsMatchWhatGamesExpect) {
    Node* node = Node::create();
    EXPECT_EQ(node->getTag(), -1);
    EXPECT_NE(node->getTag(), 10);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getLocalZOrder(), 0);
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0, 0));
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), director()->getVisibleSize());
    EXPECT_EQ(director()->getVisibleOrigin(), Vec2(0, 0));
}

TEST_F(EngineTest, DrawOrderIsZThenArrivalWithNegativeZBeforeTheParent) {
    std::vector<std::string> drawn;
    Marker* root = Marker::create(&drawn, "root");
    root->addChild(Marker::create(&drawn, "a0"));
    root->addChild(Marker::create(&drawn, "bMinus1"), -1);
    root->addChild(Marker::create(&drawn, "c5"), 5);
    root->addChild(Marker::create(&drawn, "d0"));
    root->addChild(Marker::create(&drawn, "eMinus2"), -2);
    // Hiding a node skips its whole subtree in visit: "underHidden" is itself visible but is never
    // drawn.
    Marker* hidden = Marker::create(&drawn, "hidden");
    hidden->addChild(Marker::create(&drawn, "underHidden"));
    hidden->setVisible(false);
    root->addChild(hidden, 1);
    root->visit(unusedRenderer(), AffineTransform::IDENTITY);
    // Children below zero come first in z order (-2, then -1), then the parent itself, then the
    // rest by z. At z 0, "a0" precedes "d0" because it was added earlier.
    EXPECT_EQ(drawn, (std::vector<std::string>{"eMinus2", "bMinus1", "root", "a0", "d0", "c5"}));

    // Moving a child to another z makes it the latest of its new equals.
    drawn.clear();
    // The z order is already 0 here. Setting the same value still renews the arrival order, so
    // "a0" now falls behind "d0".
    root->getChildByName("a0")->setLocalZOrder(0);
    root->visit(unusedRenderer(), AffineTransform::IDENTITY);
    EXPECT_EQ(drawn, (std::vector<std::string>{"eMinus2", "bMinus1", "root", "d0", "a0", "c5"}));
}

TEST_F(EngineTest, OpacityCascadesOnlyWhenAsked) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(0);
    child->setOpacity(200);
    // With the cascade off, a parent at opacity 0 leaves the child's displayed value at its own
    // 200.
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    // The product is divided in integers: 200 * 128 = 25600, and 25600 / 255 gives 100. Only the
    // displayed value changes; the child's own opacity stays 200.
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_EQ(child->getOpacity(), 200);
}

TEST_F(EngineTest, ChildrenByTagAndNameAndRemoval) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    parent->addChild(a, 3, 1001);
    parent->addChild(b, 0, std::string("bee"));
    EXPECT_EQ(parent->getChildByTag(1001), a);
    EXPECT_EQ(a->getLocalZOrder(), 3);
    EXPECT_EQ(parent->getChildByName("bee"), b);
    EXPECT_EQ(a->getParent(), parent);
    a->removeFromParent();
    EXPECT_EQ(parent->getChildByTag(1001), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    parent->removeAllChildren();
    EXPECT_TRUE(parent->getChildren().empty());
}

TEST_F(EngineTest, HiddenAndTransparentNodesKeepTheirBox) {
    Node* node = Node::create();
    node->setContentSize({40, 20});
    node->setPosition(5, 5);
    Rect box = node->getBoundingBox();
    // Visibility and opacity affect drawing only, so code that measures a hidden node still gets
    // its real box.
    node->setVisible(false);
    node->setOpacity(0);
    EXPECT_EQ(node->getBoundingBox(), box);
}

TEST_F(EngineTest, LifeCycleOfAddedAndRemovedSubtrees) {
    std::vector<std::string> journal;
    Scene* scene = runScene();
    Probe* parent = Probe::create(&journal, "p");
    parent->addChild(Probe::create(&journal, "c"));
    scene->addChild(parent);
    // The enter call reaches the whole subtree before the first enterDone, so a node can count on
    // its children having entered by then.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:enter", "c:enter", "p:enterDone", "c:enterDone"}));
    EXPECT_TRUE(parent->isRunning());

    journal.clear();
    // This reference holds the node while it has no parent. It is given back below, once the scene
    // has taken the node again.
    parent->retain();
    // Passing false leaves out the cleanup calls, so the node can be added again. The plain
    // removeFromParent further down does clean up, after both exit phases have run through the
    // subtree.
    parent->removeFromParentAndCleanup(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:exitStart", "c:exitStart", "p:exit", "c:exit"}));
    EXPECT_FALSE(parent->isRunning());

    journal.clear();
    scene->addChild(parent);
    parent->release();
    parent->removeFromParent();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"p:enter", "c:enter", "p:enterDone", "c:enterDone", "p:exitStart",
                                        "c:exitStart", "p:exit", "c:exit", "p:cleanup", "c:cleanup"}));
}

TEST_F(EngineTest, CreatedObjectsLiveUntilTheEndOfTheFrameUnlessRetained) {
    // The constructor and destructor keep the counter equal to the number of live instances. The
    // counter is borrowed and must outlive them all.
    struct Counted : Node {
        int* alive;
        explicit Counted(int* a) : alive(a) { ++*alive; }
        ~Counted() override { --*alive; }
    };
    int alive = 0;
    Scene* scene = runScene();
    // Nothing but the autorelease pool holds this one, so the end of the next frame destroys it
    // and the count drops from 2 to 1. The second instance is held by the scene and dies as soon
    // as it is removed, without waiting for another frame.
    autoreleased(new Counted(&alive));
    scene->addChild(autoreleased(new Counted(&alive)));
    EXPECT_EQ(alive, 2);
    step();
    EXPECT_EQ(alive, 1);
    scene->removeAllChildren();
    EXPECT_EQ(alive, 0);
}

TEST_F(EngineTest, LayersArePlacedByTheirCornerAndScaleAboutTheirCentre) {
    director()->setVisibleSize({200, 100});
    Layer* layer = Layer::create();
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->getBoundingBox(), Rect(10, 20, 200, 100));
    layer->setScale(0.5f);
    // The centre stays at (10 + 100, 20 + 50) = (110, 70). Half the size is 100 by 50, which puts
    // the corner at (110 - 50, 70 - 25) = (60, 45).
    EXPECT_EQ(layer->getBoundingBox(), Rect(60, 45, 100, 50));
    Scene* scene = Scene::create();
    EXPECT_EQ(scene->getContentSize(), Size(200, 100));
}

TEST_F(EngineTest, ColourCascadesOnlyWhenAsked) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setColor({255, 0, 128});
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);
    parent->setCascadeColorEnabled(true);
    // Turning the cascade on applies the parent's current colour to the child, with no need to set
    // the colour again.
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 128}));
}

TEST_F(EngineTest, HiddenAncestorHidesFromHitRules) {
    Node* grand = Node::create();
    Node* parent = Node::create();
    Node* child = Node::create();
    grand->addChild(parent);
    parent->addChild(child);
    EXPECT_TRUE(child->isVisibleInHierarchy());
    grand->setVisible(false);
    EXPECT_FALSE(child->isVisibleInHierarchy());
    // isVisible reports the node's own flag only, so hit rules have to ask isVisibleInHierarchy.
    EXPECT_TRUE(child->isVisible());
}
