// The pointer map keeps what a node-based map keeps, through growth and erasures in any order.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <unordered_map>

#include "engine/scene/PointerMap.h"

namespace {

TEST(PointerMapTest, AbsentKeysReadAsNoneAndErasingThemChangesNothing) {
    engine::PointerMap<int, int> map;
    int a = 0, b = 0;
    EXPECT_EQ(map.Find(&a), 0);
    EXPECT_EQ(map.Find(&a, -1), -1);
    map.Erase(&a);
    map[&a] = 5;
    map.Erase(&b);
    EXPECT_EQ(map.Find(&a), 5);
    EXPECT_EQ(map.Find(&b, -1), -1);
    EXPECT_EQ(map.size(), 1u);
}

// Neighbouring addresses, as objects made one after another have: runs of probes form, grow and
// are cut by erasures.
TEST(PointerMapTest, KeepsTheSameAsAnUnorderedMapThroughGrowthAndErasures) {
    static std::array<int, 300> keys{};
    engine::PointerMap<int, int> map;
    std::unordered_map<const int*, int> expected;
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
    for (int step = 0; step < 20000; ++step) {
        const int* key = &keys[pick(random)];
        if (random() % 3 == 0) {
            map.Erase(key);
            expected.erase(key);
        } else {
            map[key] = step;
            expected[key] = step;
        }
        if (step % 500 == 0 || step == 19999) {
            ASSERT_EQ(map.size(), expected.size()) << "after step " << step;
            for (const int& k : keys) {
                auto found = expected.find(&k);
                ASSERT_EQ(map.Find(&k, -1), found == expected.end() ? -1 : found->second)
                    << "after step " << step;
            }
        }
    }
}

}  // namespace
