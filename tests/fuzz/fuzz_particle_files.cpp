// Particle description files (XML property lists, with pictures packed inside).
#include "engine/scene/particle/ParticleConfigReader.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)eng::particle::readParticleConfig(fuzz::text(data, size));
    return 0;
}
