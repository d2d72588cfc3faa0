// The henna paste view's work once a tool is delivered: the three pours, the pestle's taps, the
// stirring and the two spoonfuls that end the view.
#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "game/levels/common/SoundThrottle.h"
#include "game/levels/mehndi_makeup/Mahendi1.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"
#include "game/shell/ui/Helpers.h"

using namespace mahendi1;

namespace {

eng::CallFunc* call(std::function<void()> f) {
    return eng::CallFunc::create(std::move(f));
}

} // namespace

// Step 5 has no case, because touchMoved hands its moves to stir and returns first.
void Mahendi1::deliver() {
    switch (toolStep) {
    case 1:
        tipLeaves();
        break;
    case 2:
        placePestle();
        break;
    case 3:
        pourTea();
        break;
    case 4:
        dropOil();
        break;
    case 6:
        fillCone();
        break;
    default:
        break;
    }
}

// Builds the tail shared by the leaves, tea and oil deliveries: 0.5 s home, 0.2 s pause, 0.5 s
// out, then ToolEntry, 1.2 s in all. It moves whichever node runs the outer sequence.
eng::FiniteTimeAction* Mahendi1::homeAndAway(eng::Node* sparkleOn, bool restPicture) {
    // Copied while the sequence is built, so both moves use this pick's home even if the member
    // changes meanwhile.
    const eng::Vec2 home = toolHomePosition;
    return eng::Sequence::create({eng::MoveTo::create(0.5f, home), call([this, sparkleOn, restPicture] {
                                      if (restPicture) ChangeEndTexture();
                                      DelayParticle(1, sparkleOn, centreOf(sparkleOn));
                                  }),
                                  eng::DelayTime::create(0.2f),
                                  eng::MoveTo::create(0.5f, {home.x + 1500 * scaleX, home.y}),
                                  call([this] { ToolEntry(); })});
}

// One sequence on the bowl, 7.4 s long: 0.7 s to reach the pot and tilt, 5 s of pouring, 0.5 s to
// stop and straighten, and 1.2 s in homeAndAway.
void Mahendi1::tipLeaves() {
    TouchStatus(false);
    eng::Sprite* bowl = sprite(kLeafBowl);
    bowl->setTag(kDeliveredTag);
    bowl->runAction(eng::Sequence::create(
        {eng::MoveTo::create(0.5f, modelAnchored(420, 552)), eng::RotateTo::create(0.2f, -50), call([this] {
             DelaySound(3);
             particles(kLeafShower)->resetSystem();
             // The two fades run on other nodes beside the bowl's own 5 s delay, so the three
             // lengths have to be changed together.
             parts_[kPotLeaves]->runAction(eng::FadeTo::create(5.0f, 255));
             parts_[kLeafPicture]->runAction(eng::FadeTo::create(5.0f, 0));
         }),
         eng::DelayTime::create(5.0f), call([this] {
             DelaySound(99);
             particles(kLeafShower)->stopSystem();
         }),
         eng::DelayTime::create(0.3f), eng::RotateTo::create(0.2f, 0), homeAndAway(parts_[kPot], false)}));
}

// Swaps the carried pestle for the one in the pot. touchBegan wants both the tag and a visible
// hint before it accepts a tap, so both are set here. ToolEntry follows only after the third
// landing.
void Mahendi1::placePestle() {
    parts_[kPestle]->setTag(kDeliveredTag);
    parts_[kPestle]->setVisible(false);
    parts_[kPestleInPot]->setVisible(true);
    parts_[kPestleInPot]->setTag(kPickableTag);
    parts_[kTapHint]->setVisible(true);
}

// The jump ends where it began, so the pestle's place does not drift from tap to tap.
void Mahendi1::tapPestle() {
    eng::Sprite* pestle = sprite(kPestleInPot);
    parts_[kTapHint]->setVisible(false);
    pestle->setTexture("ma1_hammer_1.png");
    pestle->runAction(eng::Sequence::create(
        {eng::JumpTo::create(1.0f, pestle->getPosition(), 150, 1), call([this] { pestleLanded(); })}));
}

// Counts the landing and shows its row: leaves at opacity 200 and paste at 50 after the first, 150
// and 150 after the second, 0 and 255 after the third. The first two bring back the hint, which
// lets the next tap in; the third leaves it hidden and sends the pestle away.
void Mahendi1::pestleLanded() {
    eng::Sprite* pestle = sprite(kPestleInPot);
    pestle->setTexture("ma1_hammer_2.png");
    ++stepCounter;
    if (stepCounter < 1 || stepCounter > kLandingCount) return;
    const Landing& landing = kLandings[stepCounter];
    parts_[kPotLeaves]->setOpacity(uint8_t(landing.leaves));
    parts_[kPotPaste]->setOpacity(uint8_t(landing.paste));
    if (landing.hintAgain) {
        parts_[kTapHint]->setVisible(true);
        return;
    }
    pestle->setTexture("ma1_hammer_1.png");
    const eng::Vec2 at = pestle->getPosition();
    pestle->runAction(
        eng::Sequence::create({eng::MoveTo::create(0.5f, {at.x, at.y + 100}), eng::DelayTime::create(0.2f),
                               eng::MoveTo::create(0.5f, {at.x + 1500, at.y}), eng::Hide::create(),
                               call([this] { DelayParticle(1, parts_[kPot], centreOf(parts_[kPot])); }),
                               eng::DelayTime::create(1.0f), call([this] { ToolEntry(); })}));
}

