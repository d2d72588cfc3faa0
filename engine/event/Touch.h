#pragma once
// One finger on the screen. Locations are in the engine's coordinates (y up); the view locations the host
// reported (y down) are kept too.
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace eng {

class Touch : public Ref {
public:
    Touch(int id, const Vec2& location, const Vec2& locationInView);

    int getID() const { return id_; }
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    Vec2 getLocationInView() const { return locationInView_; }
    Vec2 getPreviousLocationInView() const { return previousInView_; }
    Vec2 getStartLocationInView() const { return startInView_; }

    // The finger moved: the current location becomes the previous one.
    void moveTo(const Vec2& location, const Vec2& locationInView);

private:
    int id_;
    Vec2 location_, previous_, start_;
    Vec2 locationInView_, previousInView_, startInView_;
};

} // namespace eng
