/*
 * Times 64 posts followed by one drain as a single iteration, so the reported figure covers 64
 * tasks.
 */
#include "engine/base/TaskQueue.h"

#include <benchmark/benchmark.h>

static void BM_PostAndDrain(benchmark::State& state) {
    eng::TaskQueue queue;
    int sink = 0;
    for (auto _ : state) {
        for (int i = 0; i < 64; ++i)
            queue.post([&sink] { ++sink; });
        queue.drain();
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_PostAndDrain);
BENCHMARK_MAIN();
