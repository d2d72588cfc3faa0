// The script runner through the real headless host, on the tiny scene.
#include "tests/engine/host/TinyScene.h"

using HeadlessHost = veil_test::TinySceneRun;
using veil_test::readJson;

// Plays a full script and then checks the tree file written in the middle of it. The steps after
// the tree only have to run without failing, which the status 0 shows.
TEST_F(HeadlessHost, TapDragShotAndTreeOnATinyScene) {
    const int status = run("# tap the square, then drag it by (300, 500)\n"
                           "tap 150 150\n"
                           "drag 150 150 450 650 0.5\n"
                           "frames 1\n"
                           "shot a.png\n"
                           "tree t.json\n"
                           "background\n"
                           "wait 0.25\n"
                           "foreground\n"
                           "key back\n");
    ASSERT_EQ(status, 0) << errors;
    EXPECT_TRUE(seen.launched);
    expectTappedDraggedAndShot("out/a.png");

    // The relative name t.json in the script ends up under the out folder, as the shot does.
    const auto tree = readJson(dir.file("out/t.json"));
    ASSERT_FALSE(tree.HasParseError());
    EXPECT_GE(tree["frame"]["drawCalls"].GetUint(), 1u);
    EXPECT_GE(tree["frame"]["quads"].GetUint(), 1u);
    const auto& scene = tree["scene"];
    EXPECT_EQ(std::string(scene["class"].GetString()), "eng::Scene");
    ASSERT_EQ(scene["children"].Size(), 2u);
    const auto& node = scene["children"][0];
    EXPECT_EQ(std::string(node["class"].GetString()), "eng::LayerColor");
    EXPECT_EQ(std::string(node["name"].GetString()), "square");
    EXPECT_EQ(node["tag"].GetInt(), 7);
    EXPECT_EQ(node["z"].GetInt(), 1);
    EXPECT_TRUE(node["picture"].IsNull());
    // The drag moves by 450 - 150 = 300 and 650 - 150 = 500, so a square now at (400, 600) began
    // at (100, 100), with the tap at (150, 150) in its middle.
    EXPECT_DOUBLE_EQ(node["position"][0].GetDouble(), 400);
    EXPECT_DOUBLE_EQ(node["position"][1].GetDouble(), 600);
    // Left, bottom, width and height, in the order the tree lists them.
    const double bounds[] = {400, 600, 100, 100};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(node["bounds"][i].GetDouble(), bounds[i]) << i;
    EXPECT_TRUE(node["visible"].GetBool());
    EXPECT_EQ(node["opacity"].GetInt(), 255);
    EXPECT_EQ(node["actions"].GetUint(), 0u);

    const auto& dot = scene["children"][1];
    EXPECT_EQ(std::string(dot["class"].GetString()), "eng::Sprite");
    EXPECT_EQ(std::string(dot["name"].GetString()), "dot");
    ASSERT_TRUE(dot["picture"].IsString());
    EXPECT_EQ(std::string(dot["picture"].GetString()), "dot.png"); // the name the game asked for
    // The running action is what turns the dot, so the rotation has moved off 0 by the time of the
    // tree.
    EXPECT_EQ(dot["actions"].GetUint(), 1u);
    EXPECT_GT(dot["rotation"].GetDouble(), 0);
    EXPECT_EQ(dot["z"].GetInt(), 2);
    // The drag alone takes 0.5 s, which is 30 frames at 60 a second; the tap and the extra frame
    // push both figures above that.
    EXPECT_GT(tree["frame"]["frames"].GetUint64(), 30u);
    EXPECT_GT(tree["frame"]["time"].GetDouble(), 0.5);
}

TEST_F(HeadlessHost, AMalformedLineStopsEverythingBeforeTheLaunch) {
    // The first line is valid, yet nothing launches: the script is parsed to its end before the
    // game starts.
    EXPECT_EQ(run("tap 150 150\nwait\n"), 2);
    EXPECT_NE(errors.find("script.txt:2: expected 'wait SECONDS'"), std::string::npos) << errors;
    EXPECT_FALSE(seen.launched);
}

TEST_F(HeadlessHost, AnImpossibleLineStopsTheRunWhereItStands) {
    EXPECT_EQ(run("tap 150 150\nup 1 1\ntap 150 150\n"), 2);
    EXPECT_NE(errors.find("script.txt:2: the finger is not down"), std::string::npos) << errors;
    EXPECT_EQ(seen.taps, 1);
}

TEST_F(HeadlessHost, AShotThatCannotBeWrittenFailsTheRun) {
    // A failed write ends with status 1, apart from the 2 used for a bad script.
    EXPECT_EQ(run("shot /nonexistent-folder/a.png\n"), 1);
    EXPECT_NE(errors.find("script.txt:1: cannot write /nonexistent-folder/a.png"), std::string::npos)
        << errors;
}
