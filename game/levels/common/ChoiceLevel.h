#pragma once
// What the two choice levels (makeup and dress-up) share on top of the level template: the item panel
// with its category tabs, the video locks, the thumbnail routine that applies an item, the touch switch
// over all their widgets, the per-frame lock poll and the end of the level's work once every category
// has been used. A level gives its category table, builds its scene, names its handlers and, where an
// item changes pictures that are not face layers, says which.
#include <span>
#include <vector>

#include "engine/ui/Widget.h"
#include "game/levels/common/ChoiceCategory.h"
#include "game/levels/common/FaceLayers.h"
#include "game/levels/common/ItemPanel.h"
#include "game/levels/common/LevelTemplate.h"
#include "game/levels/common/VideoLocks.h"

// The pictures an item changes: the first one also carries the star burst; a second one (the dress-up
// dupatta) changes with it.
struct ItemPictures {
    eng::Sprite* first = nullptr;
    const char* firstPattern = nullptr;
    eng::Sprite* second = nullptr;
    const char* secondPattern = nullptr;
};

struct ChoiceSetup {
    std::span<const ChoiceCategory> categories;
    // The per-visit "item shown" of each category starts from its global (the face shows the globals)
    // instead of 0 (the face starts in the basic look).
    bool shownFromGlobals = false;
    // The badges' creation logs "i is<n>" for each item round.
    bool logBadgeItems = false;
};

class ChoiceLevel : public LevelTemplate {
public:
    // The template's listener, the category tabs, the list and every thumbnail.
    void TouchStatus(bool on) override;
    // A category tab's click.
    void ItemChange(eng::Ref* sender);
    // Midway through the panel's slide.
    void ItemChangeAction();
    void OpenVideoAd();
    // 15: the hook before ViewDone, then ViewDone; touch stays on. Other codes do nothing.
    void DelayTask(int code) override;

    // Read-only views for tests and the dump.
    const ItemPanel& itemPanel() const { return panel_; }
    const VideoLocks& videoLocks() const { return locks_; }
    const FaceLayers& faceLayers() const { return face_; }
    int categoryCount() const { return int(setup_.categories.size()); }
    int currentCategory() const { return panel_.current(); }
    int usedCount() const { return usedCount_; }
    bool isUsed(int category) const { return used_[category]; }
    int shownItem(int category) const { return shown_[category]; }
    int requestedKey() const { return requestedKey_; }

protected:
    ChoiceLevel(const LevelConfig& config, const ChoiceSetup& setup);

    // The item panel, its thumbnails and their video badges (in addSprites, where the level has them),
    // and the start of the visit's items shown.
    void addItemPanel();
    // A tab widget (or the strip that holds them) that TouchStatus switches with the rest.
    void addTabWidget(eng::ui::Widget* widget) { tabs_.push_back(widget); }
    // The thumbnail routine, from the level's handler of the category.
    void chooseItem(int category, eng::Ref* thumbnail);
    // The level's named handler of the category (HairChange ...), which calls chooseItem.
    virtual void onThumbnail(int category, eng::Ref* thumbnail) = 0;
    // The pictures an item of the category changes: by default its face layer with the layer's pattern.
    virtual ItemPictures itemPictures(int category) const;
    // Runs in DelayTask(15) just before ViewDone (the dress-up picture).
    virtual void beforeViewDone() {}

    void onFrame() override;
    void touchEnded() override;

    FaceLayers face_;

private:
    ChoiceSetup setup_;
    ItemPanel panel_;
    VideoLocks locks_;
    std::vector<eng::ui::Widget*> tabs_;
    std::vector<int> shown_; // by category number; slot 0 unused
    std::vector<bool> used_;
    int usedCount_ = 0;
    int requestedKey_ = 0;
};
