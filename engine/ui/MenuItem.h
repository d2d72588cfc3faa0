#pragma once
// An entry of a Menu: a node with a callback that receives the item, an enabled switch and a selected
// (finger down on it) state. The menu decides when it is touched.
#include "engine/scene/Node.h"

#include <functional>

namespace eng {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(const Callback& callback = nullptr);

    void setCallback(const Callback& callback) { callback_ = callback; }
    // Calls the callback with this item, if the item is enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool init() override;
    bool init(const Callback& callback);

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

} // namespace eng
