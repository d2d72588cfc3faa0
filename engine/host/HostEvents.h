#pragma once
// What a host feeds to the running application: touches in screen points of the engine's space (origin
// lower left, y up), the back key and the moves to the background and back.
namespace eng {

class HostEvents {
public:
    virtual ~HostEvents() = default;
    virtual void touchBegan(int id, float x, float y) = 0;
    virtual void touchMoved(int id, float x, float y) = 0;
    virtual void touchEnded(int id, float x, float y) = 0;
    virtual void touchCancelled(int id, float x, float y) = 0;
    virtual void backKey(bool pressed) = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual void quitRequested() = 0;
};

} // namespace eng
