// The level's points against the banked balance, the perfect stars, and buying skins with points.
#include "flow/FlowFixture.h"
#include "persistence/PersistentPlayerSettings.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ScoreTest : public FlowFixture {
protected:
    // The temporary settings object writes the balance before Start has the hub read it.
    void StartWithBalance(int balance) {
        PersistentPlayerSettings().SetScore(balance);
        Start();
    }
    std::vector<bool> StarsShown() const {
        return {hub->perfectStar1->activeSelf(), hub->perfectStar2->activeSelf(),
                hub->perfectStar3->activeSelf(), hub->perfectStar4->activeSelf()};
    }
};

TEST_F(ScoreTest, LevelPointsShowOnTopOfTheBalanceUntilBanked) {
    StartWithBalance(100);
    // Level points are kept apart from the balance: the label shows the sum, 100 + 7, while score
    // and the store stay at 100.
    game().AddPointsToScore(7);
    EXPECT_EQ(game().scoreText->text, "107");
    EXPECT_EQ(game().score, 100);
    EXPECT_EQ(stored().GetScore(), 100);

    game().StoreScore();
    EXPECT_EQ(game().score, 107);
    EXPECT_EQ(stored().GetScore(), 107);
    // Still 107 and not 114, so banking also clears the level points it has added to the balance.
    EXPECT_EQ(game().scoreText->text, "107");
    EXPECT_THAT(analytics->sentEvents(),
                ElementsAre("earn_virtual_currency virtual_currency_name=coin value=7"));
}

TEST_F(ScoreTest, BankingNothingWritesTheBalanceButReportsNoEarning) {
    StartWithBalance(100);
    // Takes the level's points to -30, below zero. Banking adds that to the balance, 100 - 30 =
    // 70, but a negative amount is not reported as an earning.
    game().RemovePointsFromScore(30);
    EXPECT_EQ(game().scoreText->text, "70");
    EXPECT_EQ(stored().GetScore(), 100);

    game().StoreScore();
    EXPECT_EQ(stored().GetScore(), 70);
    EXPECT_THAT(analytics->sentEvents(), IsEmpty());
}

TEST_F(ScoreTest, AShotObstacleIsWorthAPerfect) {
    Start();
    game().DoObstacleShot();
    EXPECT_EQ(game().scoreInLevel, game().maxPointsAtOnce);
}

TEST_F(ScoreTest, PerfectStarsCountUpToFour) {
    Start();
    const struct {
        int stars;
        std::vector<bool> shown;
    } cases[] = {
        {0, {false, false, false, false}},
        {2, {true, true, false, false}},
        {4, {true, true, true, true}},
        {9, {true, true, true, true}},
    };
    // The stars light from the first one up, and a count above four, such as 9, lights all four.
    // The last case leaves them all lit, so the clearing below has something to clear.
    for (const auto& c : cases) {
        game().SetPerfectStars(c.stars);
        EXPECT_EQ(StarsShown(), c.shown) << c.stars << " stars";
    }
    game().ClearPerfectStars();
    EXPECT_EQ(StarsShown(), std::vector<bool>(4, false));
}

TEST_F(ScoreTest, APerfectPlaysItsSoundAndSlidesTheBannerInAndOut) {
    Start();
    game().DoPerfect();
    EXPECT_EQ(audio->lastPlayed(), "gotcha");
    EXPECT_EQ(haptics->successCount(), 1);
    // Half a second in, the banner rests at -240; by 1.2 s it is back out at 240.
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(game().perfectPanel->anchoredPosition.x, -240);
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(game().perfectPanel->anchoredPosition.x, 240);
}

// Ninja, Boy skin 5, costs 2500 points; Green, obstacle skin 2, costs 750.
TEST_F(ScoreTest, BuyingNeedsMoreThanThePrice) {
    // The price has to be exceeded, not just met: 2500 points buy nothing and stay 2500, while
    // 2501 buy the skin and leave 1. The refused case comes first because the skin stays acquired
    // once bought, and both cases share one scene.
    const struct {
        int balance;
        bool bought;
    } cases[] = {{2500, false}, {2501, true}};
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        // Sets the balance on the hub alone; the store learns of it only through the purchase.
        game().score = c.balance;
        game().BuySkin(5);
        EXPECT_EQ(skins->boySkins.at(5).acquired, c.bought);
        EXPECT_EQ(skins->currentBoySkin->id, c.bought ? 5 : 0);
        EXPECT_EQ(game().score, c.bought ? 1 : 2500);
    }
    EXPECT_THAT(stored().GetAcquiredSkins(), Contains(5));
    EXPECT_EQ(stored().GetSkinId(), 5);
    EXPECT_EQ(stored().GetScore(), 1) << "points spent are stored with the skin bought";
    // Banking again with no level points leaves the balance at 1, so the price is not taken twice.
    game().StoreScore();
    EXPECT_EQ(stored().GetScore(), 1);
}

TEST_F(ScoreTest, BuyingAnObstacleSkinSelectsIt) {
    StartWithBalance(1000);
    game().BuyObstacleSkin(2);
    // The price of 750 comes off the balance of 1000 at once, without a call to StoreScore.
    EXPECT_EQ(game().score, 250);
    EXPECT_TRUE(skins->obstacleSkins.at(2).acquired);
    EXPECT_EQ(skins->currentObstacleSkin->id, 2);
    EXPECT_EQ(stored().GetObstacleSkinId(), 2);
    EXPECT_THAT(stored().GetAcquiredObstacleSkins(), Contains(2));
    EXPECT_THAT(logLines, Contains("info SelectObstacleSkin 2"));
    // The whole list of events: a purchase reports the selection of the skin and nothing else.
    EXPECT_THAT(analytics->sentEvents(), ElementsAre("obs_skin_select skin_id=2"));
}

}  // namespace
