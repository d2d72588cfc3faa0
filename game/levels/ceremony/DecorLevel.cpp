/*
 * Builds a decorating scene from two tables and steps its pictures through their options as
 * buttons are tapped. Table rows, button tags and vector indexes share one numbering from 1. A tap
 * runs BtnAction, which swaps textures, calls answer and then counts newly tried categories.
 * Pictures must be added before a tap arrives, because both methods use their pointers directly.
 */
#include "game/levels/ceremony/DecorLevel.h"

#include <string>

#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "game/levels/common/LevelSprites.h"
#include "game/levels/common/NumberedFile.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"
#include "game/shell/ui/Helpers.h"

DecorLevel::DecorLevel(float anchorK, const char* backgroundFile, std::span<const decor::Picture> pictures,
                       std::span<const decor::Category> categories)
    : LevelTemplate({anchorK, false, {}}), backgroundFile_(backgroundFile), pictureTable_(pictures),
      categories_(categories), pictures_(pictures.size(), nullptr), buttons_(categories.size(), nullptr),
      tried_(categories.size(), false), optionCounters_(categories.size(), 0) {}

void DecorLevel::addDecor() {
    background_ = addStretched(this, backgroundFile_, onLayer(384, 512), scaleX, scaleY, 0);
}

void DecorLevel::addButtons(eng::Node* parent) {
    for (std::size_t tag = 1; tag < categories_.size(); ++tag) {
        optionCounters_[tag] = 1;
        auto* button = eng::ui::Button::create(categories_[tag].button);
        button->setScale(minscale);
        button->setTag(int(tag));
        button->addClickEventListener([this](eng::Ref* sender) { BtnAction(sender); });
        button->setPosition(onLayer(categories_[tag].buttonX, 85));
        parent->addChild(button, 10);
        buttons_[tag] = button;
    }
}

void DecorLevel::addPictures() {
    for (std::size_t n = 1; n < pictureTable_.size(); ++n) {
        const decor::Picture& row = pictureTable_[n];
        // The parent is looked up among the sprites made so far: row 5 may name 1 to 4, while a
        // later row's slot is still null.
        eng::Node* parent =
            row.parent == 0 ? static_cast<eng::Node*>(this) : pictures_.at(std::size_t(row.parent));
        eng::Vec2 at;
        float scale = 1;
        switch (row.place) {
        case decor::Place::ModelAnchored:
            at = modelAnchored(row.at);
            scale = minscale;
            break;
        case decor::Place::OnLayer:
            at = onLayer(row.at);
            scale = minscale;
            break;
        // Scale stays 1 for both in-parent places: a child already takes on its parent's scale, so
        // minscale would shrink it twice.
        case decor::Place::InParent:
            at = {row.at.x, row.at.y};
            break;
        case decor::Place::ParentCentre:
            at = centreOf(parent);
            break;
        }
        pictures_[n] = CreatSprite(parent, row.file, at, scale, row.z);
    }
}

void DecorLevel::TouchStatus(bool on) {
    LevelTemplate::TouchStatus(on);
    // Slot 0 is never filled, and the others are null until addButtons has run.
    for (eng::ui::Button* button : buttons_)
        if (button) button->setTouchEnabled(on);
}

void DecorLevel::BtnAction(eng::Ref* sender) {
    const int tag = static_cast<eng::Node*>(sender)->getTag();
    if (tag < 1 || tag > categoryCount()) return;
    const std::size_t t = std::size_t(tag);
    int& option = optionCounters_[t];
    // The counter starts at 1, the option already on show, so the first tap gives 2, the sixth 7
    // and the seventh wraps to 1.
    option = option >= kOptions ? 1 : option + 1;

    const decor::Category& category = categories_[t];
    for (int i = 0; i < 2; ++i)
        if (category.pictures[i] != 0)
            pictures_.at(std::size_t(category.pictures[i]))
                ->setTexture(numberedFile(category.patterns[i], option));
    answer(category);

    if (!tried_[t]) {
        tried_[t] = true;
        ++triedCount_;
    }
    // Called here rather than through DelayTask(15), which would switch touch off: the level stays
    // playable after its Next shows.
    if (triedCount_ == categoryCount()) {
        // With four categories the count reaches 4 and drops to 0 here. Every category's flag is
        // set by then, so it can't rise again and ViewDone runs at most once.
        triedCount_ = 0;
        if (Setting) Setting->ViewDone();
    }
}

void DecorLevel::answer(const decor::Category& category) {
    if (category.answer == decor::Answer::PraiseNow) {
        onFeedBackSound();
        return;
    }
    eng::Sprite* picture = pictures_.at(std::size_t(category.pictures[0]));
    const eng::Vec2 point = centreOf(picture);
    // Run on the picture itself, so the action is tied to the node whose pointer it captures.
    picture->runAction(eng::Sequence::create(
        {eng::CallFunc::create([this, picture, point] { DelayParticle(1, picture, point); })}));
}
