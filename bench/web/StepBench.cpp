// The browser's figure for the fixed step: the native bench's BM_FixedStep (the densest shipped
// level, the finger held, the level started again when its run ends), timed in the page and
// printed as one console line, `stepbench median_us=<x> p99_us=<y>`. A page's clock is coarse
// (steps of 100 µs or more, about a frame): frames are timed fifty at a time, each figure a
// frame's share of its fifty.
#include <chrono>
#include <cstdio>
#include <memory>

#include "Durations.h"
#include "PlayedLevel.h"

using namespace playedlevel;

namespace {
constexpr int timedBatches = 300;
constexpr int framesPerBatch = 50;
}  // namespace

int main() {
    const int level = LevelPlaying(DensestShippedLevel());
    auto played = std::make_unique<PlayedLevel>(level);
    Durations frames;
    int stepsInRun = 0;
    for (int batch = 0; batch < timedBatches; ++batch) {
        auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < framesPerBatch; ++frame) played->Frame();
        frames.Add(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() -
                                                             start)
                       .count() /
                   framesPerBatch);
        stepsInRun += framesPerBatch;
        if (!played->Playing() || stepsInRun >= stepsPerRun) {
            stepsInRun = 0;
            played.reset();  // one engine at a time
            played = std::make_unique<PlayedLevel>(level);
        }
    }
    std::printf("stepbench median_us=%.1f p99_us=%.1f\n", frames.Percentile(0.5),
                frames.Percentile(0.99));
    return 0;
}
