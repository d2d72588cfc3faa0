#pragma once
// A skeleton in motion: local bone values from the setup pose and an animation at a time, then the
// world transform of every bone, and the corners of region attachments in skeleton space.
#include "engine/scene/skeleton/Atlas.h"
#include "engine/scene/skeleton/SkeletonData.h"

namespace eng::skeleton {

struct BonePose {
    float x = 0.f, y = 0.f, rotation = 0.f, scaleX = 1.f, scaleY = 1.f; // local
    // World = [a b; c d] * local + (worldX, worldY), in skeleton space (y up).
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, worldX = 0.f, worldY = 0.f;
};

class SkeletonPose {
public:
    explicit SkeletonPose(const SkeletonData& data);

    void setToSetupPose();
    // Sets the animated bones to their values at `time` (clamped to the keys), leaving the others.
    void apply(const Animation& animation, float time);
    void updateWorldTransforms();

    const std::vector<BonePose>& bones() const { return bones_; }
    const SkeletonData& data() const { return data_; }

private:
    const SkeletonData& data_;
    std::vector<BonePose> bones_;
};

// Corners of a region attachment on its bone, in skeleton space, in the order of RegionUVs.
struct Quad {
    float x[4], y[4];
};
Quad attachmentQuad(const RegionAttachment& attachment, const AtlasRegion& region, const BonePose& bone);

} // namespace eng::skeleton
