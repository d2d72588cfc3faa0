/*
 * Routes touches to menu items. The listener set up in initWithArray feeds four handlers that
 * share tracked_: a claimed touch sets it, moves toggle that item's selected state, and the end or
 * a cancel clears it. The hit test is repeated on release, so the item must still be the topmost
 * hit to be activated.
 */
#include "engine/ui/Menu.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/scene/TouchHit.h"

namespace eng {

Menu* Menu::create() {
    return createObject<Menu>();
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu;
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() {
    return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    for (MenuItem* item : items)
        if (item) addChild(item);
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    listener_->onTouchCancelled = [this](Touch*, Event*) { onTouchCancelled(); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    return true;
}

MenuItem* Menu::getItemForTouch(const Vec2& worldPoint) {
    // Walking backwards finds the topmost item only if the children are in draw order.
    sortAllChildren();
    const auto& children = getChildren();
    // The item drawn last lies on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isEnabled() && touchHits(item, worldPoint)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // While one touch is tracked a second is refused, so tracked_ is not overwritten halfway.
    if (!enabled_ || !isShownUpTheTree(this) || tracked_) return false;
    MenuItem* item = getItemForTouch(touch->getLocation());
    if (!item) return false;
    tracked_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracked_) return;
    const bool over = enabled_ && getItemForTouch(touch->getLocation()) == tracked_.get();
    // Called only on a change, so overrides do not run on every move.
    if (over != tracked_->isSelected()) over ? tracked_->selected() : tracked_->unselected();
}

void Menu::onTouchEnded(Touch* touch) {
    RefPtr<Menu> keep(this); // the callback may remove the menu
    // Emptied before the callback runs, so the menu is already free for a new touch; the local
    // reference keeps the item alive.
    RefPtr<MenuItem> item = std::move(tracked_);
    if (!item) return;
    item->unselected();
    if (enabled_ && getItemForTouch(touch->getLocation()) == item.get()) item->activate();
}

void Menu::onTouchCancelled() {
    if (tracked_) tracked_->unselected();
    tracked_.reset();
}

} // namespace eng
