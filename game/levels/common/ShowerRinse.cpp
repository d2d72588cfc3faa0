#include "game/levels/common/ShowerRinse.h"

#include "engine/action/Actions.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/levels/common/DropsAndTowel.h"
#include "game/levels/common/LevelTemplate.h"
#include "game/levels/common/OpacityRamp.h"
#include "game/shell/Helpers.h"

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

bool ShowerRinse::follow(eng::Vec2 touch, const LevelScale& scale, const eng::Node* target, eng::Node* layer,
                         DropsAndTowel& drops, const eng::Sprite* nextPanel) {
    particles_->setPosition(touch + scale.offset({-10, 40}));
    spray_->setPosition(touch + scale.offset({-140, -100}));
    if (!spray_->getBoundingBox().intersectsRect(target->getBoundingBox())) return false;
    drops.showHiddenDrops();
    if (layer->getOpacity() > 0) rampOpacity(layer, layer, -5);
    return rampReady(layer) && !nextPanel->isVisible();
}

void ShowerRinse::park(const LevelScale& scale) {
    particles_->setVisible(false);
    particles_->setPosition(scale.onLayer(7150, 200));
    spray_->setPosition(scale.onLayer(7150, -500));
}

void ShowerRinse::finish(LevelTemplate& level, eng::Sprite* shower, eng::Vec2 home, bool usedUp,
                         eng::Node* model, DropsAndTowel& towel, const LevelScale& scale) {
    spray_->setPosition(scale.onLayer(7150, 2000));
    park(scale);
    shower->setTexture("shower_2.png");
    if (usedUp) shower->setOpacity(254);
    level.DelaySound(99);
    const eng::Vec2 centre = centreOf(model);
    shower->runAction(eng::Sequence::create(
        {eng::MoveTo::create(0.5f, home),
         eng::CallFunc::create([&level, model, centre] { level.DelayParticle(1, model, centre); })}));
    towel.comeIn(level);
}
