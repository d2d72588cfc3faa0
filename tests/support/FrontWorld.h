#pragma once
// The front screens' test world: the shell's headless world (which starts from fresh globals) and small
// helpers to reach nodes and tap them.
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "game/shell/navigation/RunningLayer.h"
#include "game/shell/state/Globals.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/ShellWorld.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace veil_test {

// The desktop activity of a device without a connection.
inline DesktopActivity::Options offline() {
    DesktopActivity::Options o;
    o.offline = true;
    return o;
}

// Also a surface for the scripted player: one finger, frames of the player's length.
class FrontWorld : public veil_test::ShellWorld, public veil_test::PlayerSurface {
public:
    explicit FrontWorld(int width = 768, int height = 1024, DesktopActivity::Options activity = {})
        : ShellWorld(width, height, activity) {}

    // Runs frames until the game time has reached t seconds after the first frame of the test.
    void until(float t) {
        while (eng::Director::getInstance()->getTotalTime() + 1e-4 < t)
            frames(1);
    }
    float now() const { return static_cast<float>(eng::Director::getInstance()->getTotalTime()); }

    // The centre of a node's box, in world space.
    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Rect box = node->getBoundingBox();
        const eng::Vec2 local(box.getMidX(), box.getMidY());
        return node->getParent() ? node->getParent()->convertToWorldSpace(local) : local;
    }
    void tapOn(const eng::Node* node) { tap(centreOf(node)); }

    int count(const std::string& effect) const {
        const auto played = effectsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), effect));
    }
    int calls(const std::string& method) const {
        const auto names = activity().callNames();
        return static_cast<int>(std::count(names.begin(), names.end(), method));
    }
    std::string topClass() const { return nodeClassName(topLayer()); }

    void touchDown(eng::Vec2 p) override { input().touchBegan(1, p.x, viewY(p)); }
    void touchMove(eng::Vec2 p) override { input().touchMoved(1, p.x, viewY(p)); }
    void touchUp(eng::Vec2 p) override { input().touchEnded(1, p.x, viewY(p)); }
    void frame(float dt) override { eng::Director::getInstance()->mainLoop(dt); }

private:
    static eng::InputRouter& input() { return *eng::Director::getInstance()->getInputRouter(); }
    static float viewY(const eng::Vec2& p) {
        return eng::Director::getInstance()->getVisibleSize().height - p.y;
    }
};

} // namespace veil_test
