#pragma once
// A scripted player for the care levels: it takes a tool at its tray, drags it along a path at a given
// speed with one move per frame, lets go and waits, on a fixed frame clock. It drives any surface that
// takes touches and steps frames (the headless game of the end-to-end tests, or a bare director).
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/base/Vec2.h"

namespace veil_test {

class PlayerSurface {
public:
    virtual ~PlayerSurface() = default;
    virtual void touchDown(eng::Vec2 p) = 0;
    virtual void touchMove(eng::Vec2 p) = 0;
    virtual void touchUp(eng::Vec2 p) = 0;
    // Advances the game by one frame of dt seconds.
    virtual void frame(float dt) = 0;
};

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(PlayerSurface& surface, float framesPerSecond = 60) : surface_(surface) {
        dt_ = 1.0f / framesPerSecond;
    }

    float frameTime() const { return dt_; }
    bool fingerDown() const { return down_; }
    eng::Vec2 finger() const { return finger_; }

    // Runs whole frames until at least the given time has passed.
    void wait(double seconds) {
        for (long n = std::lround(std::ceil(seconds / dt_ - 1e-6)); n > 0; --n)
            surface_.frame(dt_);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            surface_.frame(dt_);
    }

    // Finger down at the point (on a tool's tray, for example), then one frame.
    void press(eng::Vec2 at) {
        down_ = true;
        finger_ = at;
        surface_.touchDown(at);
        surface_.frame(dt_);
    }
    // Lifts the finger where it is, then one frame.
    void release() {
        if (!down_) return;
        down_ = false;
        surface_.touchUp(finger_);
        surface_.frame(dt_);
    }
    void tap(eng::Vec2 at) {
        press(at);
        release();
    }

    // Moves the finger in a straight line at `speed` points per second, one move event per frame, the
    // last one exactly on `to`. A speed of 0 jumps there in one move.
    void dragTo(eng::Vec2 to, float speed) {
        const float distance = (to - finger_).length();
        const int steps = speed > 0 ? std::max(1, int(std::ceil(distance / (speed * dt_)))) : 1;
        const eng::Vec2 from = finger_;
        for (int i = 1; i <= steps; ++i)
            move(from + (to - from) * (float(i) / float(steps)));
    }
    void dragAlong(const std::vector<eng::Vec2>& path, float speed) {
        for (const eng::Vec2& p : path)
            dragTo(p, speed);
    }
    // Small moves around a point for the given time, one per frame (rubbing, rinsing, steaming).
    void rubAround(eng::Vec2 centre, float radius, double seconds) {
        const long n = std::lround(std::ceil(seconds / dt_));
        for (long i = 0; i < n; ++i) {
            const float a = float(i) * 0.7f;
            move({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
        }
    }
    // Follows a moving target each frame until `done` says so or the time runs out; true when done.
    bool chase(const std::function<eng::Vec2()>& target, const std::function<bool()>& done,
               double maxSeconds) {
        const long n = std::lround(std::ceil(maxSeconds / dt_));
        for (long i = 0; i < n; ++i) {
            if (done()) return true;
            move(target());
        }
        return done();
    }

    // Press at the tray point, drag along the path, let go.
    void useTool(eng::Vec2 tray, const std::vector<eng::Vec2>& path, float speed) {
        press(tray);
        dragAlong(path, speed);
        release();
    }

    void move(eng::Vec2 p) {
        finger_ = p;
        surface_.touchMove(p);
        surface_.frame(dt_);
    }

private:
    PlayerSurface& surface_;
    float dt_ = 1.0f / 60;
    bool down_ = false;
    eng::Vec2 finger_;
};

} // namespace veil_test
