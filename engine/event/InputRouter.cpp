/*
 * Turns the host's raw touches and keys into events for the dispatcher. Each finger has an entry
 * in active_ from its began to its end, even when listeners are not told of it; the entry's
 * delivered flag records whether they were. Events go out only after the loop over the map is
 * done, so handlers never run in the middle of it.
 */
#include "engine/event/InputRouter.h"

#include "engine/event/Event.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/Touch.h"

#include <algorithm>

namespace eng {

void InputRouter::deliver(EventTouch::EventCode code, const std::vector<RefPtr<Touch>>& touches) {
    if (touches.empty()) return;
    std::vector<Touch*> raw;
    for (const auto& t : touches)
        raw.push_back(t.get());
    EventTouch event(code, std::move(raw));
    dispatcher_.dispatchEvent(&event);
}

void InputRouter::touchesBegan(const std::vector<ViewTouch>& touches) {
    std::vector<RefPtr<Touch>> began, stale;
    for (const ViewTouch& v : touches) {
        // A began for a finger already down means the host lost its end: cancel the old touch.
        if (auto it = active_.find(v.id); it != active_.end()) {
            // A touch that was kept silent has no began to take back, so it is dropped without a
            // cancel.
            if (it->second.delivered && !blocked_) stale.push_back(it->second.touch);
            active_.erase(it);
        }
        auto* touch = new Touch(v.id, viewToEngine(v.location), v.location);
        // Only delivered touches count. With multi-touch off, if finger 0 is delivered and finger
        // 1 silent, a finger 2 that lands after 0 has lifted is delivered, though 1 is still down.
        bool anotherDown =
            std::any_of(active_.begin(), active_.end(), [](const auto& a) { return a.second.delivered; });
        Active entry{adoptRef(touch), !blocked_ && (multiTouch_ || !anotherDown)};
        if (entry.delivered) began.push_back(entry.touch);
        active_.emplace(v.id, std::move(entry));
    }
    deliver(EventTouch::EventCode::CANCELLED, stale);
    deliver(EventTouch::EventCode::BEGAN, began);
}

void InputRouter::track(const std::vector<ViewTouch>& touches, Phase phase) {
    std::vector<RefPtr<Touch>> changed;
    for (const ViewTouch& v : touches) {
        auto it = active_.find(v.id);
        if (it == active_.end()) continue;
        // Moved even while silent or ending, so that an end event carries the final location.
        it->second.touch->moveTo(viewToEngine(v.location), v.location);
        if (it->second.delivered && !blocked_) changed.push_back(it->second.touch);
        // The reference in changed keeps the touch alive for delivery after its entry is gone.
        if (phase != Phase::MOVED) active_.erase(it);
    }
    auto code = phase == Phase::MOVED   ? EventTouch::EventCode::MOVED
                : phase == Phase::ENDED ? EventTouch::EventCode::ENDED
                                        : EventTouch::EventCode::CANCELLED;
    deliver(code, changed);
}

void InputRouter::touchesMoved(const std::vector<ViewTouch>& touches) {
    track(touches, Phase::MOVED);
}
void InputRouter::touchesEnded(const std::vector<ViewTouch>& touches) {
    track(touches, Phase::ENDED);
}
void InputRouter::touchesCancelled(const std::vector<ViewTouch>& touches) {
    track(touches, Phase::CANCELLED);
}

void InputRouter::keyPressed(KeyCode key) {
    if (blocked_) return;
    EventKeyboard event(key, true);
    dispatcher_.dispatchEvent(&event);
}

void InputRouter::keyReleased(KeyCode key) {
    if (blocked_) return;
    EventKeyboard event(key, false);
    dispatcher_.dispatchEvent(&event);
}

void InputRouter::setBlocked(bool blocked) {
    if (blocked == blocked_) return;
    if (blocked) {
        std::vector<RefPtr<Touch>> cancelled;
        for (auto& [id, entry] : active_)
            if (entry.delivered) {
                cancelled.push_back(entry.touch);
                // Clearing the flag but keeping the entry makes the finger stay silent to its end,
                // even if the block is lifted while it is still down.
                entry.delivered = false;
            }
        deliver(EventTouch::EventCode::CANCELLED, cancelled);
    }
    blocked_ = blocked;
}

void InputRouter::reset() {
    active_.clear();
    blocked_ = false;
    multiTouch_ = true;
}

} // namespace eng
