#pragma once
// The ten water drops that a rinse shows falling from the model, and the towel that wipes them: it
// waits off screen, slides in when a rinse ends, wipes the shown drops under its tip box (ten complete
// it) and slides off again with the next phase, wiped or not.
#include "engine/base/Vec2.h"
#include "game/levels/common/DesignPoint.h"
#include "game/levels/common/LevelScale.h"

namespace eng {
class Node;
class Sprite;
} // namespace eng

class LevelTemplate;

class DropsAndTowel {
public:
    static constexpr int kDropCount = 10;

    // Drops 1..10 "drop.png" at the model-anchored starts (slot 0 unused), hidden, at scale minscale on
    // the level at z. Each repeats forever, shown or not: wait (i - 1) x 0.1 s; fall `fall` x scaleY in
    // 5 s while fading out in 5.2 s; back to its start at full opacity.
    void createDrops(eng::Node* level, const DesignPoint* starts, const LevelScale& scale, float fall, int z);
    // The towel "towel.png" at scale minscale, parked at stretched (1470, 635) on the level at z 10.
    void createTowel(eng::Node* level, const LevelScale& scale);

    void showHiddenDrops();
    void hideDrops();

    // Taking the towel: its box holds the point and it runs no action.
    bool canTake(eng::Vec2 point) const;
    // Takes it: held, its home is where it stands, "button.mp3".
    void take();
    // The towel and the tip box at the point, then the drops wiped. The tenth sends the towel home,
    // then 0.2 s later off to the right, with a sparkle on the model (and 1.2 s after the tenth one on
    // the second model, when there is one); touch is off while it goes.
    void wipe(eng::Vec2 point, eng::Node* tipBox, eng::Node* soundHolder, LevelTemplate& level,
              eng::Node* model, eng::Node* secondModel = nullptr);
    // The drops under the tip box: each shown one that it meets is hidden, with "towel_use.mp3"
    // throttled on the holder (0.44 s), and counted. True when this call wiped the tenth.
    bool wipeDrops(const eng::Node* tipBox, eng::Node* soundHolder);
    void resetWipeCount() { wipeCount_ = 0; }
    // Let go before the tenth drop: back home in 0.5 s with touch off.
    void release(LevelTemplate& level);
    // End of a rinse: in 0.7 s to fitted (670, 635), then 0.5 s later touch comes on.
    void comeIn(LevelTemplate& level);
    // Next phase: the wipe count restarts, the towel leaves after 0.2 s in 0.5 s to fitted (1300, 635)
    // and every drop is hidden.
    void leave();

    eng::Sprite* drop(int i) const { return drops_[i]; }
    eng::Sprite* towel() const { return towel_; }
    int wipeCount() const { return wipeCount_; }
    bool held() const { return held_; }

private:
    LevelScale scale_;
    eng::Sprite* drops_[kDropCount + 1] = {};
    eng::Sprite* towel_ = nullptr;
    eng::Vec2 home_;
    int wipeCount_ = 0;
    bool held_ = false;
};
