// A tiny scene for the host tests: a red square that turns blue when tapped and follows a finger that
// grabs it, and a picture from the assets folder, turning slowly. The fixture runs it through a real
// host with a script.
#pragma once
#include "engine/action/IntervalActions.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/KeyboardListener.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchListeners.h"
#include "engine/host/Hosts.h"
#include "engine/render/Image.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/support/TempFolder.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <sstream>

namespace veil_test {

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
                square_->setColor(eng::Color3B{0, 0, 255});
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

class TinySceneRun : public testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance()->reset();
        eng::Image dot;
        ASSERT_TRUE(dot.initWithRGBA(8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)));
        ASSERT_TRUE(dot.saveToFile(dir.file("dot.png")));
    }
    void TearDown() override { eng::Director::getInstance()->reset(); }

    // Runs the script in a window (desktop) or headless; the program's exit status.
    int run(const std::string& script, bool desktop = false) {
        const std::string path = dir.file("script.txt");
        std::ofstream(path) << script;
        eng::HostOptions options;
        options.headless = !desktop;
        options.width = 600;
        options.height = 800;
        options.dataDir = dir.file("data");
        options.assetsDir = dir.path();
        options.script = path;
        options.shotsDir = dir.file("out");
        TinyApp app(seen);
        testing::internal::CaptureStderr();
        const int status = desktop ? eng::runDesktop(options, app) : eng::runHeadless(options, app);
        errors = testing::internal::GetCapturedStderr();
        return status;
    }

    // After "tap 150 150", "drag 150 150 450 650 ...", a shot, "background", "foreground" and
    // "key back": what the scene saw, and the blue square where the drag left it in the shot.
    void expectTappedDraggedAndShot(const std::string& shotFile) {
        EXPECT_EQ(seen.taps, 1);
        EXPECT_FLOAT_EQ(seen.squareAt.x, 400); // the drag's last move lands on its end point
        EXPECT_FLOAT_EQ(seen.squareAt.y, 600);
        EXPECT_EQ(seen.backgrounds, 1);
        EXPECT_EQ(seen.foregrounds, 1);
        EXPECT_EQ(seen.backKeys, 1);
        eng::Image shot;
        std::string error;
        ASSERT_TRUE(shot.initWithFile(dir.file(shotFile), &error)) << error;
        ASSERT_EQ(shot.getWidth(), 600); // the device size, whatever a window's size
        ASSERT_EQ(shot.getHeight(), 800);
        // Rows run from the top: engine y 650 is row 800 - 650.
        const std::uint8_t* square = shot.pixelAt(450, 800 - 650);
        EXPECT_EQ(square[0], 0);
        EXPECT_EQ(square[2], 255); // tapped: blue
        const std::uint8_t* before = shot.pixelAt(150, 800 - 150);
        EXPECT_EQ(before[0], 0);
        EXPECT_EQ(before[2], 0); // nothing left where it was
    }

    veil_test::TempFolder dir;
    Seen seen;
    std::string errors;
};

inline rapidjson::Document readJson(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    return doc;
}

} // namespace veil_test
