/*
 * Runs a hand-shower rinse from pick-up to the shower's return. pick starts the loop sound, follow
 * moves the particles and the spray box with the finger and fades the layers, and its true result
 * tells the level to call finish. The spray box is the hit area, and the pacer's running delay is
 * the only clock of the fade.
 */
#include "game/levels/common/ShowerRinse.h"

#include "engine/action/Actions.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/levels/common/DropsAndTowel.h"
#include "game/levels/common/LevelTemplate.h"
#include "game/levels/common/OpacityRamp.h"
#include "game/shell/ui/Helpers.h"

ShowerRinse ShowerRinse::addTo(eng::Node* layer, const LevelScale& scale) {
    eng::ParticleSystem* particles = eng::ParticleSystem::create("shower1.plist");
    particles->setPosition(scale.onLayer(7150, 200));
    particles->setScaleX(scale.scaleX);
    particles->setScaleY(scale.scaleY);
    layer->addChild(particles, 10);
    eng::Sprite* spray = CreatSprite(layer, "black_1.png", scale.onLayer(7150, 2000), scale.minscale, 15);
    spray->setVisible(false);
    return ShowerRinse(particles, spray);
}

void ShowerRinse::pick(eng::Vec2 touch, const LevelScale& scale) {
    particles_->setVisible(true);
    particles_->setPosition(touch);
    spray_->setPosition(touch + scale.offset({-130, -70}));
    eng::AudioEngine::getInstance()->playEffect("shower.mp3", true);
}

void ShowerRinse::place(eng::Vec2 touch, const LevelScale& scale) {
    particles_->setPosition(touch + scale.offset({-10, 40}));
    // At scales of 1 a touch at (500, 400) puts the particles at (490, 440) and the box at (360,
    // 300).
    spray_->setPosition(touch + scale.offset({-140, -100}));
}

bool ShowerRinse::sprays(std::initializer_list<const eng::Node*> targets) const {
    // The box is tested while hidden, since visibility does not change its bounding box.
    const eng::Rect spray = spray_->getBoundingBox();
    for (const eng::Node* target : targets)
        if (spray.intersectsRect(target->getBoundingBox())) return true;
    return false;
}

bool ShowerRinse::follow(eng::Vec2 touch, const LevelScale& scale,
                         std::initializer_list<const eng::Node*> targets, eng::Node* pacer,
                         std::span<eng::Node* const> faded, DropsAndTowel& drops,
                         const eng::Sprite* nextPanel) {
    place(touch, scale);
    if (!sprays(targets)) return false;
    drops.showHiddenDrops();
    // faded must hold at least one node. The first alone decides when fading stops, so a node that
    // starts more opaque than it is left partly visible.
    const eng::Node* first = faded.front();
    if (first->getOpacity() > 0 && rampReady(pacer)) {
        // From 255 this takes 51 steps, at least 5 s of rubbing. stepOpacity does not pace itself,
        // so the delay is started once for the whole group.
        for (eng::Node* node : faded)
            stepOpacity(node, -5);
        pacer->runAction(eng::DelayTime::create(0.1f));
    }
    // The step that reaches 0 has just started the delay, so completion is reported by a later
    // move that still meets a target.
    return first->getOpacity() == 0 && rampReady(pacer) && !nextPanel->isVisible();
}

bool ShowerRinse::follow(eng::Vec2 touch, const LevelScale& scale, const eng::Node* target, eng::Node* layer,
                         DropsAndTowel& drops, const eng::Sprite* nextPanel) {
    // The layer is its own pacer here, so another action running on it holds the fade back.
    eng::Node* const faded[] = {layer};
    return follow(touch, scale, {target}, layer, faded, drops, nextPanel);
}

void ShowerRinse::park(const LevelScale& scale) {
    particles_->setVisible(false);
    particles_->setPosition(scale.onLayer(7150, 200));
    spray_->setPosition(scale.onLayer(7150, -500));
}

void ShowerRinse::finish(LevelTemplate& level, eng::Sprite* shower, eng::Vec2 home, DropsAndTowel& towel,
                         const LevelScale& scale, const RinseEnd& end) {
    spray_->setPosition(scale.onLayer(7150, 2000));
    park(scale);
    shower->setTexture("shower_2.png");
    // Opacity 254 makes pickUpTools refuse the shower from now on.
    if (end.usedUp) shower->setOpacity(254);
    // Ends the looping shower sound that pick started, along with the other effects.
    level.DelaySound(99);
    std::vector<eng::FiniteTimeAction*> steps{eng::MoveTo::create(0.5f, home)};
    for (eng::Node* node : end.sparkled) {
        // Taken now, not when the sparkle runs, so a node that moves during the 0.5 s return does
        // not shift the point.
        const eng::Vec2 centre = centreOf(node);
        steps.push_back(
            eng::CallFunc::create([&level, node, centre] { level.DelayParticle(1, node, centre); }));
    }
    if (end.afterReturn) steps.push_back(eng::CallFunc::create(end.afterReturn));
    shower->runAction(eng::Sequence::create(steps));
    // Called at once, while the shower is still on its way home.
    if (end.towelComesIn) towel.comeIn(level);
}

void ShowerRinse::finish(LevelTemplate& level, eng::Sprite* shower, eng::Vec2 home, bool usedUp,
                         eng::Node* model, DropsAndTowel& towel, const LevelScale& scale) {
    RinseEnd end;
    end.usedUp = usedUp;
    end.sparkled = {model};
    finish(level, shower, home, towel, scale, end);
}
