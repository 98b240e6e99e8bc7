// Playing shipped levels headless with the steady built-in player, as `tumbletot_levels
// validate` does: the simulated seconds per wall second tell how long the whole set takes.
#include <benchmark/benchmark.h>

#include "LevelRun.h"
#include "LevelSet.h"

namespace {

void ValidateLevel(benchmark::State& state) {
    int level = static_cast<int>(state.range(0));
    double played = 0;
    for (auto _ : state) {
        LevelRunResult result = LevelRun::Play(LevelSet::GameLevelFor(level), {});
        benchmark::DoNotOptimize(result.completed);
        played += result.simulatedSeconds;
    }
    state.counters["simulated_s_per_s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(ValidateLevel)->Arg(1)->Arg(30)->Arg(69)->Unit(benchmark::kMillisecond);
