/*
 * Draws every number from one Mersenne Twister, created on first use, so each call advances the
 * sequence the others see.
 */
#include "engine/base/Random.h"

#include <random>
#include <utility>

namespace eng::random {
namespace {

std::mt19937& engine() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

} // namespace

void seed(std::uint32_t value) {
    engine().seed(value);
}

std::uint32_t next() {
    return static_cast<std::uint32_t>(engine()());
}

int between(int low, int high) {
    // Requires low <= high; the distribution is undefined otherwise.
    return std::uniform_int_distribution<int>(low, high)(engine());
}

float unit() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine());
}

} // namespace eng::random
