#pragma once
// A decorating level (the mandap and the doli): a background, a scene of layered pictures and one button
// per category. Each tap moves its category to the next of seven options and answers with praise or a
// sparkle; the first tap on the last untried category reveals the panel's Next, once. The level stays
// playable after that and has no tools or steps: touch comes on 0.3 s after the first tool entry.
#include <span>
#include <vector>

#include "game/levels/ceremony/DecorTables.h"
#include "game/levels/common/LevelTemplate.h"

namespace eng {
class Ref;
namespace ui {
class Button;
}
} // namespace eng

class DecorLevel : public LevelTemplate {
public:
    static constexpr int kOptions = 7;

    // Click handler of every category button; the button's tag is its category.
    void BtnAction(eng::Ref* sender);
    // The template's listener and every category button.
    void TouchStatus(bool on) override;

    // Read-only views for tests.
    int categoryCount() const { return int(categories_.size()) - 1; }
    int optionCounter(int tag) const { return optionCounters_.at(std::size_t(tag)); }
    bool isTried(int tag) const { return tried_.at(std::size_t(tag)); }
    int triedCount() const { return triedCount_; }
    eng::Sprite* background() const { return background_; }
    eng::Sprite* picture(int n) const { return pictures_.at(std::size_t(n)); }
    int pictureCount() const { return int(pictures_.size()) - 1; }
    eng::ui::Button* button(int tag) const { return buttons_.at(std::size_t(tag)); }

protected:
    // The tables keep slot 0 unused; they must outlive the level (static tables).
    DecorLevel(float anchorK, const char* backgroundFile, std::span<const decor::Picture> pictures,
               std::span<const decor::Category> categories);

    void addDecor() override;
    // One button per category into `parent` (the layer, or a scroll view's inner container), option
    // counters at 1.
    void addButtons(eng::Node* parent);
    // The scene's pictures in table order, each showing its option 1.
    void addPictures();

private:
    void answer(const decor::Category& category);

    const char* backgroundFile_;
    std::span<const decor::Picture> pictureTable_;
    std::span<const decor::Category> categories_;

    eng::Sprite* background_ = nullptr;
    std::vector<eng::Sprite*> pictures_;
    std::vector<eng::ui::Button*> buttons_;
    std::vector<bool> tried_;
    std::vector<int> optionCounters_;
    int triedCount_ = 0;
};
