#pragma once
// A seeded random player over the whole screen: taps, drags, several fingers at once, the back key and
// trips to the background, with the frames between them, fed to the engine's input router the way a
// host feeds it. The same seed gives the same events; the game's own randomness is seeded with it too.
// It knows nothing of the screens: whatever it reaches, it reaches by chance.
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/event/InputRouter.h"
#include "engine/event/KeyCode.h"
#include "game/shell/launch/AppDelegate.h"

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace veil_test {

class Monkey {
public:
    // frame runs one frame of 1/60 s (and whatever the caller checks after it).
    Monkey(unsigned seed, std::function<void()> frame) : rng_(seed), frame_(std::move(frame)) {
        eng::random::seed(seed);
    }

    // One event and the frames it takes.
    void step() {
        const int pick = uniform(0, 99);
        if (pick < 34)
            tap();
        else if (pick < 54)
            drag();
        else if (pick < 64)
            fingers();
        else if (pick < 68)
            backKey();
        else if (pick < 70)
            trip();
        else
            wait();
        ++events_;
    }

    long events() const { return events_; }
    // Back in the foreground, if the last event left the game in the background.
    void settle() {
        if (inBackground_) foreground();
    }

    void backKey() {
        input().keyPressed(eng::KeyCode::KEY_BACK);
        input().keyReleased(eng::KeyCode::KEY_BACK);
        frames(uniform(1, 30));
    }
    void tapAt(eng::Vec2 p) {
        down(1, p);
        frames(1);
        up(1, p);
        frames(1);
    }

private:
    static eng::InputRouter& input() { return *eng::Director::getInstance()->getInputRouter(); }
    static eng::Size screen() { return eng::Director::getInstance()->getVisibleSize(); }
    static float viewY(float y) { return screen().height - y; }

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float uniformf(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    // Anywhere on the screen, now and then a little beyond its edges.
    eng::Vec2 point() {
        const eng::Size s = screen();
        if (uniform(0, 49) == 0) return eng::Vec2(uniformf(-40, s.width + 40), uniformf(-40, s.height + 40));
        return eng::Vec2(uniformf(0, s.width), uniformf(0, s.height));
    }
    eng::Vec2 near(eng::Vec2 p, float radius) {
        return eng::Vec2(p.x + uniformf(-radius, radius), p.y + uniformf(-radius, radius));
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame_();
    }
    static void down(int id, eng::Vec2 p) { input().touchBegan(id, p.x, viewY(p.y)); }
    static void move(int id, eng::Vec2 p) { input().touchMoved(id, p.x, viewY(p.y)); }
    static void up(int id, eng::Vec2 p) { input().touchEnded(id, p.x, viewY(p.y)); }
    static void cancel(int id, eng::Vec2 p) { input().touchCancelled(id, p.x, viewY(p.y)); }

    void tap() {
        const eng::Vec2 p = point();
        down(1, p);
        frames(uniform(1, 8));
        up(1, p);
        frames(uniform(1, 12));
    }

    // A straight drag, short or across the screen, one move per frame; now and then cancelled.
    void drag() {
        const eng::Vec2 from = point();
        const eng::Vec2 to = uniform(0, 1) ? near(from, 160) : point();
        const int steps = uniform(2, 40);
        down(1, from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            move(1, from + (to - from) * (float(i) / float(steps)));
            frames(1);
        }
        if (uniform(0, 19) == 0)
            cancel(1, to);
        else
            up(1, to);
        frames(uniform(1, 12));
    }

    // Two to four fingers going down one after another, wandering, and lifting in any order.
    void fingers() {
        struct Finger {
            int id;
            eng::Vec2 at;
        };
        std::vector<Finger> down_;
        const int count = uniform(2, 4);
        for (int i = 0; i < count; ++i) {
            down_.push_back({2 + i, point()});
            down(down_.back().id, down_.back().at);
            frames(uniform(0, 3));
        }
        for (int n = uniform(0, 20); n > 0; --n) {
            std::vector<eng::ViewTouch> moved;
            for (Finger& f : down_) {
                f.at = near(f.at, 30);
                moved.push_back({f.id, {f.at.x, viewY(f.at.y)}});
            }
            input().touchesMoved(moved);
            frames(1);
        }
        std::shuffle(down_.begin(), down_.end(), rng_);
        for (const Finger& f : down_) {
            if (uniform(0, 9) == 0)
                cancel(f.id, f.at);
            else
                up(f.id, f.at);
            frames(uniform(0, 3));
        }
        frames(uniform(1, 10));
    }

    // To the background and back, as when the player switches apps for a moment.
    void trip() {
        background();
        frames(uniform(1, 90));
        foreground();
        frames(uniform(1, 10));
    }
    void background() {
        inBackground_ = true;
        currentApplication()->applicationDidEnterBackground();
    }
    void foreground() {
        inBackground_ = false;
        currentApplication()->applicationWillEnterForeground();
    }

    // Mostly short pauses, sometimes a few seconds of watching.
    void wait() { frames(uniform(0, 24) == 0 ? uniform(120, 300) : uniform(1, 30)); }

    std::mt19937 rng_;
    std::function<void()> frame_;
    long events_ = 0;
    bool inBackground_ = false;
};

} // namespace veil_test
