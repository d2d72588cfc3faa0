/*
 * Small shared helpers for sounds, ads and sprites, which keep no state of their own.
 */
#include "game/shell/ui/Helpers.h"

#include "engine/base/Random.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "game/shell/java/AdmobHelper.h"
#include "game/shell/state/Globals.h"
#include "game/shell/state/PraiseClips.h"

void playEffectOnce(const char* file) {
    eng::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

// The result is in the node's own unscaled coordinates: a 200 x 100 node gives (100, 50) whatever
// its scale.
eng::Vec2 centreOf(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return {size.width / 2, size.height / 2};
}

// The flags are independent: loading comes first when asked for, and a false show actively hides
// the ad.
void ShowAd(bool show, bool load) {
    if (load) {
        if (ShowAddWork)
            AdmobHelper::loadChartBoost();
        else
            AdmobHelper::loadAdmob();
    }
    if (show)
        AdmobHelper::showAd();
    else
        AdmobHelper::hideAd();
}

void TapSound() {
    playEffectOnce("button.mp3");
}

void Apprication() {
    // The remainder keeps the index within 0 to 14; a draw of 32 picks clip 2.
    playEffectOnce(kPraiseClips[eng::random::next() % kPraiseClips.size()]);
}

eng::Sprite* CreatSprite(eng::Node* parent, const std::string& file, const eng::Vec2& position, float scale,
                         int zOrder) {
    auto* sprite = eng::Sprite::create(file);
    sprite->setScale(scale);
    sprite->setPosition(position);
    parent->addChild(sprite, zOrder);
    return sprite;
}
