#pragma once
// Frame statistics of a windowed run, for measurements (--frame-stats FILE): the time each
// frame's update and render submission took (the main thread's CPU time and the wall time, not
// the wait for the display), the draw calls of each frame, and how long after the process
// started the first frame was shown. Written as one JSON object at the end of the run.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

class FrameStats {
public:
    FrameStats();
    // Around one frame: its start, the end of its draw calls, its presentation.
    void BeginFrame();
    void EndSubmission(int drawCalls);
    void Presented();
    bool Write(const std::filesystem::path& file, std::string& error) const;

private:
    std::vector<double> cpuMs_;
    std::vector<double> wallMs_;
    std::vector<double> drawCalls_;
    double frameCpuStart_ = 0;
    std::chrono::steady_clock::time_point frameWallStart_;
    double firstFrameMs_ = -1;
};
