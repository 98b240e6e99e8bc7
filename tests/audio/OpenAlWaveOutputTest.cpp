// A windowed run plays through OpenAL: with OpenAL Soft's wave writer as the output, the file
// holds the tutorial's ticks, and nothing at all once the sound is switched off.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "support/FolderFiles.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

bool HaveXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

// The largest sample after the "data" tag; the writer fills in the chunk's size only at close,
// so everything after the tag is read.
int PeakOf(const std::vector<char>& wav) {
    const char tag[] = "data";
    auto at = std::search(wav.begin(), wav.end(), tag, tag + 4);
    if (at == wav.end())
        return -1;
    int peak = 0;
    for (auto p = at + 8; p + 1 < wav.end(); p += 2) {
        std::int16_t sample;
        std::memcpy(&sample, &*p, 2);
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

struct WaveCase {
    const char* name;
    bool soundOff;
};

class OpenAlWaveOutputTest : public ::testing::TestWithParam<WaveCase> {};

TEST_P(OpenAlWaveOutputTest, TheWaveFileHoldsWhatTheRunPlayed) {
    if (!HaveXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it): no window to run";
    TempDir dir;
    const std::string wav = (dir.path() / "out.wav").string();
    std::ofstream(dir.path() / "alsoft.conf")
        << "[general]\nchannels=stereo\nsample-type=int16\nfrequency=44100\n[wave]\nfile=" << wav
        << "\n";
    // The first start, once the splash has gone, opens the tutorial, which stacks pals with a
    // tick each.
    std::string script = GetParam().soundOff ? "7 click musicButton\n" : "";
    script += "7.2 click tapToStartButton\n11 quit\n";
    std::ofstream(dir.path() / "script.txt") << script;

    ProcessResult run = RunProgram(
        "env", {"ALSOFT_DRIVERS=wave", "ALSOFT_CONF=" + (dir.path() / "alsoft.conf").string(),
                "xvfb-run", "-a", TUMBLETOT_BINARY, "--data-dir", (dir.path() / "data").string(),
                "--script", (dir.path() / "script.txt").string(), "--trace"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("sound tick"), std::string::npos) << "the run played no sound";

    int peak = PeakOf(FileBytes(wav));
    ASSERT_GE(peak, 0) << "OpenAL wrote no wave file: " << run.err;
    if (GetParam().soundOff)
        EXPECT_LT(peak, 64) << "muted, the output stays silent";
    else
        EXPECT_GT(peak, 2000) << "the ticks reach the output";
}

INSTANTIATE_TEST_SUITE_P(Sound, OpenAlWaveOutputTest,
                         ::testing::Values(WaveCase{"On", false}, WaveCase{"Off", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
