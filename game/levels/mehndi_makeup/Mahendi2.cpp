// The design choice: the list of twelve thumbnails and what a tap on one does.
#include "game/levels/mehndi_makeup/Mahendi2.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/levels/common/LevelSprites.h"
#include "game/levels/common/ScrollList.h"
#include "game/levels/mehndi_makeup/MehndiSounds.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/state/Globals.h"

// Twelve thumbnail buttons sit in a scrolling list, and the tag on each is the design number. A
// tap runs BtnAction, which stores that number in the global MahendiNo, locks touch and schedules
// Next_Wait, which opens the next view. That view builds its image names from MahendiNo when it is
// made, so the number must be stored before the change of screen.
Mahendi2::Mahendi2() : LevelTemplate(LevelConfig{192, false, mehndi::kDelaySounds}) {}

eng::Scene* Mahendi2::scene() {
    return createLevelScene<Mahendi2>();
}

Mahendi2* Mahendi2::create() {
    return createLevel<Mahendi2>();
}

void Mahendi2::addDecor() {
    background_ = addStretched(this, "ma1_bg.png", onLayer(384, 512), scaleX, scaleY, 0);
    SubView = 2;
}

void Mahendi2::addSprites() {
    const float ms = minscale;
    addHidden(this, "detect_hotizontal.png", modelAnchored(295, 515), ms, 16);
    addHidden(this, "detectSpr_img.png", onLayer(502, 394), 0.3f * ms, 17);

    designList_ =
        addScrollList(this, eng::ui::ScrollView::Direction::VERTICAL, {0, 0},
                      eng::Size(768 * scaleX, 1024 * scaleY), eng::Size(768 * scaleX, 2400 * scaleY), 0);

    for (int i = 1; i <= kDesignCount; ++i) {
        auto* button = eng::ui::Button::create("ma3_thumb_" + std::to_string(i) + ".png", "", "",
                                               eng::ui::TextureResType::LOCAL);
        button->setScale(ms);
        // The tag must equal the number in the thumbnail's file name, since it later selects the
        // matching design images.
        button->setTag(i);
        button->setPosition(onLayer(384, 512));
        button->addClickEventListener([this](eng::Ref* sender) { BtnAction(sender); });
        designList_->addChild(button, 10);
        buttons_[i] = button;
    }
    // Two columns; each row 370 below the one above, from 2100 down.
    buttons_[1]->setPosition(onLayer(205, 2100));
    buttons_[2]->setPosition(onLayer(565, 2100));
    // Heights come from the button two places earlier, so 1 and 2 must be placed first. Button 12
    // ends five rows down: 2100 - 5 * 370 = 250.
    for (int k = 3; k <= kDesignCount; ++k)
        buttons_[k]->setPosition(
            {(k % 2 == 1 ? 205 : 565) * scaleX, buttons_[k - 2]->getPosition().y - 370 * scaleY});

    addHidden(this, "detectDiff.png", modelAnchored(292, 375), 0.9f * ms, 90);
}

// Goes through the list and the buttons, so it may run only after addSprites has made them.
void Mahendi2::TouchStatus(bool on) {
    LevelTemplate::TouchStatus(on);
    designList_->setTouchEnabled(on);
    for (int i = 1; i <= kDesignCount; ++i)
        buttons_[i]->setTouchEnabled(on);
}

void Mahendi2::BtnAction(eng::Ref* sender) {
    // Stops a second tap from changing MahendiNo or scheduling another move during the 1.5 s wait.
    if (chosen_) return;
    chosen_ = true;
    auto* button = static_cast<eng::ui::Button*>(sender);
    MahendiNo = button->getTag();
    auto* burst = eng::ParticleSystem::create("success.plist");
    burst->setPosition(centreOf(button));
    button->addChild(burst);
    burst->setGlobalZOrder(1);
    TouchStatus(false);
    after(1.5f, [this] { Next_Wait(1); });
}

// The argument is ignored; the 1 passed by BtnAction has no effect.
void Mahendi2::Next_Wait(int) {
    // A player who left through the control panel meanwhile is not pulled into the next view.
    if (eng::Director::getInstance()->getRunningScene() != getScene()) return;
    ScreenManager::onMahendi3();
}
