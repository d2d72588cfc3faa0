/*
 * Ties a badge sprite on each lockable thumbnail to a stored boolean key. addBadges has to run
 * first, because it stores the categories that the key lookups are based on; before that a lookup
 * gives 0 and nothing counts as locked. From then on poll only hides badges, so a hidden one does
 * not come back.
 */
#include "game/levels/common/VideoLocks.h"

#include "engine/base/Log.h"
#include "engine/platform/settings/UserDefault.h"
#include "game/shell/ui/Helpers.h"

namespace {

bool keyIsTrue(int number) {
    return eng::UserDefault::getInstance()->getBoolForKey(videoKeyName(number), false);
}

} // namespace

void VideoLocks::addBadges(const ItemPanel& panel, std::span<const ChoiceCategory> categories,
                           bool logItems) {
    // The span does not own the table, so the caller's categories must outlive this object.
    categories_ = categories;
    // The inner arrays are indexed by the item number itself, so slots 0 to 4 stay null.
    badges_.assign(categories.size(), {});
    for (int item = 5; item <= 12; ++item) {
        if (logItems) eng::log("i is%d", item - 1);
        for (std::size_t c = 0; c < categories.size(); ++c) {
            const ChoiceCategory& category = categories[c];
            badges_[c][item] = CreatSprite(panel.thumbnail(int(c) + 1, item), "BT_video.png",
                                           {category.badgeAt.x, category.badgeAt.y}, category.badgeScale, 10);
        }
    }
    for (std::size_t c = 0; c < categories.size(); ++c)
        for (int item = 5; item <= 12; ++item)
            if (!isLocked(int(c) + 1, item)) badges_[c][item]->setVisible(false);
}

int VideoLocks::keyNumber(int category, int item) const {
    if (category < 1 || category > int(categories_.size())) return 0;
    return videoKeyNumber(categories_[category - 1].keys, item);
}

bool VideoLocks::isLocked(int category, int item) const {
    const int number = keyNumber(category, item);
    return number != 0 && !keyIsTrue(number);
}

int VideoLocks::poll() {
    int hidden = 0;
    for (std::size_t c = 0; c < badges_.size(); ++c)
        for (int item = 5; item <= 12; ++item) {
            eng::Sprite* badge = badges_[c][item];
            // The visibility test comes first, so a hidden badge costs no key read.
            if (badge->isVisible() && keyIsTrue(keyNumber(int(c) + 1, item))) {
                badge->setVisible(false);
                ++hidden;
            }
        }
    return hidden;
}
