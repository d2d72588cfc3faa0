// Skeleton description files, read and then played for a few frames.
#include "engine/scene/skeleton/AnimationTrack.h"
#include "engine/scene/skeleton/SkeletonJsonReader.h"
#include "tests/fuzz/FuzzInput.h"

// Reads the input as a skeleton description and, if that yields data, runs each animation for
// three frames of 1/60 s. The animations share one pose, so each starts from what the last left.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto read = eng::skeleton::readSkeletonJson(fuzz::text(data, size));
    if (!read.data) return 0;
    eng::skeleton::SkeletonPose pose(*read.data);
    for (const auto& animation : read.data->animations) {
        eng::skeleton::AnimationTrack track;
        track.setAnimation(*read.data, animation.name, true);
        for (int i = 0; i < 3; ++i)
            track.update(1.f / 60.f, pose);
    }
    return 0;
}
