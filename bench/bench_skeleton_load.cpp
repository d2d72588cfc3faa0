// Cost of reading a skeleton file whose bones form one long chain, each naming the bone before it as its
// parent: linear in the number of bones when parents are found by name.
#include "engine/scene/skeleton/SkeletonJsonReader.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

std::string chainOfBones(int count) {
    std::string json = R"({"bones":[{"name":"bone0"})";
    for (int i = 1; i < count; ++i)
        json += R"(,{"name":"bone)" + std::to_string(i) + R"(","parent":"bone)" + std::to_string(i - 1) +
                R"(","length":10,"rotation":1})";
    return json + "]}";
}

void BM_LoadBoneChain(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string json = chainOfBones(count);
    for (auto _ : state) {
        auto read = eng::skeleton::readSkeletonJson(json);
        if (!read.data) state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read);
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_LoadBoneChain)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

BENCHMARK_MAIN();
