/*
 * Carries a level from creation to its tool steps. init sets the scales, lets the hooks fill the
 * layer, then starts ToolEntry through an action and polls for closed pop-ups every frame. Touch
 * events go through onTouches, which follows a single finger and passes it to the level's touch
 * hooks. There pickUpTools and sendHeldToolHome share heldTool and toolHomePosition, while
 * TouchStatus is the one switch that holds input off during moves.
 */
#include "game/levels/common/LevelTemplate.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/scene/ParticleSystem.h"
#include "game/popups/PopUpTags.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"
#include "game/shell/ui/Helpers.h"
#include "game/shell/ui/PopUpPoll.h"

namespace {

// Travels to onTouches as a plain int, because the header does not know this type.
enum TouchPhase { kBegan, kMoved, kEnded };

} // namespace

// The scales are still 0 here and are filled in by init, so a level's constructor must not lay
// anything out.
LevelTemplate::LevelTemplate(const LevelConfig& config)
    : visibleSize(eng::Director::getInstance()->getVisibleSize()), config_(config) {}

// The order matters: TouchStatus uses touchListener, so the listener comes first, and the scales
// must be set before the hooks that place sprites with them.
bool LevelTemplate::init() {
    if (!eng::Layer::init()) return false;

    auto* listener = eng::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<eng::Touch*>& t, eng::Event*) {
        onTouches(t, kBegan);
    };
    listener->onTouchesMoved = [this](const std::vector<eng::Touch*>& t, eng::Event*) {
        onTouches(t, kMoved);
    };
    // A cancelled touch ends like a lifted one, so no tool is left off its tray with its sound looping.
    listener->onTouchesEnded = [this](const std::vector<eng::Touch*>& t, eng::Event*) {
        onTouches(t, kEnded);
    };
    listener->onTouchesCancelled = listener->onTouchesEnded;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    touchListener = listener;

    ShowAd(config_.showBanner, false);

    // Assigns only the LevelScale base of this object; addHintHands already reads its values.
    static_cast<LevelScale&>(*this) = LevelScale::forVisibleSize(visibleSize, config_.anchorK);

    addDecor();
    addHintHands();
    addEraser();
    addSprites();
    SetttingPanel(this);
    TouchStatus(false);
    // Going through an action keeps ToolEntry out of init, so a level that extends init can finish
    // its own setup before the first step starts.
    runAction(eng::Sequence::create({eng::CallFunc::create([this] { ToolEntry(); })}));
    schedule([this](float dt) { checkSchedule(dt); }, "checkSchedule");

    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [](eng::KeyCode, eng::Event*) {};
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

// Hands 0 to 5 keep their proportions at 0.7 x minscale; hand 6 is stretched by both screen scales
// instead. All start hidden.
void LevelTemplate::addHintHands() {
    for (int n = 0; n < 7; ++n) {
        auto* hand = eng::Sprite::create("Indication_Hand.png");
        if (n < 6) {
            hand->setScale(0.7f * minscale);
        } else {
            hand->setScaleX(scaleX);
            hand->setScaleY(scaleY);
        }
        addChild(hand, 16);
        hand->setVisible(false);
        hintHands[n] = hand;
    }
}

void LevelTemplate::TouchStatus(bool on) {
    touchListener->setEnabled(on);
    // A finger that is down while input goes off is no longer followed; the next touch starts afresh.
    if (!on) followedTouch_ = -1;
}

bool LevelTemplate::isTouchEnabled() const {
    return touchListener->isEnabled();
}

void LevelTemplate::startToolStep() {
    ++toolStep;
    stepCounter = 0;
    // Copied so that the vocal gets the step that asked for it, even if toolStep moves on within
    // the 0.5 s.
    const int step = toolStep;
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.5f), eng::CallFunc::create([this, step] { DelayVocal(step); })}));
}

// Only the first step turns touch on from here; at later steps the level must do it itself.
void LevelTemplate::ToolEntry() {
    startToolStep();
    if (toolStep != 1) return;
    if (config_.touchOnAtFirstEntry)
        TouchStatus(true);
    else
        runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.0f), eng::CallFunc::create([this] { HandIndication(); })}));
}

