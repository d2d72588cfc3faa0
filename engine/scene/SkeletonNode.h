#pragma once
// A node that shows a skeleton read from the common skeletal-animation JSON and atlas files and plays
// one animation at a time on track 0, once or looped, telling a listener when it ends. The skeleton's
// origin sits at the node's origin. Files that cannot be read give an empty node (and a log line).
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/skeleton/AnimationTrack.h"
#include "engine/scene/skeleton/Atlas.h"
#include "engine/scene/skeleton/SkeletonData.h"
#include "engine/scene/skeleton/SkeletonPose.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class SkeletonNode : public Node {
public:
    // Called with the track and the animation's name when a one-shot animation ends, and at the end of
    // every round of a looped one.
    using CompleteListener = std::function<void(int trackIndex, const std::string& animation)>;

    // Always a node (autoreleased); `scale` multiplies the skeleton's lengths and positions.
    static SkeletonNode* createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                            float scale = 1.f);

    // Only track 0 exists. False (and nothing changes) for another track or an unknown animation.
    bool setAnimation(int trackIndex, const std::string& name, bool loop);
    void clearTracks();
    // The animation playing on track 0, empty when none.
    std::string getCurrentAnimation() const;
    bool isAnimationComplete() const { return track_.isComplete(); }
    // Seconds; 0 for an unknown animation.
    float getAnimationDuration(const std::string& name) const;
    bool hasAnimation(const std::string& name) const;

    void setCompleteListener(CompleteListener listener) { completeListener_ = std::move(listener); }

    bool isEmpty() const { return !data_; }
    const skeleton::SkeletonPose* getPose() const { return pose_.get(); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    bool init() override { return true; }

private:
    bool load(const std::string& jsonFile, const std::string& atlasFile, float scale);

    std::unique_ptr<skeleton::SkeletonData> data_;
    std::unique_ptr<skeleton::Atlas> atlas_;
    std::unique_ptr<skeleton::SkeletonPose> pose_;
    std::vector<RefPtr<Texture2D>> pages_;
    skeleton::AnimationTrack track_;
    CompleteListener completeListener_;
};

} // namespace eng
