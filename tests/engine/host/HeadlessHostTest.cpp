// The script runner through the real headless host, on a tiny scene: a red square that turns blue when
// tapped and follows a finger that grabs it.
#include "engine/action/IntervalActions.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/KeyboardListener.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchListeners.h"
#include "engine/host/Hosts.h"
#include "engine/render/Image.h"
#include "engine/render/TempDir.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <sstream>

namespace {

struct Seen {
    bool launched = false;
    int taps = 0;
    int backgrounds = 0, foregrounds = 0, backKeys = 0;
    eng::Vec2 squareAt;
};

class TinyApp : public eng::Application {
public:
    explicit TinyApp(Seen& seen) : seen_(seen) {}

    bool applicationDidFinishLaunching() override {
        seen_.launched = true;
        auto* scene = eng::Scene::create();
        square_ = eng::LayerColor::create(eng::Color4B(255, 0, 0, 255), 100, 100);
        square_->setName("square");
        square_->setPosition(100, 100);
        scene->addChild(square_, 1, 7);
        // A picture from the assets folder, turning slowly.
        if (auto* dot = eng::Sprite::create("dot.png")) {
            dot->setName("dot");
            dot->setPosition(50, 700);
            dot->runAction(eng::RotateBy::create(10, 360));
            scene->addChild(dot, 2);
        }

        auto* touches = eng::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](eng::Touch* touch, eng::Event*) {
            if (!square_->getBoundingBox().containsPoint(touch->getLocation())) return false;
            grab_ = touch->getLocation() - square_->getPosition();
            return true;
        };
        touches->onTouchMoved = [this](eng::Touch* touch, eng::Event*) {
            square_->setPosition(touch->getLocation() - grab_);
        };
        touches->onTouchEnded = [this](eng::Touch* touch, eng::Event*) {
            if (touch->getStartLocation().distance(touch->getLocation()) < 1) {
                ++seen_.taps;
                square_->setColor(eng::Color3B(0, 0, 255));
            }
            seen_.squareAt = square_->getPosition();
        };
        auto* keys = eng::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](eng::KeyCode key, eng::Event*) {
            if (key == eng::KeyCode::KEY_BACK) ++seen_.backKeys;
        };
        auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
        dispatcher->addEventListenerWithSceneGraphPriority(touches, square_);
        dispatcher->addEventListenerWithSceneGraphPriority(keys, scene);
        eng::Director::getInstance()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { ++seen_.backgrounds; }
    void applicationWillEnterForeground() override { ++seen_.foregrounds; }

private:
    Seen& seen_;
    eng::LayerColor* square_ = nullptr;
    eng::Vec2 grab_;
};

class HeadlessHost : public testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance()->reset();
        eng::Image dot;
        ASSERT_TRUE(dot.initWithRGBA(8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)));
        ASSERT_TRUE(dot.saveToFile(dir.file("dot.png")));
    }
    void TearDown() override { eng::Director::getInstance()->reset(); }

    int run(const std::string& script) {
        const std::string path = dir.file("script.txt");
        std::ofstream(path) << script;
        eng::HostOptions options;
        options.headless = true;
        options.width = 600;
        options.height = 800;
        options.dataDir = dir.file("data");
        options.assetsDir = dir.path();
        options.script = path;
        options.shotsDir = dir.file("out");
        TinyApp app(seen);
        testing::internal::CaptureStderr();
        const int status = eng::runHeadless(options, app);
        errors = testing::internal::GetCapturedStderr();
        return status;
    }

    test::TempDir dir;
    Seen seen;
    std::string errors;
};

rapidjson::Document readJson(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    return doc;
}

} // namespace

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
    EXPECT_EQ(seen.taps, 1);
    EXPECT_FLOAT_EQ(seen.squareAt.x, 400);
    EXPECT_FLOAT_EQ(seen.squareAt.y, 600);
    EXPECT_EQ(seen.backgrounds, 1);
    EXPECT_EQ(seen.foregrounds, 1);
    EXPECT_EQ(seen.backKeys, 1);

    eng::Image shot;
    std::string error;
    ASSERT_TRUE(shot.initWithFile(dir.file("out/a.png"), &error)) << error;
    ASSERT_EQ(shot.getWidth(), 600);
    ASSERT_EQ(shot.getHeight(), 800);
    // Rows run from the top: engine y 650 is row 800 - 650.
    const std::uint8_t* square = shot.pixelAt(450, 800 - 650);
    EXPECT_EQ(square[0], 0);
    EXPECT_EQ(square[2], 255); // tapped: blue
    const std::uint8_t* before = shot.pixelAt(150, 800 - 150);
    EXPECT_EQ(before[0], 0);
    EXPECT_EQ(before[2], 0); // nothing left where it was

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
    EXPECT_DOUBLE_EQ(node["position"][0].GetDouble(), 400);
    EXPECT_DOUBLE_EQ(node["position"][1].GetDouble(), 600);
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
    EXPECT_EQ(dot["actions"].GetUint(), 1u);
    EXPECT_GT(dot["rotation"].GetDouble(), 0);
    EXPECT_EQ(dot["z"].GetInt(), 2);
    EXPECT_GT(tree["frame"]["frames"].GetUint64(), 30u);
    EXPECT_GT(tree["frame"]["time"].GetDouble(), 0.5);
}

TEST_F(HeadlessHost, AMalformedLineStopsEverythingBeforeTheLaunch) {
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
    EXPECT_EQ(run("shot /nonexistent-folder/a.png\n"), 1);
    EXPECT_NE(errors.find("script.txt:1: cannot write /nonexistent-folder/a.png"), std::string::npos)
        << errors;
}
