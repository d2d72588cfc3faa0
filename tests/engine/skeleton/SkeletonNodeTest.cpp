// The skeleton node in a running scene on the headless screen: pictures from the atlas, animation on
// track 0 through the director's frames, and its end notice.
#include "engine/scene/SkeletonNode.h"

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

// SetUp runs the base first, which points the file search at the fresh folder, then fills that
// folder, so clock() can load by bare file names. It also needs the scene made there, as it adds
// the node to it.
class SkeletonNodeTest : public veil_test::SceneOnScreen {
protected:
    void SetUp() override {
        SceneOnScreen::SetUp();
        copyFixture("skeleton/clock.json", "clock.json");
        copyFixture("skeleton/clock.atlas", "clock.atlas");
        // The atlas page: the face region green, the (turned) hand region white; the hand's slot tints
        // it red.
        veil_test::writePicture(dir, "clock.png", 128, 64, [](int x, int y) {
            if (x >= 2 && x < 62 && y >= 2 && y < 62) return kGreen;
            // White multiplied by the slot's tint gives the tint itself, so a red pixel later
            // proves both that the hand was drawn and that its colour was applied.
            if (x >= 64 && x < 104 && y >= 2 && y < 10) return kWhite;
            return Pixel{0, 0, 0, 0};
        });
    }
    // The clock at a quarter size: the dial's centre at (32, 25), the face 28 points wide.
    SkeletonNode* clock() {
        SkeletonNode* node = SkeletonNode::createWithJsonFile("clock.json", "clock.atlas", 1.f);
        node->setScale(0.25f);
        node->setPosition(32, 10);
        scene->addChild(node);
        return node;
    }
};

} // namespace

TEST_F(SkeletonNodeTest, DrawsTheSetupPoseFromTheAtlasPicture) {
    SkeletonNode* node = clock();
    ASSERT_FALSE(node->isEmpty());
    // The node joined the scene after the frame drawn in SetUp, so one more is needed before any
    // pixel can show it.
    frames(1);
    // The face spans 14 points either side of x = 32, so 18 to 46: x = 24 and x = 45 fall inside
    // it and x = 10 outside. The hand is probed 17 points above the centre, where the face no
    // longer reaches.
    EXPECT_THAT(at(24, 25), NearPixel(kGreen, 2)); // the face
    EXPECT_THAT(at(32, 42), NearPixel(kRed, 2));   // the hand, pointing up past the face
    EXPECT_THAT(at(45, 25), NearPixel(kGreen, 2));
    EXPECT_THAT(at(10, 25), NearPixel(kBlack, 0));
}

TEST_F(SkeletonNodeTest, PlaysANamedAnimationAndTellsItsEndOnce) {
    SkeletonNode* node = clock();
    std::vector<std::string> ends;
    node->setCompleteListener(
        [&](int track, const std::string& name) { ends.push_back(std::to_string(track) + ":" + name); });
    EXPECT_FLOAT_EQ(node->getAnimationDuration("clock_1"), 4.f);
    EXPECT_FLOAT_EQ(node->getAnimationDuration("clock_2"), 0.5f);
    EXPECT_FLOAT_EQ(node->getAnimationDuration("nothing"), 0.f);
    ASSERT_TRUE(node->setAnimation(0, "clock_1", false));
    EXPECT_EQ(node->getCurrentAnimation(), "clock_1");
    // One second of the four is a quarter turn. The point at (45, 25) was green in the setup pose,
    // and the hand's old place above the face is now empty.
    frames(60); // 1 s: the hand points right, across the face
    EXPECT_THAT(at(45, 25), NearPixel(kRed, 2));
    EXPECT_THAT(at(32, 42), NearPixel(kBlack, 0));
    EXPECT_TRUE(ends.empty());
    // 60 + 185 frames make about 4.08 s, a few frames past the 4 s length, so rounding in the 1/60
    // s steps cannot leave the end unreached.
    frames(185);
    EXPECT_EQ(ends, std::vector<std::string>{"0:clock_1"});
    EXPECT_TRUE(node->isAnimationComplete());
    // Another second past the end would expose a notice repeated on each frame.
    frames(60);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(SkeletonNodeTest, UnknownAnimationsAndOtherTracksAreRefused) {
    SkeletonNode* node = clock();
    EXPECT_FALSE(node->setAnimation(0, "clock_9", false));
    EXPECT_TRUE(logged("clock_9"));
    // The name is valid here, so only the track number can be the cause of the refusal.
    EXPECT_FALSE(node->setAnimation(1, "clock_1", false));
    EXPECT_EQ(node->getCurrentAnimation(), "");
}

TEST_F(SkeletonNodeTest, MalformedFilesGiveAnEmptyHarmlessNode) {
    writeFile("bad.json", R"({"bones": [{"name": "root"}, {"name": "x", "parent": "ghost"}]})");
    // The second coordinate is a word, not a number; the JSON above instead names a parent bone
    // that is never declared.
    writeFile("bad.atlas", "clock.png\nface\n  xy: 1, one\n");
    struct Case {
        const char *json, *atlas;
    } cases[] = {{"bad.json", "clock.atlas"}, {"clock.json", "bad.atlas"}, {"missing.json", "clock.atlas"}};
    for (const Case& c : cases) {
        // Cleared for each case, so that a message left by the case before cannot satisfy the log
        // check.
        logs->clear();
        SkeletonNode* node = SkeletonNode::createWithJsonFile(c.json, c.atlas);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->isEmpty()) << c.json << " " << c.atlas;
        EXPECT_FALSE(logs->texts().empty()) << c.json << " " << c.atlas;
        EXPECT_FALSE(node->setAnimation(0, "clock_1", false));
        EXPECT_FLOAT_EQ(node->getAnimationDuration("clock_1"), 0.f);
        node->setPosition(32, 32);
        scene->addChild(node);
        frames(2);
        node->removeFromParent();
    }
    // No frame follows the last removal, so this pixel comes from a frame drawn with the third
    // empty node still in the scene.
    EXPECT_THAT(at(32, 32), NearPixel(kBlack, 0));
}

TEST_F(SkeletonNodeTest, TheEndListenerMayStartTheNextAnimationOrRemoveTheNode) {
    SkeletonNode* node = clock();
    std::vector<std::string> ends;
    // Both branches change the node from inside its own notice. clock_2 ends at 0.5 s and starts
    // clock_1, which ends near 4.5 s and removes the node, all within the 5 s run below.
    node->setCompleteListener([&](int, const std::string& name) {
        ends.push_back(name);
        if (name == "clock_2")
            node->setAnimation(0, "clock_1", false);
        else
            node->removeFromParent();
    });
    node->setAnimation(0, "clock_2", false);
    frames(60 * 5);
    EXPECT_EQ(ends, (std::vector<std::string>{"clock_2", "clock_1"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}