// Lasts 8.1 s with homeAndAway. The cup has one picture while it pours, its held picture once
// upright, and its rest picture when it is home.
void Mahendi1::pourTea() {
    TouchStatus(false);
    eng::Sprite* cup = sprite(kTeaCup);
    cup->setTag(kDeliveredTag);
    cup->runAction(eng::Sequence::create({eng::MoveTo::create(0.5f, modelAnchored(380, 400)),
                                          eng::RotateTo::create(0.2f, -90), call([this, cup] {
                                              DelaySound(1);
                                              particles(kTeaStream)->resetSystem();
                                              cup->setTexture("ma2_tea_water_3.png");
                                              parts_[kTeaLayer]->runAction(eng::FadeTo::create(5.0f, 255));
                                          }),
                                          eng::DelayTime::create(5.0f), call([this] {
                                              DelaySound(99);
                                              particles(kTeaStream)->stopSystem();
                                          }),
                                          eng::DelayTime::create(1.0f), eng::RotateTo::create(0.2f, 0),
                                          call([cup] { cup->setTexture("ma2_tea_water_2.png"); }),
                                          homeAndAway(parts_[kPasteBowl], true)}));
}

// The bottle stays tilted for 4 s; the last drop is gone at 3.2 s, so the bottle does not turn
// back with a drop still showing.
void Mahendi1::dropOil() {
    TouchStatus(false);
    eng::Sprite* bottle = sprite(kOilBottle);
    bottle->setTag(kDeliveredTag);
    bottle->runAction(eng::Sequence::create(
        {eng::MoveTo::create(0.5f, modelAnchored(380, 400)), eng::RotateTo::create(0.2f, -90),
         call([this, bottle] {
             bottle->setTexture("ma2_nilgiri_3.png");
             // The bottle stays open for the rest of the view.
             parts_[kBottleTop]->setVisible(false);
             // Drop i appears after i seconds, travels for 1 s and fades out while the oil layer
             // steps up. For i = 1 the drop starts at 1 s and the layer goes from 100 to 180
             // between 2 and 2.2 s, so the layer's three fades never overlap.
             for (int i = 0; i < 3; ++i) {
                 eng::Node* drop = parts_[kOilDrop1 + i];
                 const eng::Vec2 at = drop->getPosition();
                 const float d = float(i);
                 drop->runAction(eng::Sequence::create(
                     {eng::DelayTime::create(d), eng::Show::create(), call([this] { DelaySound(2); }),
                      eng::MoveTo::create(1.0f, {at.x - 50, at.y}), eng::FadeTo::create(0.2f, 0)}));
                 parts_[kOilLayer]->runAction(eng::Sequence::create(
                     {eng::DelayTime::create(d + 1), eng::FadeTo::create(0.2f, uint8_t(kOilOpacities[i]))}));
             }
         }),
         eng::DelayTime::create(4.0f), eng::RotateTo::create(0.2f, 0),
         call([bottle] { bottle->setTexture("ma2_nilgiri_2.png"); }),
         homeAndAway(parts_[kPasteBowl], true)}));
}

// Runs on the touch moves of step 5, so a finger held still adds nothing. Outside x 128 to 330 and
// y 178 to 276 the spoon stays at its last spot, though the count can still go on.
void Mahendi1::stir() {
    eng::Node* bowl = parts_[kPasteBowl];
    eng::Node* spoon = parts_[kStirringSpoon];
    const eng::Vec2 p = bowl->convertToNodeSpace(touchPoint);
    if (p.x >= kStirLeft && p.x <= kStirRight && p.y >= kStirBottom && p.y <= kStirTop) spoon->setPosition(p);
    // Both boxes are in their own bowl's picture space, compared as they stand.
    if (!spoon->getBoundingBox().intersectsRect(parts_[kLeafPicture]->getBoundingBox()) ||
        spoon->getTag() != kPickableTag)
        return;
    // The table and the background serve as two separate timers; on a shared node the sound's 0.81
    // s delay would block the count.
    playThrottled(parts_[kTable], "add butter.mp3", 0.81f);
    // However fast the moves arrive, there is at most one count per 0.1 s, so 60 counts take about
    // 5.9 s or more.
    if (paceOn(parts_[kBackground], 0.1f)) ++stepCounter;
    // Both layers are drawn over the paste and would cover its stirring pictures.
    if (stepCounter == 1) {
        parts_[kTeaLayer]->setOpacity(0);
        parts_[kOilLayer]->setOpacity(0);
    }
    for (const StirPicture& picture : kStirPictures)
        if (picture.count == stepCounter) sprite(kPaste)->setTexture(picture.paste);
    // Happens once: stirred changes the tag, so later moves return above although the count is
    // still 60.
    if (stepCounter == kStirCounts) stirred();
}

