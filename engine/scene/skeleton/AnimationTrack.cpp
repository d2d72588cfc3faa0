#include "engine/scene/skeleton/AnimationTrack.h"

#include <algorithm>
#include <cmath>

namespace eng::skeleton {

bool AnimationTrack::setAnimation(const SkeletonData& data, const std::string& name, bool loop) {
    const Animation* animation = data.findAnimation(name);
    if (!animation) return false;
    animation_ = animation;
    loop_ = loop;
    notified_ = false;
    time_ = 0.f;
    return true;
}

void AnimationTrack::clear() {
    animation_ = nullptr;
    time_ = 0.f;
}

void AnimationTrack::update(float dt, SkeletonPose& pose) {
    pose.setToSetupPose();
    if (!animation_) {
        pose.updateWorldTransforms();
        return;
    }
    const Animation* playing = animation_;
    const float duration = playing->duration;
    time_ += dt;
    int ends = 0;
    float at = time_;
    if (loop_) {
        if (duration > 0.f) {
            // Any duration, down to the smallest float, keeps the count and the time in range: a frame
            // of a tiny loop passes more loop ends than an int holds, and no listener needs them all.
            constexpr double kMostEndsPerUpdate = 1000;
            const double loops = std::floor(double(time_) / double(duration));
            ends = static_cast<int>(std::min(loops, kMostEndsPerUpdate));
            time_ = static_cast<float>(std::fmod(double(time_), double(duration)));
            if (!(time_ >= 0.f && time_ < duration)) time_ = 0.f;
            at = time_;
        }
    } else {
        at = std::min(time_, duration);
        if (!notified_ && time_ >= duration) {
            notified_ = true;
            ends = 1;
        }
    }
    pose.apply(*playing, at);
    pose.updateWorldTransforms();
    // The handler may start another animation; that one begins with the next update.
    const std::string name = playing->name;
    for (int i = 0; i < ends && completion_ && animation_ == playing; ++i) {
        Completion notify = completion_; // the handler may replace the completion
        notify(name);
    }
}

} // namespace eng::skeleton
