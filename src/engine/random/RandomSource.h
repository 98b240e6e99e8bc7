#pragma once
// The generator behind the Random facade. Unseeded it starts from the clock; Seed makes every
// later draw repeatable. The mapping from raw bits to ranges is our own so that a seed gives the
// same values with any standard library.
#include <cstdint>

namespace engine {

class RandomSource {
public:
    static void Seed(std::uint64_t seed);
    // The next 64 raw bits.
    static std::uint64_t Next();
    // Uniform in [0, bound) without modulo bias; bound must be > 0.
    static std::uint64_t Below(std::uint64_t bound);
    // Maps 64 raw bits onto [min, max], closed at both ends.
    static float ClosedFromBits(std::uint64_t bits, float min, float max);
};

}  // namespace engine
