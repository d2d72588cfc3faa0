// Cost of a frame of particle simulation for a full continuous emitter (a shower or the spray), and of
// reading a description file.
#include "engine/scene/particle/ParticleConfigReader.h"
#include "engine/scene/particle/ParticleSimulation.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

using namespace eng::particle;

namespace {

// The rate fills the emitter in about one mean lifetime: for 1000, a thousand particles a second
// living 0.7 to 1.3 s keep the count near its limit of 1000.
ParticleConfig shower(int count) {
    ParticleConfig c;
    c.maxParticles = count;
    c.emissionRate = static_cast<float>(count);
    c.life = 1.f;
    c.lifeVariance = 0.3f;
    c.angle = 270.f;
    c.angleVariance = 20.f;
    c.speed = 300.f;
    c.speedVariance = 50.f;
    c.gravityY = -400.f;
    c.radialAccel = 10.f;
    c.tangentialAccel = 5.f;
    c.startSize = 12.f;
    c.endSize = 4.f;
    c.startColor = {0.6f, 0.8f, 1.f, 1.f};
    c.endColor = {0.6f, 0.8f, 1.f, 0.f};
    return c;
}

// A repeatable source of numbers from -1 up to but not including 1, so each run simulates the same
// particles. The state wraps at 32 bits; its top 24 bits fit a float exactly, and 0 maps to -1
// while 8388608, half the range, maps to 0.
ParticleSimulation::Random lcg() {
    return [state = std::uint32_t{7}]() mutable {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.f - 1.f;
    };
}

void BM_SimulateFrame(benchmark::State& state) {
    ParticleSimulation sim(shower(static_cast<int>(state.range(0))), lcg());
    // 120 steps are 2 s, longer than the longest life of 1.3 s, so the first particles have died
    // and been replaced before timing starts.
    for (int i = 0; i < 120; ++i)
        sim.update(1.f / 60.f, 0.f, 0.f); // reach the steady state
    for (auto _ : state) {
        sim.update(1.f / 60.f, 0.f, 0.f);
        benchmark::DoNotOptimize(sim.particles().data());
    }
    state.counters["particles"] = static_cast<double>(sim.particles().size());
}
BENCHMARK(BM_SimulateFrame)->Arg(100)->Arg(1000)->Arg(10000);

void BM_ReadDescription(benchmark::State& state) {
    // Built once outside the timed loop, so only the reading is measured.
    std::string text = "<plist version=\"1.0\"><dict>";
    for (const char* key : {"maxParticles", "duration", "particleLifespan", "angle", "speed", "gravityy",
                            "startParticleSize", "finishParticleSize", "startColorRed", "startColorAlpha"})
        text += std::string("<key>") + key + "</key><real>10</real>";
    text += "<key>textureFileName</key><string>spark.png</string></dict></plist>";
    for (auto _ : state)
        benchmark::DoNotOptimize(readParticleConfig(text));
}
BENCHMARK(BM_ReadDescription);

} // namespace

BENCHMARK_MAIN();
