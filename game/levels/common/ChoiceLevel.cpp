/*
 * Carries a tap on a thumbnail through to the picture it changes. The panel calls back with the
 * category number, the level's named handler passes it to chooseItem(), and that either stops at a
 * video lock or swaps the pictures, stores the choice and marks the category used. The first
 * choice in the last unused category leads to ViewDone(). addItemPanel() has to run before a tab
 * or thumbnail can be handled, as it fills the panel, the badges and the items shown.
 */
#include "game/levels/common/ChoiceLevel.h"

#include "engine/base/Log.h"
#include "engine/platform/audio/AudioEngine.h"
#include "game/levels/common/NumberedFile.h"
#include "game/shell/java/AdmobHelper.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/ui/Helpers.h"

// Both vectors have one slot more than there are categories, so a category number indexes them
// directly: 5 categories give slots 0 to 5. The setup holds only a span, so the category table
// must outlive the level.
ChoiceLevel::ChoiceLevel(const LevelConfig& config, const ChoiceSetup& setup)
    : LevelTemplate(config), setup_(setup), shown_(setup.categories.size() + 1, 0),
      used_(setup.categories.size() + 1, false) {}

void ChoiceLevel::addItemPanel() {
    panel_.create(this, levelScale(), setup_.categories,
                  [this](int category, eng::Ref* thumbnail) { onThumbnail(category, thumbnail); });
    locks_.addBadges(panel_, setup_.categories, setup_.logBadgeItems);
    for (int c = 1; c <= categoryCount(); ++c) {
        const int* global = setup_.categories[c - 1].global;
        // With a global of 4 taken over here, a tap on item 4 counts as already shown and does
        // nothing, so the category becomes used only when another item is tapped.
        shown_[c] = setup_.shownFromGlobals && global ? *global : 0;
    }
}

void ChoiceLevel::TouchStatus(bool on) {
    LevelTemplate::TouchStatus(on);
    for (eng::ui::Widget* tab : tabs_)
        tab->setTouchEnabled(on);
    panel_.setTouchEnabled(on);
}

void ChoiceLevel::ItemChange(eng::Ref* sender) {
    if (popupListOpen()) return;
    const int tag = static_cast<eng::Node*>(sender)->getTag();
    panel_.change(
        tag, [this](bool on) { TouchStatus(on); }, [this] { ItemChangeAction(); });
}

void ChoiceLevel::ItemChangeAction() {
    panel_.showCurrent();
}

void ChoiceLevel::OpenVideoAd() {
    AdmobHelper::loadAdcolony_Reward();
}

ItemPictures ChoiceLevel::itemPictures(int category) const {
    const FaceLayer layer = setup_.categories[category - 1].layer;
    if (layer == FaceLayer::NotOnFace) return {};
    return {face_[layer], FaceLayers::row(layer).pattern};
}

void ChoiceLevel::chooseItem(int category, eng::Ref* thumbnail) {
    if (popupListOpen() || category != currentCategory()) return;
    const int item = static_cast<eng::Node*>(thumbnail)->getTag();
    // The item this visit shows, not the global: an earlier visit's choice neither blocks nor re-applies.
    if (item == shown_[category]) return;
    const ChoiceCategory& row = setup_.categories[category - 1];
    // Key 0 means the item has no video key and goes straight on. A locked item returns before
    // shown_ is touched, so the same thumbnail can be tapped again once it is unlocked.
    if (const int key = locks_.keyNumber(category, item)) {
        requestedKey_ = key;
        if (locks_.isLocked(category, item)) {
            requestVideoItemIndex = key;
            if (row.clickWhenLocked) TapSound();
            OpenVideoAd();
            return;
        }
    }
    const ItemPictures pictures = itemPictures(category);
    // Without a first picture nothing is recorded, so such a category would never count as used
    // and the level's end would not be reached.
    if (!pictures.first) return;
    TapSound();
    shown_[category] = item;
    if (row.global) *row.global = item;
    pictures.first->setVisible(true);
    pictures.first->setTexture(numberedFile(pictures.firstPattern, item));
    if (pictures.second) {
        pictures.second->setVisible(true);
        pictures.second->setTexture(numberedFile(pictures.secondPattern, item));
    }
    DelayParticle(2, pictures.first, centreOf(pictures.first) + eng::Vec2(0, row.sparkleLift));
    // Only a category's first applied item is counted, so trying several hairs adds one. The count
    // therefore meets categoryCount() once, and ViewDone() is not repeated by later choices.
    if (!used_[category]) {
        used_[category] = true;
        if (++usedCount_ == categoryCount()) DelayTask(15);
    }
}

void ChoiceLevel::DelayTask(int code) {
    if (code != 15) return;
    beforeViewDone();
    if (Setting) Setting->ViewDone();
}

void ChoiceLevel::onFrame() {
    if (locks_.poll() > 0) TouchStatus(true);
}

void ChoiceLevel::touchEnded() {
    const eng::Vec2 world = convertToWorldSpace(touchPoint);
    eng::log("Move: X= %f  and  Y=%f", world.x, world.y);
}
