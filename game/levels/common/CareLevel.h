#pragma once
// The care levels (the face, hair and limb spas and the henna view) share one frame: a held tool
// follows the finger and does what its own handler says, a tool let go goes through its own release or
// the level's, and each phase begins the same way (the Next panel pressed, the phase counted, the towel
// away, every tray and tool at scale 0 to grow in again, the checkpoints open, the step count at 0).
#include "game/levels/common/LevelTemplate.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

namespace eng {
class AudioEngine;
class Node;
class Sprite;
} // namespace eng
class DropsAndTowel;
class Eraser;

class CareLevel : public LevelTemplate {
protected:
    using LevelTemplate::LevelTemplate;

    // What one named tool does while it is held: on each move (it already follows the finger) and when
    // it is let go. No move: it only follows; no release: the level's releaseTool().
    struct ToolHandlers {
        int tool;
        std::function<void()> move;
        std::function<void()> release;
    };
    // The level's table of handlers by named tool (its tools are those given to setTools).
    void setToolHandlers(std::initializer_list<ToolHandlers> handlers);

    // A held tool follows the finger and does its move; false when no tool is held.
    bool moveHeldTool();
    // A held tool is let go through its release or releaseTool(); false when no tool is held.
    bool releaseHeldTool();
    virtual void releaseTool() = 0;

    // The start of every phase change. towelLeaves sends the level's towel (or its drops) away; a level
    // without checkpoints gives no eraser.
    void beginPhaseChange(eng::Sprite* nextPanel, int& phase, const std::function<void()>& towelLeaves,
                          std::initializer_list<std::span<eng::Sprite* const>> shrunk, Eraser* eraser);

    // The end every paint step shares: touch off, the whole painted layer shown (also where the brush
    // never passed), the tool no longer held, the brush parked, every sound stopped and the tool used.
    // Returns the tool, which the level sends home its own way.
    eng::Sprite* endPaintStep(Eraser& eraser, eng::Sprite* brush);

    // The touch end of a level with a towel and a rub: the held tool is let go, else the towel, else the
    // rub stops.
    void endTouch(DropsAndTowel& towel);
    virtual void stopRub() {}
    bool rubActive_ = false;

    // The end of a rub: every sound stops, the throttled rub sound's delay on its holder too, so that
    // the next rub sounds at once, and the rubbing hand hides.
    void endRub(eng::Node* soundHolder, eng::Sprite* rubHand);

    static eng::AudioEngine* audio();

private:
    const ToolHandlers* handlersOf(int tool) const;

    std::vector<ToolHandlers> handlers_;
};
