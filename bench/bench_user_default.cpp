// The settings store: what a frame's polling costs, and what the two persistence policies cost for
// a single write and for the first-run seeding burst (216 keys).
#include "engine/platform/settings/UserDefault.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

using eng::UserDefault;

namespace {

std::string tempFile(const char* name) {
    std::string pattern = (std::filesystem::temp_directory_path() / "veil-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern + "/" + name;
}

void seed(UserDefault& store) {
    for (int n = 1; n <= 200; ++n)
        store.setBoolForKey("isLevel_Next" + std::to_string(n), false);
    for (int n = 1; n <= 96; ++n)
        store.setBoolForKey("V4VC_PlayVideo" + std::to_string(n), n % 3 == 0);
}

// A makeup level polls 88 video keys every frame.
void BM_PollEightyEightKeys(benchmark::State& state) {
    std::string file = tempFile("poll.json");
    {
        UserDefault store(file);
        seed(store);
        std::string keys[88];
        for (int n = 0; n < 88; ++n)
            keys[n] = "V4VC_PlayVideo" + std::to_string(n + 1);
        for (auto _ : state) {
            int unlocked = 0;
            for (const auto& key : keys)
                unlocked += store.getBoolForKey(key);
            benchmark::DoNotOptimize(unlocked);
        }
    } // the store saves what is pending as it goes: its folder must still be there
    std::filesystem::remove_all(std::filesystem::path(file).parent_path());
}
BENCHMARK(BM_PollEightyEightKeys);

// One unlock written and made durable: the write plus the flush that the caller needs either way.
void BM_UnlockAndFlush(benchmark::State& state) {
    auto policy = static_cast<UserDefault::FlushPolicy>(state.range(0));
    std::string file = tempFile("unlock.json");
    {
        UserDefault store(file, policy);
        seed(store);
        store.flush();
        int n = 0;
        for (auto _ : state) {
            store.setIntegerForKey("counter", ++n);
            store.flush();
        }
    }
    std::filesystem::remove_all(std::filesystem::path(file).parent_path());
}
BENCHMARK(BM_UnlockAndFlush)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The first-run seeding: 216 writes, then one flush point.
void BM_SeedingBurst(benchmark::State& state) {
    auto policy = static_cast<UserDefault::FlushPolicy>(state.range(0));
    std::string file = tempFile("seed.json");
    int round = 0;
    for (auto _ : state) {
        UserDefault store(file, policy);
        ++round;
        for (int n = 1; n <= 216; ++n)
            store.setIntegerForKey("seed" + std::to_string(n), round);
        store.flush();
    }
    std::filesystem::remove_all(std::filesystem::path(file).parent_path());
}
BENCHMARK(BM_SeedingBurst)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
