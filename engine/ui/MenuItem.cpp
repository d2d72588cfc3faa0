/*
 * Stores a callback and runs it when an enabled item is activated.
 */
#include "engine/ui/MenuItem.h"

#include "engine/base/RefPtr.h"

namespace eng {

MenuItem* MenuItem::create(const Callback& callback) {
    return createObject<MenuItem>(callback);
}

bool MenuItem::init() {
    return init(nullptr);
}

bool MenuItem::init(const Callback& callback) {
    callback_ = callback;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItem> keep(this); // the callback may remove the item
    // A copy is called because the callback may use setCallback, which would replace the function
    // while it runs.
    Callback callback = callback_;
    callback(this);
}

} // namespace eng
