#pragma once
// The shape every level class shares: the creation sequence, the scale rule, the touch switch, the
// per-frame pop-up check, the tool step, picking a tray tool up and sending it home, and the
// dispatchers for delayed sounds, tasks and particles with the spoken praise. Each level gives its
// own values (anchor K, banner, sound table) and overrides the hooks where it differs.
#include <functional>
#include <new>
#include <span>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/levels/common/LevelScale.h"
#include "game/levels/common/LevelSounds.h"

namespace eng {
class EventListenerTouchAllAtOnce;
class Touch;
class Event;
} // namespace eng

// What differs between level classes in the shared parts of the template.
struct LevelConfig {
    float anchorK = 0;                 // vertical anchor K of the scale rule
    bool showBanner = false;           // the creation's ShowAd(show, false)
    std::span<const SoundCode> sounds; // the level's DelaySound table; 99 always stops everything
    bool touchOnAtFirstEntry = false;  // touch on in the first ToolEntry itself, not 0.3 s later
    bool praiseAfterStars = false;     // DelayParticle kind 2 also speaks the praise (the choice levels)
};

class LevelTemplate : public eng::Layer, protected LevelScale {
public:
    // The static factory and the scene factory of every level class.
    template <class Level> static Level* createLevel() {
        Level* level = new (std::nothrow) Level();
        if (level && level->init()) {
            level->autorelease();
            return level;
        }
        delete level;
        return nullptr;
    }
    template <class Level> static eng::Scene* createLevelScene() {
        eng::Scene* scene = eng::Scene::create();
        if (Level* level = createLevel<Level>()) scene->addChild(level);
        return scene;
    }

    bool init() override;

    virtual void addSprites() = 0;
    virtual void TouchStatus(bool on);
    virtual void ToolEntry();
    virtual void HandIndication();
    void checkSchedule(float dt);
    void DelayVocal(int) {}
    void DelaySound(int code);
    virtual void DelayTask(int code);
    virtual void DelayParticle(int kind, eng::Node* parent, eng::Vec2 point);
    void onFeedBackSound();
    // The common part of picking a tool by tap: the click, and tool number n held, so that the flag
    // and the held tool always agree.
    void ToolTapCommon(int n);
    void ArrowMove(eng::Sprite* sprite, eng::Vec2 p, int rotation, int mode);
    void ArrowMove1(eng::Sprite* sprite, eng::Vec2 from, eng::Vec2 to, int rotation, int mode);
    virtual void ChangeBeganTexture() {}
    virtual void ChangeEndTexture() {}

    bool isTouchEnabled() const;
    const LevelScale& levelScale() const { return *this; }
    int heldFlag() const { return isToolHeld; }
    int heldToolNumber() const { return heldTool; }
    eng::Sprite* hintHand(int n) const { return hintHands[n]; }

protected:
    explicit LevelTemplate(const LevelConfig& config);

    // Creation hooks, in the order of the creation sequence.
    virtual void addDecor() {}
    virtual void addHintHands();
    virtual void addEraser() {}
    // Per-frame polling beside the pop-up check (video locks).
    virtual void onFrame() {}
    // Whether a kind-1 sparkle also plays "particle.mp3" and the spoken praise (a level's praise gate).
    virtual bool sparkleSpeaks() { return true; }

    // The level's play on the one touch it follows; touchPoint is set before each call. Touches that
    // begin while the control panel shows a pop-up list are not followed at all.
    virtual void touchBegan() {}
    virtual void touchMoved() {}
    virtual void touchEnded() {}

    // The tray tools tested by the pick-up rule, numbered from 1; the return rule finds the held tool here.
    void setTools(eng::Sprite* const* tools, int count) {
        tools_ = tools;
        toolCount_ = count;
    }
    // Every tool whose box holds the touch point at opacity 255 is picked in order of number; the
    // highest-numbered one stays held. Returns whether one was picked.
    bool pickUpTools();
    // Between ChangeBeganTexture and storing the home position.
    virtual void onPickingTool(int) {}
    // After the z order: the tool's own start effects.
    virtual void onToolPicked(int) {}
    // The return rule's move: touch off, 0.5 s home, z 12, rotation 0, ChangeEndTexture, then (after an
    // optional wait) touch on. The reset acts on whichever tool is held when it runs.
    void sendHeldToolHome(float waitBeforeTouchOn = 0, std::function<void()> atHome = {});
    eng::Sprite* heldSprite() const {
        return heldTool > 0 && heldTool <= toolCount_ ? tools_[heldTool] : nullptr;
    }

    // The start every tool step shares: the step number up by one, its counter back to 0, and the
    // step's vocal 0.5 s later. Levels that bring their own tools in call it first in their ToolEntry.
    void startToolStep();

    // Runs a one-shot call of the level after a delay, on the layer's own actions.
    void after(float seconds, std::function<void()> call);

    // True while the control panel holds an open pop-up list (a child tagged kMoreGamesListTag).
    static bool popupListOpen();

    eng::Size visibleSize;
    eng::EventListenerTouchAllAtOnce* touchListener = nullptr;
    eng::Vec2 touchPoint;
    int isToolHeld = 0;
    int heldTool = 0;
    eng::Vec2 toolHomePosition;
    int toolStep = 0;
    int stepCounter = 0;
    eng::Sprite* hintHands[7] = {};

private:
    void onTouches(const std::vector<eng::Touch*>& touches, int phase);

    LevelConfig config_;
    eng::Sprite* const* tools_ = nullptr;
    int toolCount_ = 0;
    int followedTouch_ = -1;
};
