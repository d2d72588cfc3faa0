/*
 * Runs the falling drops and the towel that wipes them as timed actions, with touch switched off
 * while the towel moves on its own after a wipe or a release. A rinse shows the drops and ends
 * with comeIn(); then canTake(), take() and repeated wipe() calls follow the finger until the
 * tenth drop or release(). leave() clears the count for the next rinse. The drops and the towel
 * must have been created first, since the other methods use their pointers unchecked.
 */
#include "game/levels/common/DropsAndTowel.h"

#include "engine/action/Actions.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "game/levels/common/LevelTemplate.h"
#include "game/levels/common/SoundThrottle.h"
#include "game/shell/ui/Helpers.h"

void DropsAndTowel::createDrops(eng::Node* level, const DesignPoint* starts, const LevelScale& scale,
                                float fall, int z) {
    scale_ = scale;
    for (int i = 1; i <= kDropCount; ++i) {
        const eng::Vec2 start = scale.modelAnchored(starts[i]);
        eng::Sprite* drop = eng::Sprite::create("drop.png");
        drop->setPosition(start);
        drop->setScale(scale.minscale);
        level->addChild(drop, z);
        drop->setVisible(false);
        // The wait is inside the repeated sequence, so it recurs in each round: drop 1 takes 5.2 s
        // a round and drop 10 takes 0.9 + 5.2 = 6.1 s, which keeps them from falling in step. The
        // fade outlasts the fall by 0.2 s, so the jump back to the start happens while the drop is
        // fully transparent. The last fade restores the opacity, without which the drop would stay
        // invisible from the second round on.
        drop->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::DelayTime::create(float(i - 1) * 0.1f),
             eng::Spawn::create({eng::MoveTo::create(5.0f, {start.x, start.y - fall * scale.scaleY}),
                                 eng::FadeTo::create(5.2f, 0)}),
             eng::Place::create(start), eng::FadeTo::create(0.0f, 255)})));
        drops_[i] = drop;
    }
}

void DropsAndTowel::createTowel(eng::Node* level, const LevelScale& scale) {
    scale_ = scale;
    towel_ = eng::Sprite::create("towel.png");
    towel_->setPosition(scale.onLayer(1470, 635));
    towel_->setScale(scale.minscale);
    level->addChild(towel_, 10);
}

void DropsAndTowel::showHiddenDrops() {
    for (int i = 1; i <= kDropCount; ++i)
        if (!drops_[i]->isVisible()) drops_[i]->setVisible(true);
}

void DropsAndTowel::hideDrops() {
    for (int i = 1; i <= kDropCount; ++i)
        drops_[i]->setVisible(false);
}

// The test for running actions matters because take() stores the current position as home: a towel
// caught in mid-slide would later return to a point on its way.
bool DropsAndTowel::canTake(eng::Vec2 point) const {
    return towel_->getBoundingBox().containsPoint(point) && towel_->getNumberOfRunningActions() == 0;
}

void DropsAndTowel::take() {
    held_ = true;
    home_ = towel_->getPosition();
    TapSound();
}

void DropsAndTowel::wipe(eng::Vec2 point, eng::Node* tipBox, eng::Node* soundHolder, LevelTemplate& level,
                         eng::Node* model, eng::Node* secondModel) {
    towel_->setPosition(point);
    tipBox->setPosition(point);
    // Until the tenth drop goes, a move ends here and the towel just stays at the finger.
    if (!wipeDrops(tipBox, soundHolder)) return;
    held_ = false;
    level.TouchStatus(false);
    const eng::Vec2 centre = centreOf(model);
    // The towel needs 0.5 + 0.2 + 0.5 = 1.2 s to go home and off to the right; then the sparkle
    // starts and touch returns. The level is captured by reference, so it must still exist when
    // these calls run.
    towel_->runAction(eng::Sequence::create(
        {eng::MoveTo::create(0.5f, home_), eng::DelayTime::create(0.2f),
         eng::MoveTo::create(0.5f, {1300 * scale_.scaleX, home_.y}),
         eng::CallFunc::create([&level, model, centre] { level.DelayParticle(1, model, centre); }),
         eng::CallFunc::create([&level] { level.TouchStatus(true); })}));
    if (!secondModel) return;
    const eng::Vec2 second = centreOf(secondModel);
    // The 1.2 s delay equals the length of the towel's way, so both models sparkle together. A
    // change to the towel's times has to be made here too.
    level.runAction(eng::Sequence::create(
        {eng::DelayTime::create(1.2f), eng::CallFunc::create([&level, secondModel, second] {
             level.DelayParticle(1, secondModel, second);
         })}));
}

bool DropsAndTowel::wipeDrops(const eng::Node* tipBox, eng::Node* soundHolder) {
    bool tenth = false;
    for (int i = 1; i <= kDropCount; ++i) {
        eng::Sprite* drop = drops_[i];
        if (!drop->isVisible() || !tipBox->getBoundingBox().intersectsRect(drop->getBoundingBox())) continue;
        drop->setVisible(false);
        playThrottled(soundHolder, "towel_use.mp3", 0.44f);
        // Only shown drops get this far, so one drop cannot count twice while it stays hidden. The
        // test is for equality: if the drops were shown again without resetWipeCount(), the count
        // would go on to 11 and no call would return true.
        if (++wipeCount_ == kDropCount) tenth = true;
    }
    return tenth;
}

void DropsAndTowel::release(LevelTemplate& level) {
    held_ = false;
    level.TouchStatus(false);
    towel_->runAction(eng::Sequence::create(
        {eng::MoveTo::create(0.5f, home_), eng::CallFunc::create([&level] { level.TouchStatus(true); })}));
}

// Touch returns 0.7 + 0.5 = 1.2 s after the call. It is not switched off here, so a caller that
// wants it off during the slide does that first.
void DropsAndTowel::comeIn(LevelTemplate& level) {
    towel_->runAction(eng::Sequence::create({eng::MoveTo::create(0.7f, scale_.modelAnchored(670, 635)),
                                             eng::DelayTime::create(0.5f),
                                             eng::CallFunc::create([&level] { level.TouchStatus(true); })}));
}

void DropsAndTowel::leave() {
    resetWipeCount();
    towel_->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.2f), eng::MoveTo::create(0.5f, scale_.modelAnchored(1300, 635))}));
    hideDrops();
}
