// tumbletot_soundgen: synthesises the game's sounds into a folder, as 16-bit mono 44.1 kHz WAV.
// Every sample comes from the recipes below, so each run writes the same bytes; the committed
// resources/sounds/ are its output, and a test checks they still are.
//
//   tumbletot_soundgen resources/sounds
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/WavFormat.h"

namespace {

constexpr int sampleRate = 44100;
// Just under full scale, so rounding never clips.
constexpr double peakLevel = 0.89;

enum class Wave { Sine, Square, Triangle, Noise };

// One burst of a wave whose pitch glides from fromHz to toHz, rising over `attack` seconds and
// dying away to silence at its end; a higher `fade` dies away sooner.
struct Burst {
    Wave wave;
    double fromHz;
    double toHz;
    double start;  // seconds into the sound
    double seconds;
    double attack;
    double fade;
    double gain;
};

struct Recipe {
    const char* name;
    std::vector<Burst> bursts;
};

// Notes of the victory arpeggio and the gotcha chime.
constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99, C6 = 1046.50, E6 = 1318.51, B6 = 1975.53;

const std::vector<Recipe> recipes = {
    // A dry click: a high blip over a grain of noise, over in a few milliseconds.
    {"tick",
     {{Wave::Sine, 2400, 1800, 0, 0.025, 0.0005, 4, 1.0},
      {Wave::Noise, 0, 0, 0, 0.006, 0.0002, 2, 0.4}}},
    // A bubble bursting: a quick downward sine with a puff of noise at its start.
    {"pop",
     {{Wave::Sine, 700, 160, 0, 0.14, 0.002, 3, 1.0},
      {Wave::Noise, 0, 0, 0, 0.03, 0.001, 2, 0.35}}},
    // A thud against a wall: a low falling square and a burst of noise.
    {"hit",
     {{Wave::Square, 150, 60, 0, 0.28, 0.002, 2.5, 0.6},
      {Wave::Noise, 0, 0, 0, 0.12, 0.001, 3, 0.5},
      {Wave::Sine, 90, 45, 0, 0.3, 0.002, 2, 0.8}}},
    // A whoosh upward through the portal.
    {"speedportal",
     {{Wave::Sine, 300, 1600, 0, 0.55, 0.06, 1.5, 0.8},
      {Wave::Triangle, 600, 3200, 0.05, 0.45, 0.05, 2, 0.3},
      {Wave::Noise, 0, 0, 0, 0.35, 0.15, 2, 0.15}}},
    // A long slide down into the trap.
    {"falling",
     {{Wave::Triangle, 1000, 110, 0, 1.1, 0.01, 1.2, 0.9},
      {Wave::Sine, 500, 55, 0, 1.1, 0.01, 1.5, 0.4}}},
    // A rising arpeggio that rings out on its top note.
    {"victory",
     {{Wave::Square, C5, C5, 0.00, 0.16, 0.004, 1.5, 0.3},
      {Wave::Square, E5, E5, 0.11, 0.16, 0.004, 1.5, 0.3},
      {Wave::Square, G5, G5, 0.22, 0.16, 0.004, 1.5, 0.3},
      {Wave::Square, C6, C6, 0.33, 0.55, 0.004, 2, 0.3},
      {Wave::Sine, C6 / 2, C6 / 2, 0.33, 0.6, 0.004, 1.5, 0.5}}},
    // A bright two-note chime for a perfect.
    {"gotcha",
     {{Wave::Sine, E6, E6, 0, 0.12, 0.002, 2, 0.8},
      {Wave::Sine, B6, B6, 0.08, 0.3, 0.002, 2.5, 0.8},
      {Wave::Triangle, B6 / 2, B6 / 2, 0.08, 0.3, 0.002, 3, 0.3}}},
};

// xorshift32: the same noise on every machine, unlike std::rand.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483647.5 - 1;
    }

private:
    std::uint32_t state_;
};

double Oscillator(Wave wave, double phase, Noise& noise) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * std::numbers::pi * cycle);
        case Wave::Square:
            return cycle < 0.5 ? 1 : -1;
        case Wave::Triangle:
            return 4 * std::abs(cycle - 0.5) - 1;
        case Wave::Noise:
            return noise.Next();
    }
    return 0;
}

double Envelope(const Burst& b, double t) {
    const double rise = t < b.attack ? t / b.attack : 1;
    return b.gain * rise * std::pow(1 - t / b.seconds, b.fade);
}

// An exponential glide sounds even to the ear all the way; noise has no pitch.
double Frequency(const Burst& b, double t) {
    if (b.wave == Wave::Noise)
        return 0;
    return b.fromHz * std::pow(b.toHz / b.fromHz, t / b.seconds);
}

int Frames(double seconds) {
    return static_cast<int>(std::lround(seconds * sampleRate));
}

void AddBurst(const Burst& b, std::uint32_t seed, std::vector<double>& mix) {
    Noise noise(seed);
    const int first = Frames(b.start);
    const int count = Frames(b.seconds);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        mix[first + i] += Oscillator(b.wave, phase, noise) * Envelope(b, t);
        phase += Frequency(b, t) / sampleRate;
    }
}

std::vector<double> Mix(const Recipe& recipe) {
    int frames = 0;
    for (const Burst& b : recipe.bursts)
        frames = std::max(frames, Frames(b.start) + Frames(b.seconds));
    std::vector<double> mix(frames, 0.0);
    std::uint32_t seed = 0x2545F491;
    for (const Burst& b : recipe.bursts) AddBurst(b, seed++, mix);
    return mix;
}

std::vector<std::int16_t> Quantise(const std::vector<double>& mix) {
    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::abs(s));
    const double scale = peak > 0 ? peakLevel / peak * 32767 : 0;
    std::vector<std::int16_t> samples;
    samples.reserve(mix.size());
    for (double s : mix) samples.push_back(static_cast<std::int16_t>(std::lround(s * scale)));
    return samples;
}

bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tumbletot_soundgen OUTDIR\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const Recipe& recipe : recipes) {
        engine::WavFormat::Sound sound{sampleRate, 1, Quantise(Mix(recipe))};
        const std::filesystem::path path = folder / (std::string(recipe.name) + ".wav");
        if (!Write(path, engine::WavFormat::Encode(sound))) {
            std::fprintf(stderr, "tumbletot_soundgen: could not write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s %.3f s\n", path.c_str(),
                    static_cast<double>(sound.samples.size()) / sampleRate);
    }
    return 0;
}
