#pragma once
// Where hosts hand in raw input. Touch locations arrive in view coordinates (origin at the top left, y
// down) and are turned into the engine's (origin at the lower left, y up). Touches are tracked by id.
// While input is blocked (the director blocks it during a transition) nothing is delivered: touches
// that were down are cancelled when the block starts, and touches that begin during it stay silent to
// their end. A began for an id that is already down cancels the old touch first.
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/event/Event.h"
#include "engine/event/KeyCode.h"
#include "engine/event/Touch.h"

#include <map>
#include <vector>

namespace eng {

class EventDispatcher;

struct ViewTouch {
    int id = 0;
    Vec2 location; // in view coordinates
};

class InputRouter {
public:
    explicit InputRouter(EventDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    // The height of the view in points, used to flip y.
    void setViewHeight(float height) { viewHeight_ = height; }
    float getViewHeight() const { return viewHeight_; }
    Vec2 viewToEngine(const Vec2& viewPoint) const { return {viewPoint.x, viewHeight_ - viewPoint.y}; }

    void touchesBegan(const std::vector<ViewTouch>& touches);
    void touchesMoved(const std::vector<ViewTouch>& touches);
    void touchesEnded(const std::vector<ViewTouch>& touches);
    void touchesCancelled(const std::vector<ViewTouch>& touches);
    // One-finger shorthands.
    void touchBegan(int id, float x, float y) { touchesBegan({{id, {x, y}}}); }
    void touchMoved(int id, float x, float y) { touchesMoved({{id, {x, y}}}); }
    void touchEnded(int id, float x, float y) { touchesEnded({{id, {x, y}}}); }
    void touchCancelled(int id, float x, float y) { touchesCancelled({{id, {x, y}}}); }

    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    // With multi-touch off, a finger that goes down while another is down stays silent to its end, so
    // handlers that follow "the first touch" never see a second finger. On by default.
    void setMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
    bool isMultiTouchEnabled() const { return multiTouch_; }

    void setBlocked(bool blocked);
    bool isBlocked() const { return blocked_; }
    std::size_t activeTouchCount() const { return active_.size(); }
    // Forgets every touch without telling anyone.
    void reset();

private:
    struct Active {
        RefPtr<Touch> touch;
        bool delivered = false;
    };
    enum class Phase { MOVED, ENDED, CANCELLED };
    void track(const std::vector<ViewTouch>& touches, Phase phase);
    void deliver(EventTouch::EventCode code, const std::vector<RefPtr<Touch>>& touches);

    EventDispatcher& dispatcher_;
    std::map<int, Active> active_;
    float viewHeight_ = 0;
    bool blocked_ = false;
    bool multiTouch_ = true;
};

} // namespace eng