void LevelTemplate::HandIndication() {
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.3f), eng::CallFunc::create([this] { TouchStatus(true); })}));
}

void LevelTemplate::checkSchedule(float) {
    // Runs before onFrame, so a level that needs touch to stay off can still switch it off in the
    // same frame.
    if (takePopUpClosed()) TouchStatus(true);
    onFrame();
}

bool LevelTemplate::popupListOpen() {
    return Setting != nullptr && Setting->getChildByTag(kMoreGamesListTag) != nullptr;
}

void LevelTemplate::onTouches(const std::vector<eng::Touch*>& touches, int phase) {
    if (touches.empty()) return;
    eng::Touch* touch = nullptr;
    if (phase == kBegan) {
        // One finger at a time: while one is followed, the others neither pick nor move anything.
        if (followedTouch_ >= 0) return;
        touch = touches.front();
    } else {
        // Moves and ends of other fingers are dropped here. After TouchStatus(false) the followed
        // number is -1, so a finger still down gets no touchEnded, even once touch is back on.
        for (eng::Touch* t : touches)
            if (t->getID() == followedTouch_) touch = t;
        if (!touch) return;
    }
    touchPoint = convertToNodeSpace(touch->getLocation());
    switch (phase) {
    case kBegan:
        // The finger is not recorded, so its later moves and its lift are ignored too, even if the
        // list closes meanwhile.
        if (popupListOpen()) return;
        followedTouch_ = touch->getID();
        touchBegan();
        break;
    case kMoved:
        touchMoved();
        break;
    default:
        followedTouch_ = -1;
        touchEnded();
        break;
    }
}

// The loop does not stop at the first hit. If tools 2 and 3 overlap under the finger, the hooks
// run for both, and heldTool and toolHomePosition end up as those of tool 3. A tool at opacity 254
// looks the same but cannot be picked, which is how a used-up tool is locked.
bool LevelTemplate::pickUpTools() {
    bool picked = false;
    for (int n = 1; n <= toolCount_; ++n) {
        eng::Sprite* tool = tools_[n];
        // An empty box (a tool at scale 0) contains nothing.
        if (!tool || tool->getOpacity() != 255 || !tool->getBoundingBox().containsPoint(touchPoint)) continue;
        TapSound();
        // Set before the hooks, since ChangeBeganTexture takes no argument and has to learn the
        // tool from heldTool.
        isToolHeld = 1;
        heldTool = n;
        ChangeBeganTexture();
        onPickingTool(n);
        // Read between the two hooks: a move made in onPickingTool becomes part of the home
        // position, one made in onToolPicked does not.
        toolHomePosition = tool->getPosition();
        tool->setLocalZOrder(15);
        onToolPicked(n);
        picked = true;
    }
    return picked;
}

// With no tool held nothing happens at all: atHome is not called and touch stays as it was.
// Otherwise a wait of 0.3 gives touch back 0.8 s after the call. heldTool keeps its number; only
// the flag drops.
void LevelTemplate::sendHeldToolHome(float waitBeforeTouchOn, std::function<void()> atHome) {
    eng::Sprite* tool = heldSprite();
    if (!tool) return;
    isToolHeld = 0;
    TouchStatus(false);
    std::vector<eng::FiniteTimeAction*> steps;
    steps.push_back(eng::MoveTo::create(0.5f, toolHomePosition));
    steps.push_back(eng::CallFunc::create([this, atHome] {
        if (eng::Sprite* held = heldSprite()) {
            held->setLocalZOrder(12);
            held->setRotation(0);
        }
        ChangeEndTexture();
        if (atHome) atHome();
    }));
    if (waitBeforeTouchOn > 0) steps.push_back(eng::DelayTime::create(waitBeforeTouchOn));
    steps.push_back(eng::CallFunc::create([this] { TouchStatus(true); }));
    // The steps run on the tool itself, so stopping its actions on the way would also lose the
    // reset and the call that turns touch back on.
    tool->runAction(eng::Sequence::create(steps));
}

