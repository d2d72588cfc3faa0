#pragma once
// Track 0 of a skeleton: one named animation played once or looped, with a notice at its end.
#include "engine/scene/skeleton/SkeletonPose.h"

#include <functional>
#include <string>

namespace eng::skeleton {

class AnimationTrack {
public:
    // Called with the animation's name when a one-shot play ends and at the end of every loop.
    using Completion = std::function<void(const std::string& name)>;

    // False (and nothing changes) when the skeleton has no such animation.
    bool setAnimation(const SkeletonData& data, const std::string& name, bool loop);
    void clear();

    // Advances the time, applies the animation to the pose (from the setup pose) and notifies ends.
    void update(float dt, SkeletonPose& pose);

    void setCompletion(Completion completion) { completion_ = std::move(completion); }
    const Animation* animation() const { return animation_; }
    float time() const { return time_; }
    bool loops() const { return loop_; }
    bool isComplete() const { return animation_ && !loop_ && time_ >= animation_->duration; }

private:
    const Animation* animation_ = nullptr;
    bool loop_ = false;
    bool notified_ = false;
    float time_ = 0.f;
    Completion completion_;
};

} // namespace eng::skeleton