void Mahendi1::stirred() {
    DelaySound(99);
    isToolHeld = 0;
    eng::Sprite* spoon = sprite(kStirringSpoon);
    spoon->setTexture("ma2_spoon.png");
    // Delivered: it cannot be taken again while it slides out.
    spoon->setTag(kDeliveredTag);
    spoon->runAction(eng::Sequence::create(
        {eng::MoveTo::create(0.5f, {992, 300}),
         call([this] { DelayParticle(1, parts_[kPasteBowl], centreOf(parts_[kPasteBowl])); }),
         eng::DelayTime::create(0.5f), call([this] { ToolEntry(); })}));
}

// The paste's tag remembers a scoop when the spoon is let go before the cone: picked again at
// count 0, it finds tag 10, changes nothing and is still full. The second scoop needs count 1,
// which fillCone sets.
void Mahendi1::takeSpoonful() {
    eng::Node* paste = parts_[kPaste];
    if (stepCounter == 0 && paste->getTag() != kOneSpoonfulTag && paste->getTag() != kTwoSpoonfulsTag) {
        paste->setTag(kOneSpoonfulTag);
        paste->setScale(0.9f);
        parts_[kSpoonFilling]->setVisible(true);
    } else if (stepCounter == 1 && paste->getTag() == kOneSpoonfulTag) {
        paste->setTag(kTwoSpoonfulsTag);
        paste->setScale(0.8f);
        parts_[kSpoonFilling]->setVisible(true);
    }
}

// Three nodes run in step: the spoon is tilted from 0.2 to 0.5 s, its filling slides out in that
// same time, and the cone's filling grows from 0.3 to 0.5 s. At 1.2 s the spoon is home and
// spoonfulEnd decides what follows.
void Mahendi1::fillCone() {
    ++stepCounter;
    eng::Sprite* spoon = sprite(kScoopSpoon);
    // Delivered until the spoonful is in: a pick while it tips would take its home mid-move.
    spoon->setTag(kDeliveredTag);
    spoon->setPosition(modelAnchored(284, 692));
    spoon->runAction(eng::Sequence::create(
        {eng::RotateTo::create(0.2f, -40), eng::DelayTime::create(0.3f), eng::RotateTo::create(0.2f, 0),
         eng::MoveTo::create(0.5f, toolHomePosition), call([this] { spoonfulEnd(); })}));
    eng::Node* filling = parts_[kSpoonFilling];
    const eng::Vec2 at = filling->getPosition();
    // Hidden first and then put back at the spoon's centre, ready for the second spoonful.
    filling->runAction(
        eng::Sequence::create({eng::DelayTime::create(0.2f), eng::MoveTo::create(0.3f, {at.x - 70, at.y}),
                               eng::Hide::create(), eng::Place::create(centreOf(spoon))}));
    // The cone's filling starts at scale 0 in the table, so the two spoonfuls take it to 0.5 and
    // then to 1.
    eng::Node* cone = parts_[kConeFilling];
    cone->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.3f), eng::ScaleTo::create(0.2f, cone->getScale() + 0.5f)}));
}

void Mahendi1::spoonfulEnd() {
    // HandIndication makes the spoon pickable again for the second spoonful. After that one the
    // tag stays delivered, so the spoon cannot be taken while it leaves.
    if (stepCounter == 1) {
        HandIndication();
        return;
    }
    parts_[kScoopSpoon]->runAction(eng::MoveTo::create(0.5f, {1500 * scaleX, toolHomePosition.y}));
    eng::Node* bowl = parts_[kPasteBowl];
    bowl->runAction(eng::MoveTo::create(0.5f, {1500 * scaleX, bowl->getPosition().y}));
    eng::Sprite* cone = sprite(kCone);
    cone->runAction(eng::Sequence::create(
        {call([this, cone] {
             cone->setTexture("ma2_cone_pack.png");
             parts_[kConeFront]->setVisible(false);
             parts_[kConeFilling]->setVisible(false);
         }),
         eng::JumpTo::create(0.5f, {384 * scaleX, cone->getPosition().y}, 100, 1), call([this, cone] {
             DelayParticle(1, cone, centreOf(cone));
             if (Setting) Setting->ViewDone();
         })}));
}
