/*
 * Every draw comes from one process-wide 64-bit Mersenne Twister. Below reduces its raw bits to an
 * unbiased integer, ClosedFromBits maps them to a float, and the two Random::Range overloads are
 * built on those. The generator has no lock, so calls from several threads need their own
 * ordering.
 */
#include "engine/random/RandomSource.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <random>

#include "platform/Random.h"

namespace engine {
namespace {

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

std::mt19937_64& Generator() {
    // Built on first use; calling Seed first still builds it from the clock, then replaces its
    // state.
    static std::mt19937_64 generator{ClockSeed()};
    return generator;
}

// 24 bits: every step of the unit interval is a float that converts exactly.
constexpr int unitBits = 24;
constexpr double unitSteps = (1u << unitBits) - 1;

}  // namespace

void RandomSource::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

std::uint64_t RandomSource::Next() {
    return Generator()();
}

std::uint64_t RandomSource::Below(std::uint64_t bound) {
    assert(bound > 0 && "RandomSource::Below needs a bound above 0: check the range first");
    // Draws past the last whole multiple of bound would favour the low values; redraw them.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    // With bound 10, UINT64_MAX ends in 5, so limit ends in 0 and the six highest values are
    // redrawn.
    std::uint64_t bits = Next();
    while (bits >= limit) bits = Next();
    return bits % bound;
}

float RandomSource::ClosedFromBits(std::uint64_t bits, float min, float max) {
    // Dividing by 2^24 - 1 rather than 2^24 lets all-ones bits give exactly 1, so max can be
    // reached.
    const double unit = static_cast<double>(bits >> (64 - unitBits)) / unitSteps;
    const double value = min + (static_cast<double>(max) - min) * unit;
    // Rounding to float may overshoot an end; ordering the ends also allows min above max.
    return std::clamp(static_cast<float>(value), std::min(min, max), std::max(min, max));
}

}  // namespace engine

namespace Random {

int Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range consumes no draw and never passes Below a zero bound.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widened before subtracting, since INT_MIN to INT_MAX spans 4294967295, too much for int.
    const auto span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive +
                            static_cast<std::int64_t>(engine::RandomSource::Below(span)));
}

float Range(float minInclusive, float maxInclusive) {
    return engine::RandomSource::ClosedFromBits(engine::RandomSource::Next(), minInclusive,
                                                maxInclusive);
}

}  // namespace Random
