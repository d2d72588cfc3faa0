#pragma once
// The rewarded-video locks of the choice levels: items 5 to 12 of every category carry a "BT_video.png"
// badge until their key (game/shell/VideoKeys) is true. The badges of keys already true are hidden at
// creation; every frame the level polls its keys and hides the badge of an item just unlocked. Keys are
// read and written on the main thread only (the shell hands the video's callback to it).
#include <array>
#include <span>
#include <vector>

#include "engine/scene/Sprite.h"
#include "game/levels/common/ChoiceCategory.h"
#include "game/levels/common/ItemPanel.h"

class VideoLocks {
public:
    // Badges at z 10 on the thumbnails of items 5..12 of every category, at the category's badge point
    // and scale; with `logItems`, each item's round of badges is logged as "i is<item index>". Then the
    // badges of unlocked items are hidden.
    void addBadges(const ItemPanel& panel, std::span<const ChoiceCategory> categories, bool logItems);

    // The key number of an item, or 0 for items that are never locked (1..4). Reads no key.
    int keyNumber(int category, int item) const;
    // Whether the key of item 5..12 is false. Items 1..4 read no key and are never locked.
    bool isLocked(int category, int item) const;

    // Every category in order, items 5..12 in order: a visible badge whose key is true is hidden.
    // Returns how many were hidden.
    int poll();

    // Category 1..count, item 5..12.
    eng::Sprite* badge(int category, int item) const { return badges_[category - 1][item]; }

private:
    std::span<const ChoiceCategory> categories_;
    std::vector<std::array<eng::Sprite*, 13>> badges_;
};
