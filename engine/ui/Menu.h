#pragma once
// A node holding menu items. It claims a touch that begins on one of its enabled, visible items and
// swallows it, so listeners below never see it; the item shows as selected while the finger is on it,
// and its callback runs when the finger lifts over that same item. Hidden or disabled items, and items
// at scale 0 or clipped away, are never hit, whatever lies under them. A disabled menu ignores touches.
// The menu sits at (0, 0) with no size, so its items' positions are in its parent's space.
#include "engine/base/RefPtr.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/scene/Node.h"
#include "engine/ui/MenuItem.h"

#include <vector>

namespace eng {

class Touch;

class Menu : public Node {
public:
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    // Items in order; a trailing nullptr, as other engines want it, is allowed and ignored.
    template <typename... Rest> static Menu* create(MenuItem* first, Rest... rest) {
        return createWithArray(std::vector<MenuItem*>{first, static_cast<MenuItem*>(rest)...});
    }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // The item a touch at this world point would hit, or null.
    MenuItem* getItemForTouch(const Vec2& worldPoint);

    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled();

    bool enabled_ = true;
    RefPtr<MenuItem> tracked_; // the item the claimed touch began on
    RefPtr<EventListenerTouchOneByOne> listener_;
};

} // namespace eng
