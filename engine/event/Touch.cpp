/*
 * Keeps a finger's start, previous and current locations in both coordinate systems. At
 * construction all three are equal, so the first delta is zero.
 */
#include "engine/event/Touch.h"

namespace eng {

Touch::Touch(int id, const Vec2& location, const Vec2& locationInView)
    : id_(id), location_(location), previous_(location), start_(location), locationInView_(locationInView),
      previousInView_(locationInView), startInView_(locationInView) {}

void Touch::moveTo(const Vec2& location, const Vec2& locationInView) {
    previous_ = location_;
    previousInView_ = locationInView_;
    location_ = location;
    locationInView_ = locationInView;
}

} // namespace eng
