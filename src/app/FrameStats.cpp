/*
 * Measures each frame in CPU and wall time and writes the run's medians, 99th percentiles and
 * maxima as JSON. BeginFrame stores the start readings that EndSubmission subtracts, so the two
 * calls must alternate on one thread, as the CPU clock is the calling thread's own. Presented
 * fixes the first-frame time once.
 */
#include "app/FrameStats.h"

#include <time.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

// Taken while the program's statics start, just before main().
const auto processStart = std::chrono::steady_clock::now();

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The value below which `share` of the samples lie (nearest rank).
double Percentile(std::vector<double> samples, double share) {
    // Besides giving empty runs a 0, this keeps size() - 1 below from wrapping around.
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    // Adding 0.5 rounds to the nearest index: for 100 samples the 0.99 share gives 98.51, so index
    // 98, the second largest.
    auto rank = static_cast<std::size_t>(share * double(samples.size() - 1) + 0.5);
    return samples[std::min(rank, samples.size() - 1)];
}

nlohmann::json Summary(const std::vector<double>& samples) {
    return {{"median", Percentile(samples, 0.5)},
            {"p99", Percentile(samples, 0.99)},
            {"max", samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end())}};
}

}  // namespace

FrameStats::FrameStats() = default;

void FrameStats::BeginFrame() {
    frameCpuStart_ = ThreadCpuMs();
    frameWallStart_ = std::chrono::steady_clock::now();
}

void FrameStats::EndSubmission(int drawCalls) {
    // One entry goes into each list, so equal indexes mean the same frame.
    cpuMs_.push_back(ThreadCpuMs() - frameCpuStart_);
    wallMs_.push_back(Ms(std::chrono::steady_clock::now() - frameWallStart_));
    drawCalls_.push_back(drawCalls);
}

void FrameStats::Presented() {
    // Negative means nothing has been shown yet; a run that presents no frame writes -1.
    if (firstFrameMs_ < 0)
        firstFrameMs_ = Ms(std::chrono::steady_clock::now() - processStart);
}

bool FrameStats::Write(const std::filesystem::path& file, std::string& error) const {
    nlohmann::json stats = {{"frames", cpuMs_.size()},
                            {"frameCpuMs", Summary(cpuMs_)},
                            {"frameWallMs", Summary(wallMs_)},
                            {"drawCalls", Summary(drawCalls_)},
                            {"firstFrameMs", firstFrameMs_}};
    std::ofstream out(file);
    out << stats.dump(2) << '\n';
    if (!out) {
        error = "cannot write the frame statistics " + file.string();
        return false;
    }
    return true;
}
