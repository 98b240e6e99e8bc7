// Seeded draws repeat exactly and stay inside their ranges.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/random/RandomSource.h"
#include "platform/Random.h"

namespace {

// Reseeding first makes the result depend on the seed alone, not on draws made earlier in the
// process. Int and float draws alternate, so the comparison covers both overloads interleaved;
// ints up to 1000 in size convert to float exactly.
std::vector<float> MixedDraws(std::uint64_t seed) {
    engine::RandomSource::Seed(seed);
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(static_cast<float>(Random::Range(-1000, 1000)));
        draws.push_back(Random::Range(-2.5f, 7.0f));
    }
    return draws;
}

TEST(RandomTest, SameSeedGivesTheSameDraws) {
    EXPECT_EQ(MixedDraws(42), MixedDraws(42));
    EXPECT_NE(MixedDraws(42), MixedDraws(43));
}

// Pinned values: a seed must give these on every machine and standard library.
TEST(RandomTest, SeededDrawsArePinned) {
    engine::RandomSource::Seed(7);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(Random::Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{15, 50, 78, 46, 21, 28, 9, 18}));
    // Drawn after the eight ints without reseeding, so the pinned value belongs to this place in
    // the sequence.
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.25715807f);
}

TEST(RandomTest, IntRangeStaysInsideItsBounds) {
    struct Case {
        int min;
        int max;
        int lowest;  // expected bounds of what comes out
        int highest;
    };
    // With min below max the upper bound is left out: Range(0, 10) gives 0 to 9. Equal or reversed
    // bounds give min, so Range(3, 1) is 3. The last case is wider than an int can hold.
    const Case cases[] = {
        {0, 1, 0, 0},   {5, 5, 5, 5},  {3, 1, 3, 3},
        {-3, 3, -3, 2}, {0, 10, 0, 9}, {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
    };
    engine::RandomSource::Seed(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Range(" << c.min << ", " << c.max << ")");
        for (int i = 0; i < 2000; ++i) {
            const int value = Random::Range(c.min, c.max);
            ASSERT_GE(value, c.lowest);
            ASSERT_LE(value, c.highest);
        }
    }
}

TEST(RandomTest, SmallIntRangeReachesEveryValue) {
    engine::RandomSource::Seed(2);
    std::set<int> seen;
    // A thousand draws over six values make a missed one very unlikely, and comparing whole sets
    // also proves that 3 is not drawn.
    for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(-3, 3));
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2}));
}

TEST(RandomTest, FloatRangeIsClosedAtBothEnds) {
    struct Case {
        float min;
        float max;
    };
    for (Case c : {Case{0, 1}, Case{-2.5f, 7}, Case{4, 4}, Case{3, -1}, Case{0.1f, 0.3f}}) {
        SCOPED_TRACE(testing::Message() << "Range(" << c.min << ", " << c.max << ")");
        // All-zero and all-one bits should land exactly on min and max, which random draws would
        // hardly ever hit. With reversed bounds such as 3 and -1, zero bits still give min, here
        // 3.
        EXPECT_EQ(engine::RandomSource::ClosedFromBits(0, c.min, c.max), c.min);
        EXPECT_EQ(engine::RandomSource::ClosedFromBits(UINT64_MAX, c.min, c.max), c.max);
        const float low = std::min(c.min, c.max);
        const float high = std::max(c.min, c.max);
        for (int i = 0; i < 2000; ++i) {
            const float value = Random::Range(c.min, c.max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
        }
    }
}

}  // namespace
