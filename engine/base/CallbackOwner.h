#pragma once
// The object on whose behalf the engine runs a callback right now: the node whose actions step, the
// target of a timer, the node of a touch or key listener. Work that must not outlive a scene (a sound
// it starts) asks whether that owner's scene has started to leave. Main thread only; other threads see
// no owner.
namespace eng {

class Ref;

class CallbackOwner {
public:
    explicit CallbackOwner(const Ref* owner) : previous_(current_) { current_ = owner; }
    ~CallbackOwner() { current_ = previous_; }
    CallbackOwner(const CallbackOwner&) = delete;
    CallbackOwner& operator=(const CallbackOwner&) = delete;

    static const Ref* current() { return current_; }
    // True while the current owner is a node in a scene that has started to leave: the director, which
    // knows the scenes, puts its check in place (Director::isLeaving); false while none is.
    static bool isLeaving();
    using LeavingCheck = bool (*)(const Ref* owner);
    static void setLeavingCheck(LeavingCheck check);

private:
    const Ref* previous_;
    static thread_local const Ref* current_;
};

} // namespace eng
