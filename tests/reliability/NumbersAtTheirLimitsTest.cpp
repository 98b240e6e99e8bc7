// Counts the player builds up over a long time, stored at or near the int's largest value: they
// stay there instead of wrapping to a negative level or balance. The ASan/UBSan build runs this
// too, where an overflow stops the test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "flow/FlowFixture.h"
#include "level/LevelManager.h"
#include "persistence/PersistentPlayerSettings.h"
#include "support/MainSceneFixture.h"

namespace {

struct Limit;

class NumbersAtTheirLimitsTest : public FlowFixture, public ::testing::WithParamInterface<Limit> {
public:
    using FlowFixture::game;
    void Seed(std::initializer_list<std::pair<const char*, int>> values) {
        for (const auto& [key, value] : values) store->SetInt(key, value);
        store->Save();
        Start();
    }
    void CompleteLevel(int level) {
        levels->currentLevel = level;
        game().StartGame();
        game().AddPointsToScore(50);
        game().DoLevelEnd();
        game().DoNextLevel();
    }
};

struct Limit {
    std::string name;
    // Stores the values, builds the game and plays what takes them over the top.
    std::function<void(NumbersAtTheirLimitsTest&)> play;
    std::string key;
    int stored;
};

void PrintTo(const Limit& limit, std::ostream* out) {
    *out << limit.name;
}

const Limit limits[] = {
    {"NextLevelAtTheTop",
     [](NumbersAtTheirLimitsTest& test) {
         test.Seed({{"Version", 2}, {"Boarded", 1}, {"NextLevel", INT_MAX}});
         test.CompleteLevel(INT_MAX);
     },
     "NextLevel", INT_MAX},
    {"UpgradeFromVersion1AtTheTop",
     [](NumbersAtTheirLimitsTest& test) { test.Seed({{"Version", 1}, {"NextLevel", INT_MAX - 2}});
     },
     "NextLevel", INT_MAX},
    {"ScoreNearTheTop",
     [](NumbersAtTheirLimitsTest& test) {
         test.Seed({{"Version", 2}, {"Boarded", 1}, {"Score", 2147483000}});
         GameManager& game = test.game();
         game.AddPointsToScore(1000);
         EXPECT_EQ(game.scoreText->text, "2147483647") << "the balance shown with the level's points";
         game.StoreScore();
     },
     "Score", INT_MAX},
    {"ScoreAtTheTopAfterALevel",
     [](NumbersAtTheirLimitsTest& test) {
         test.Seed({{"Version", 2}, {"Boarded", 1}, {"Score", INT_MAX}});
         test.CompleteLevel(3);
     },
     "Score", INT_MAX},
};

TEST_P(NumbersAtTheirLimitsTest, StayAtTheLargestValue) {
    GetParam().play(*this);
    EXPECT_EQ(store->GetInt(GetParam().key, 0), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Limits, NumbersAtTheirLimitsTest, ::testing::ValuesIn(limits),
                         [](const auto& info) { return info.param.name; });

// The level manager counts on from the level it builds, to read the next one ahead.
class LastLevelTest : public MainSceneFixture {};

TEST_F(LastLevelTest, TheLevelAfterTheLastIsTheLast) {
    Start(INT_MAX);
    EXPECT_EQ(levels().currentLevel, INT_MAX);
    EXPECT_EQ(levels().nextLevel, INT_MAX);
}

}  // namespace