void LevelTemplate::after(float seconds, std::function<void()> call) {
    runAction(
        eng::Sequence::create({eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(call))}));
}

// Code 99 is caught before the table, so a row with that code would never play. A code without a
// row is silent, and rows sharing a code all play.
void LevelTemplate::DelaySound(int code) {
    auto* audio = eng::AudioEngine::getInstance();
    if (code == 99) {
        audio->stopAllEffects();
        return;
    }
    for (const SoundCode& row : config_.sounds)
        if (row.code == code) audio->playEffect(row.file, row.loop);
}

void LevelTemplate::DelayTask(int code) {
    if (code != 15) return;
    if (Setting) Setting->ViewDone();
    TouchStatus(false);
}

// Kinds 1 and 5 use the same picture but differ in sound and drawing order. Any other kind except
// 2 returns before it makes a sound or a node.
void LevelTemplate::DelayParticle(int kind, eng::Node* parent, eng::Vec2 point) {
    const char* file = nullptr;
    switch (kind) {
    case 1:
    case 5:
        file = "successSparkle_small.plist";
        break;
    case 2:
        file = "starSuccess.plist";
        break;
    default:
        return;
    }
    // Only kind 1 asks the level's gate; kinds 2 and 5 play the sound regardless.
    const bool speaks = kind != 1 || sparkleSpeaks();
    if (speaks) eng::AudioEngine::getInstance()->playEffect("particle.mp3");
    auto* burst = eng::ParticleSystem::create(file);
    burst->setPosition(point);
    parent->addChild(burst);
    // A global order above 0 draws the burst over nodes left at 0, wherever its parent sits in the
    // tree.
    if (kind != 5) burst->setGlobalZOrder(1);
    // Kind 5 never brings praise, and kind 2 does so only when the level's config asks for it.
    if ((kind == 1 && speaks) || (kind == 2 && config_.praiseAfterStars)) onFeedBackSound();
}

void LevelTemplate::onFeedBackSound() {
    Apprication();
}

void LevelTemplate::ToolTapCommon(int n) {
    TapSound();
    isToolHeld = 1;
    heldTool = n;
}

void LevelTemplate::ArrowMove(eng::Sprite* sprite, eng::Vec2 p, int rotation, int mode) {
    sprite->setVisible(true);
    // Without this a second call would leave two endless moves pulling at the same sprite.
    sprite->stopAllActions();
    sprite->setPosition(p);
    sprite->setRotation(float(rotation));
    if (mode == 1) {
        // At scaleX 0.5 the hand swings 30 to each side, and one round takes 1.2 s.
        const eng::Vec2 left{p.x - 60 * scaleX, p.y}, right{p.x + 60 * scaleX, p.y};
        sprite->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::MoveTo::create(0.3f, left), eng::MoveTo::create(0.3f, p),
                                   eng::MoveTo::create(0.3f, right), eng::MoveTo::create(0.3f, p)})));
    } else if (mode == 2) {
        // The bob is in screen points, not scaled.
        sprite->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::MoveTo::create(0.2f, {p.x, p.y - 10}), eng::MoveTo::create(0.2f, p),
                                   eng::MoveTo::create(0.2f, {p.x, p.y + 10})})));
    }
}

// Mode 1 is a 3 s round: the first move goes nowhere and so holds the hand at the start for 1 s,
// then it travels for 1 s and stays hidden for 1 s. Mode 2 ends the hint; other modes change
// nothing.
void LevelTemplate::ArrowMove1(eng::Sprite* sprite, eng::Vec2 from, eng::Vec2 to, int rotation, int mode) {
    if (mode == 1) {
        sprite->setVisible(true);
        sprite->stopAllActions();
        sprite->setPosition(from);
        sprite->setRotation(float(rotation));
        sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::Show::create(), eng::MoveTo::create(1.0f, from), eng::MoveTo::create(1.0f, to),
             eng::Hide::create(), eng::Place::create(from), eng::DelayTime::create(1.0f)})));
    } else if (mode == 2) {
        // The loop has to stop first, or its next Show would bring the hand back.
        sprite->stopAllActions();
        sprite->setVisible(false);
        sprite->setPosition(from);
    }
}
