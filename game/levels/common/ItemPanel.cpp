/*
 * Keeps the thumbnails of all categories in one scroll list, lying over each other, and shows a
 * category by giving its own scale 1 and the others scale 0. change() slides the panel aside, runs
 * the caller's midway step and slides it back; that step is where showCurrent() swaps the
 * thumbnails. A thumbnail's tag is its item number, and its click handler adds the category
 * number.
 */
#include "game/levels/common/ItemPanel.h"

#include "engine/action/Actions.h"
#include "engine/platform/audio/AudioEngine.h"
#include "game/levels/common/NumberedFile.h"
#include "game/levels/common/ScrollList.h"
#include "game/shell/ui/Helpers.h"

void ItemPanel::create(eng::Node* level, const LevelScale& scale, std::span<const ChoiceCategory> categories,
                       ThumbHandler onThumb) {
    categories_ = categories;
    scale_ = scale;
    current_ = 1;
    panel_ = CreatSprite(level, "grid.png", scale.onLayer(674, 569), scale.minscale, 12);
    const eng::Size size = panel_->getContentSize();

    list_ =
        addScrollList(panel_, eng::ui::ScrollView::Direction::VERTICAL, {0, 50},
                      {size.width, size.height - 100}, {size.width / 2, categories.front().listHeight}, 10);

    thumbs_.assign(categories.size(), {});
    std::vector<float> nextY(categories.size());
    for (std::size_t c = 0; c < categories.size(); ++c)
        nextY[c] = categories[c].column.top;
    for (int item = 1; item <= 12; ++item) {
        for (std::size_t c = 0; c < categories.size(); ++c) {
            const ChoiceCategory& category = categories[c];
            auto* thumb = eng::ui::Button::create(numberedFile(category.thumbPattern, item));
            thumb->setTag(item);
            const int number = int(c) + 1;
            thumb->addClickEventListener([onThumb, number](eng::Ref* sender) { onThumb(number, sender); });
            list_->addChild(thumb, 10);
            const float y = nextY[c];
            thumb->setPosition({size.width / 2 + 15, y - category.column.lowered[item]});
            thumb->setScale(number == current_ ? 1.0f : 0.0f);
            // The next place is worked out from y before the lowering, so one item's shift does
            // not move those after it. With top 1000, step 0 and a picture 150.7 high, item 2
            // starts from 1000 - 150 = 850, whatever lowered[1] is.
            nextY[c] = category.column.step > 0 ? y - category.column.step
                                                : y - float(int(thumb->getContentSize().height));
            thumbs_[c][item] = thumb;
        }
    }
}

// A call during a slide, for the current category or for a number outside the table returns false
// with no sound and no change; the range check also protects the index current_ - 1 in
// showCurrent(). Otherwise current_ changes at once, while the old thumbnails stay until the
// midway step at 0.3 s. Touch is off for the whole 0.8 s.
bool ItemPanel::change(int category, std::function<void(bool)> touchStatus, std::function<void()> midway) {
    if (panel_->getNumberOfRunningActions() > 0 || category == current_) return false;
    if (category < 1 || category > categoryCount()) return false;
    TapSound();
    current_ = category;
    touchStatus(false);
    panel_->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.3f, scale_.onLayer(882, 569)),
        eng::CallFunc::create(std::move(midway)),
        eng::MoveTo::create(0.5f, scale_.onLayer(682, 569)),
        eng::CallFunc::create([touchStatus] { touchStatus(true); }),
    }));
    return true;
}

void ItemPanel::showCurrent() {
    for (int item = 1; item <= 12; ++item)
        for (auto& thumbs : thumbs_)
            thumbs[item]->setScale(0);
    for (int item = 1; item <= 12; ++item)
        thumbs_[current_ - 1][item]->setScale(1);
    const eng::Size size = panel_->getContentSize();
    // The new inner height is set before the jump, because where the top lies depends on it.
    // Without the jump a category would open at the scroll position of the previous one.
    list_->setInnerContainerSize({size.width / 2, categories_[current_ - 1].listHeight});
    list_->jumpToTop();
}

void ItemPanel::setTouchEnabled(bool on) {
    // With no list there are no thumbnails to switch, so a touch change at that time does nothing
    // here.
    if (!list_) return;
    list_->setTouchEnabled(on);
    for (auto& thumbs : thumbs_)
        for (int item = 1; item <= 12; ++item)
            thumbs[item]->setTouchEnabled(on);
}
