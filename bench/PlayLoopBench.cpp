// The game's own costs on its shipped levels: one fixed step of the densest level with the
// finger held (the tower at full height, rebuilt as obstacles strip it), against the part of
// it that is Bullet's own stepping of the bodies; and LoadLevel of every shipped level.
#include <benchmark/benchmark.h>

#include <memory>

#include "Durations.h"
#include "PlayedLevel.h"
#include "level/LevelManager.h"

namespace {

using namespace playedlevel;

// One frame of exactly one fixed step, timed whole and for Bullet's part of it, starting the
// level again whenever its run ends.
void BM_FixedStep(benchmark::State& state) {
    const int file = DensestShippedLevel();
    const int level = LevelPlaying(file);
    auto played = std::make_unique<PlayedLevel>(level);
    Durations frames, bullet;
    int stepsInRun = 0;
    for (auto _ : state) {
        played->TakeBulletMicroseconds();
        frames.Time([&] { played->Frame(); });
        bullet.Add(played->TakeBulletMicroseconds());
        if (!played->Playing() || ++stepsInRun == stepsPerRun) {
            state.PauseTiming();
            stepsInRun = 0;
            played.reset();  // one engine at a time
            played = std::make_unique<PlayedLevel>(level);
            state.ResumeTiming();
        }
    }
    frames.Report(state, "median_us", 0.5);
    frames.Report(state, "p99_us", 0.99);
    bullet.Report(state, "bullet_median_us", 0.5);
    state.counters["level"] = file;
    state.counters["played_as"] = level;
}
BENCHMARK(BM_FixedStep)->Unit(benchmark::kMicrosecond)->MinTime(2);

// A level as the campaign reaches it: the level before it plays for a while first, and meanwhile
// its file is read and its item copies are made ahead (a level plays for ten seconds or more;
// both take a fraction of that).
void BM_LoadLevel(benchmark::State& state) {
    constexpr int framesBefore = 120;
    PlayedLevel played(1);
    const int level = LevelPlaying(static_cast<int>(state.range(0)));
    Durations loads, nextFrames;
    for (auto _ : state) {
        state.PauseTiming();
        played.levels().LoadLevel(level - 1);
        for (int frame = 0; frame < framesBefore; ++frame) played.Frame();
        state.ResumeTiming();
        loads.Time([&] { played.levels().LoadLevel(level); });
        state.PauseTiming();
        nextFrames.Time([&] { played.Frame(); });  // the level before is freed in it
        state.ResumeTiming();
    }
    // A level's figure is its median: the slowest of its loads measures the machine's hiccups.
    loads.Report(state, "median_us", 0.5);
    nextFrames.Report(state, "next_frame_median_us", 0.5);
}

const bool loadLevelRegistered = [] {
    for (auto [level, items] : ShippedLevels())
        benchmark::RegisterBenchmark("BM_LoadLevel", BM_LoadLevel)
            ->Arg(level)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(200);
    return true;
}();

}  // namespace
