#pragma once
// Reads the skeleton JSON of the common skeletal-animation format (3.x layout; 3.8 skins as an array;
// version 4 files load too, their bezier keys played linearly).
#include "engine/scene/skeleton/SkeletonData.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng::skeleton {

struct SkeletonDataResult {
    std::optional<SkeletonData> data; // empty when the text is not a usable skeleton
    std::string error;                // why, for the log
};

// scale multiplies every length and position, as the "skeleton scale" of a loader does.
SkeletonDataResult readSkeletonJson(std::string_view jsonText, float scale = 1.f);

} // namespace eng::skeleton
