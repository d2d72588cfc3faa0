#pragma once
// Reads a particle-designer property list (XML plist) into a ParticleConfig.
#include "engine/scene/particle/ParticleConfig.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng::particle {

struct ParticleConfigResult {
    std::optional<ParticleConfig> config; // empty when the text is not a usable description
    std::string error;                    // why, for the log
};

ParticleConfigResult readParticleConfig(std::string_view xmlText);

} // namespace eng::particle
