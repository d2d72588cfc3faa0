#pragma once
// The motion of a scroll view's content along one axis, free of nodes and touches: drag with rubber-band
// resistance past the ends, inertia after release, bounce back, and timed scrolls to a position.
// Positions are the content's offset; the valid range is [minimum, maximum].
namespace eng::ui {

class ScrollMotion {
public:
    void setRange(float minimum, float maximum);
    float minimum() const { return min_; }
    float maximum() const { return max_; }

    float position() const { return position_; }
    // Puts the content at a position (clamped to the range) and stops any motion.
    void jumpTo(float position);

    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaEnabled(bool enabled) { inertia_ = enabled; }

    // A drag: stops any running motion; each step moves the content by the finger's delta.
    void beginDrag();
    void dragBy(float delta);
    void endDrag();
    bool isDragging() const { return state_ == State::Dragging; }

    // Moves to a position (clamped) over `seconds` at constant speed, or slowing to the end when
    // attenuated. Zero seconds jumps at once.
    void scrollTo(float position, float seconds, bool attenuated);
    bool isAutoScrolling() const { return state_ == State::AutoScroll; }

    // True while the content moves on its own (inertia, bounce back or a timed scroll).
    bool isMoving() const { return state_ != State::Idle && state_ != State::Dragging; }

    // Advances the clock: motion runs, and drag speed is measured against it.
    void update(float dt);

    static constexpr float kBounceSeconds = 0.3f;

private:
    enum class State { Idle, Dragging, Inertia, Bounce, AutoScroll };
    float overshoot() const; // distance past the nearer end, signed; 0 inside the range
    void startBounceIfOutside();

    float min_ = 0.f, max_ = 0.f;
    float position_ = 0.f;
    bool bounce_ = true;
    bool inertia_ = true;
    State state_ = State::Idle;
    float clock_ = 0.f;
    // drag speed: deltas of the last moments
    static constexpr int kSamples = 8;
    float sampleTime_[kSamples] = {};
    float sampleDelta_[kSamples] = {};
    int sampleCount_ = 0;
    float velocity_ = 0.f;
    // timed motion (bounce and auto-scroll)
    float from_ = 0.f, to_ = 0.f, elapsed_ = 0.f, duration_ = 0.f;
    bool attenuated_ = false;
};

} // namespace eng::ui
