#pragma once
// The item panel of the choice levels: the "grid.png" picture on the right holding one vertical list
// with the thumbnails of every category. Only the current category's thumbnails have scale 1 (the
// others 0, out of sight and out of reach). A category change slides the panel out, switches the
// thumbnails while it is out of view and slides it back, with touch off until it is back.
#include <functional>
#include <span>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/levels/common/ChoiceCategory.h"
#include "game/levels/common/LevelScale.h"

class ItemPanel {
public:
    using ThumbHandler = std::function<void(int category, eng::Ref* thumbnail)>;

    // The panel at (674·sx, 569·sy), scale min, z 12, on the level; its list at (0, 50), the panel's
    // width by its height − 100, inner container (width / 2, the first category's list height); the
    // thumbnails item by item, each item's categories in table order, tag = item, at x = width / 2 + 15.
    // Category 1 is current. A thumbnail's click calls onThumb with its category and itself.
    void create(eng::Node* level, const LevelScale& scale, std::span<const ChoiceCategory> categories,
                ThumbHandler onThumb);

    // A category tab's tap, after the level's pop-up test: ignored while the panel slides and for the
    // current category. Else "button.mp3", the category becomes current, touchStatus(false), and the
    // panel moves linearly to (882·sx, 569·sy) in 0.3 s, calls midway, moves to (682·sx, 569·sy) in
    // 0.5 s and calls touchStatus(true). True when the change started.
    bool change(int category, std::function<void(bool)> touchStatus, std::function<void()> midway);
    // Midway through the slide: only the current category's thumbnails at scale 1, the list's inner
    // height that category's, and the list at its top at once.
    void showCurrent();

    // The list and every thumbnail.
    void setTouchEnabled(bool on);

    int current() const { return current_; }
    int categoryCount() const { return int(categories_.size()); }
    eng::Sprite* panel() const { return panel_; }
    eng::ui::ScrollView* list() const { return list_; }
    // Category 1..count, item 1..12.
    eng::ui::Button* thumbnail(int category, int item) const { return thumbs_[category - 1][item]; }

private:
    std::span<const ChoiceCategory> categories_;
    LevelScale scale_;
    eng::Sprite* panel_ = nullptr;
    eng::ui::ScrollView* list_ = nullptr;
    std::vector<std::array<eng::ui::Button*, 13>> thumbs_;
    int current_ = 1;
};
