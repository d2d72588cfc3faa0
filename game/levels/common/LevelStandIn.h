#pragma once
// What every level does on creation, and nothing more: the banner call, the control panel, touch held off
// until the first tool step has begun, and the per-frame check for a closed pop-up. Level classes whose
// play is not written yet derive from this; each level's own work replaces it.
#include "engine/action/Actions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/scene/Scene.h"
#include "game/shell/Globals.h"
#include "game/shell/Helpers.h"
#include "game/shell/SettingPanel.h"

template <class Level> class LevelStandIn : public eng::Layer {
public:
    static eng::Scene* scene() {
        auto* scene = eng::Scene::create();
        scene->addChild(Level::create());
        return scene;
    }
    static Level* create() { return eng::createObject<Level>(); }

    bool init() override {
        if (!eng::Layer::init()) return false;
        touchListener_ = eng::EventListenerTouchAllAtOnce::create();
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
        ShowAd(Level::kShowsBanner, false);
        static_cast<Level*>(this)->addSprites();
        SetttingPanel(this);
        TouchStatus(false);
        runAction(eng::CallFunc::create([this] { HandIndication(); }));
        schedule([this](float) { checkSchedule(); }, "checkSchedule");
        return true;
    }

    void TouchStatus(bool on) { touchListener_->setEnabled(on); }
    bool touchEnabled() const { return touchListener_->isEnabled(); }

    // The first touch comes about 0.3 s after creation.
    void HandIndication() {
        runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.3f), eng::CallFunc::create([this] { TouchStatus(true); })}));
    }

    void checkSchedule() {
        if (RingIndex == 20) {
            RingIndex = 0;
            TouchStatus(true);
        }
    }

    // The level's own scene content; the stand-ins have none.
    void addSprites() {}

private:
    eng::EventListenerTouchAllAtOnce* touchListener_ = nullptr;
};
