#pragma once
// Plays the face spa step by step through a scripted player: each step picks its tool at the tray,
// drags it over the step's targets (read from the level's own sprites, so any screen size works) and
// lets go.
#include <vector>

#include "game/levels/spa/FaceSpa.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SpaRobotMoves.h"

namespace veil_test {

class FaceSpaRobot : public LevelRobot<FaceSpa> {
public:
    FaceSpaRobot(FaceSpa& level, ScriptedPlayer& player) : LevelRobot(level, player) {}

    static eng::Vec2 centre(const eng::Rect& r) { return {r.getMidX(), r.getMidY()}; }

    // A point of tool n's box that no higher-numbered pickable tool's box holds, so that n stays held.
    eng::Vec2 pickPoint(int n) const {
        const eng::Rect box = level_.tool(n)->getBoundingBox();
        for (int gy = 1; gy < 10; ++gy) {
            for (int gx = 1; gx < 10; ++gx) {
                const eng::Vec2 p{box.getMinX() + box.size.width * float(gx) / 10,
                                  box.getMinY() + box.size.height * float(gy) / 10};
                bool clear = true;
                for (int m = n + 1; m <= face_spa::kToolCount; ++m) {
                    const eng::Sprite* other = level_.tool(m);
                    if (other->getOpacity() == 255 && other->getBoundingBox().containsPoint(p)) clear = false;
                }
                if (clear) return p;
            }
        }
        return centre(box);
    }

    void take(int n) { player_.press(pickPoint(n)); }

    // The painting steps: the brush passes over every checkpoint.
    void paint(int tool) {
        take(tool);
        const eng::Vec2 brushOffset = tool == 1 ? eng::Vec2{} : level_.levelScale().offset({-45, 85});
        for (int k = 1; k <= level_.eraser().checkpointCount() && level_.heldFlag() == 1; ++k)
            player_.dragTo(level_.eraser().checkpoint(k)->getPosition() - brushOffset, speed());
        player_.release();
    }

    // Where the finger goes for the shower's water spot to be at `spot`.
    eng::Vec2 showerAt(eng::Vec2 spot) const { return spot - level_.levelScale().offset({-140, -100}); }

    // The rinses: the water spot over the face box until the mask is gone and the Next panel shows,
    // after passing over the points `spotFirst` (if any).
    bool rinse(int tool, double maxSeconds = 12, const std::vector<eng::Vec2>& spotFirst = {}) {
        take(tool);
        for (const eng::Vec2& spot : spotFirst)
            player_.dragTo(showerAt(spot), speed());
        const eng::Vec2 target = showerAt(centre(level_.faceBox()->getBoundingBox()));
        player_.dragTo(target, speed());
        const bool done = rubUntil(
            target, [this] { return level_.heldFlag() == 0; }, maxSeconds);
        player_.release();
        return done;
    }

    // Steamer and spray: 200 moves over the face box.
    bool overFace(int tool, double maxSeconds = 8) {
        take(tool);
        const eng::Vec2 target = centre(level_.faceBox()->getBoundingBox());
        player_.dragTo(target, speed());
        const bool done = rubUntil(
            target, [this] { return level_.heldFlag() == 0; }, maxSeconds);
        player_.release();
        return done;
    }

    // Tip-detector steps: the tool's tip visits each target in turn.
    bool tipOver(int tool, DesignPoint tipOffset, const std::vector<eng::Sprite*>& targets,
                 double perTarget) {
        take(tool);
        const eng::Vec2 offset = level_.levelScale().offset(tipOffset);
        for (eng::Sprite* target : targets) {
            if (level_.heldFlag() != 1) break;
            const eng::Vec2 at = target->getPosition() - offset;
            player_.dragTo(at, speed());
            rubUntil(
                at, [&] { return target->getTag() == 10 || level_.heldFlag() != 1; }, perTarget, 1.0f);
        }
        const bool done = level_.heldFlag() == 0;
        player_.release();
        return done;
    }

    bool acne(int row) {
        std::vector<eng::Sprite*> targets;
        for (int k = 1; k <= face_spa::kSpotCount; ++k)
            targets.push_back(level_.acneDetector(row, k));
        return row == 1 ? tipOver(5, face_spa::kAcneRemover.tipOffset, targets, 1)
                        : tipOver(7, face_spa::kAcneBottle.tipOffset, targets, 1);
    }

    bool tweezer() {
        std::vector<eng::Sprite*> targets;
        for (int k = 1; k <= face_spa::kBrowCount; ++k)
            targets.push_back(level_.browDetector(k));
        return tipOver(11, face_spa::kTweezer.tipOffset, targets, 1.5);
    }

    // Drop tools: carried onto a target box and let go there.
    void drop(int tool, const eng::Node* target) {
        take(tool);
        player_.dragTo(world(target), speed());
        player_.release();
    }

    void noseStripAndPeel() {
        drop(6, level_.noseDropBox());
        player_.frames(2);
        player_.tap(world(level_.appliedStrip()));
    }

    void tapNextPanel() { player_.tap(world(level_.nextPanel())); }

    // Takes the towel and wipes the shown drops one by one; true when ten were wiped.
    bool towel(int wipes = 10, double maxSeconds = 6) {
        return wipeDropsWithTowel(level_, player_, face_spa::kDropCount, wipes, maxSeconds);
    }

private:
    template <class Done> bool rubUntil(eng::Vec2 at, Done done, double maxSeconds, float radius = 6) {
        const long frames = long(maxSeconds / player_.frameTime());
        const float r = radius * level_.levelScale().minscale;
        for (long i = 0; i < frames; ++i) {
            if (done()) return true;
            const float a = float(i) * 2.1f;
            player_.move({at.x + r * std::cos(a), at.y + r * std::sin(a)});
        }
        return done();
    }
};

} // namespace veil_test
