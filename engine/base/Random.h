#pragma once
// The engine's one source of random numbers. It starts from a random seed; tests set a fixed one so a
// run repeats exactly. Main thread only.
#include <cstdint>

namespace eng::random {

void seed(std::uint32_t value);
// Uniform over all 32-bit values.
std::uint32_t next();
// Uniform in [low, high], both included.
int between(int low, int high);
// Uniform in [0, 1).
float unit();

} // namespace eng::random
