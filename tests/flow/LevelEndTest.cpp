// The two ends of a run: a completed level and a game over.
#include "engine/shake/CameraShakeRecorder.h"
#include "flow/FlowFixture.h"
#include "persistence/PersistentPlayerSettings.h"
#include "platform/Time.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class LevelEndTest : public FlowFixture {
protected:
    // Points are added after StartGame because entering a run sets scoreInLevel back to 0.
    // Everything else is seeded before Start, and boarded is set so that StartGame skips the
    // tutorial. The balance is not seeded.
    void StartRun(int level, int points, int bestScore = 0, bool rated = false) {
        PersistentPlayerSettings earlier;
        earlier.SetBoarded(true);
        earlier.SetNextLevel(level);
        earlier.SetBestScore(bestScore);
        earlier.SetRated(rated);
        Start();
        levels->currentLevel = level;
        game().StartGame();
        game().AddPointsToScore(points);
    }
    void Die() {
        boy->GoToGameOverState();
        game().DoGameOver();
    }
};

TEST_F(LevelEndTest, CompletingLevel7StoresLevel8AndReportsLevel7OnLeaving) {
    StartRun(7, 60);
    // The 60 points times 3 give 180, but the test sets both values itself. The level end shows
    // and banks scoreInLevel as it stands; multiplying again would give 540.
    game().multiplierInLevel = 3;
    game().scoreInLevel = 180;
    game().DoLevelEnd();
    // The next level is stored as soon as the level ends, before the player leaves the screen.
    EXPECT_EQ(stored().GetNextLevel(), 8);
    EXPECT_THAT(logLines, Contains("info Setting next level:8"));
    EXPECT_EQ(audio->lastPlayed(), "victory");
    EXPECT_EQ(haptics->successCount(), 1);
    EXPECT_EQ(game().levelScoreText->text, "180");
    EXPECT_EQ(game().multiplierText->text, "X3");
    EXPECT_TRUE(Shown(game().levelCompleteCanvas));
    EXPECT_TRUE(game().boyCamera->enabled());
    EXPECT_FALSE(game().gameCamera->enabled());

    Quaternion before = game().boyCameraHolder->transform().rotation();
    RunSeconds(1);
    EXPECT_NE(game().boyCameraHolder->transform().rotation(), before) << "the Boy camera circles";

    // Leaving banks the 180 points onto a balance of 0. The events and the interstitial check
    // still name level 7, although 8 is already stored.
    game().DoNextLevel();
    EXPECT_EQ(StateName(), "GameIntroState");
    EXPECT_EQ(game().score, 180);
    EXPECT_THAT(analytics->sentEvents(), Contains("level_up level=7"));
    EXPECT_THAT(analytics->sentEvents(), Contains("level7_pass"));
    EXPECT_THAT(appEvents->sentEvents(), ElementsAre("level_achieved level=7", "level7_pass"));
    EXPECT_THAT(ads->interstitialChecks, ElementsAre(7));
    EXPECT_FALSE(Shown(game().levelCompleteCanvas));
    EXPECT_FALSE(Shown(game().boyCameraHolder));
    EXPECT_TRUE(game().gameCamera->enabled());
    EXPECT_FALSE(game().boyCamera->enabled());
}

TEST_F(LevelEndTest, TheBestSingleLevelScoreIsKept) {
    // With 150 stored, a level of 120 points leaves the best at 150 and one of 200 raises it to
    // 200.
    const struct {
        int stored;
        int level;
        int best;
    } cases[] = {{150, 120, 150}, {150, 200, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        StartRun(3, c.level, c.stored);
        game().DoLevelEnd();
        EXPECT_EQ(stored().GetBestScore(), c.best);
        EXPECT_EQ(game().bestScoreText->text, std::to_string(c.best));
        // Each case builds its own scene. If the old hub stayed, the next one would count as a
        // second hub and remove itself.
        scene().Clear(true);
    }
}

TEST_F(LevelEndTest, TheRatingPromptTakesThePlaceOfTheInterstitialAfterChosenLevels) {
    // Levels 21 and 4 bring the prompt and level 20 does not; a player who has already rated gets
    // none even after level 21.
    const struct {
        int level;
        bool rated;
        bool prompt;
    } cases[] = {{21, false, true}, {21, true, false}, {4, false, true}, {20, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " rated " << c.rated);
        StartRun(c.level, 10, 0, c.rated);
        game().DoLevelEnd();
        game().DoNextLevel();
        EXPECT_EQ(Shown(game().rateUsCanvas), c.prompt);
        // Prompt and interstitial exclude each other: when the prompt is shown, the ad manager is
        // not even asked whether an ad is due. The list starts empty in each case because the ad
        // manager is built anew with the scene.
        EXPECT_EQ(ads->interstitialChecks.empty(), c.prompt);
        scene().Clear(true);
    }
}

TEST_F(LevelEndTest, ADueInterstitialIsShown) {
    StartRun(5, 10);
    // Set after StartRun, since the ad manager exists only once the scene is built, and before
    // DoNextLevel, which is where the ad is shown.
    ads->interstitialDue = true;
    game().DoLevelEnd();
    game().DoNextLevel();
    EXPECT_EQ(ads->interstitialShows, 1);
}

TEST_F(LevelEndTest, AGameOverShakesThenSlowsThenShowsItsScreen) {
    StartRun(5, 10);
    Die();
    EXPECT_EQ(engine::CameraShakeRecorder::shakes().size(), 1u);
    const auto& shake = engine::CameraShakeRecorder::shakes().front();
    EXPECT_FLOAT_EQ(shake.magnitude, 1.5f);
    EXPECT_FLOAT_EQ(shake.roughness, 20);
    EXPECT_FLOAT_EQ(shake.fadeInTime, 0.2f);
    EXPECT_FLOAT_EQ(shake.fadeOutTime, 0.6f);

    // The checks fall 0.5, 0.7 and 0.9 s after the death: normal speed, then slow motion without
    // the screen, then the screen.
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    // The fixed step shrinks with the time scale, 0.3 of 0.02 s, so physics keeps its number of
    // steps per real second in slow motion.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.006f);
    EXPECT_FALSE(Shown(game().gameOverCanvas));
    RunSeconds(0.2);
    EXPECT_TRUE(Shown(game().gameOverCanvas));

    game().Restart();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "the intro ends the slow motion";
}

TEST_F(LevelEndTest, ABoyBelowTheFloorGetsNoShakeButTheSameTimeline) {
    StartRun(5, 10);
    // The position has to be set before Die, because the game over decides on the shake from where
    // the Boy is then.
    boy->transform().SetPosition({1.5f, -3, 20});
    Die();
    EXPECT_THAT(engine::CameraShakeRecorder::shakes(), IsEmpty());
    RunSeconds(0.9);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    EXPECT_TRUE(Shown(game().gameOverCanvas));
}

TEST_F(LevelEndTest, LeavingAGameOverAsksForAnInterstitialAtTheSameLevel) {
    StartRun(5, 10);
    Die();
    game().RestartLevel();
    // The 10 points of the failed run are dropped, not banked, so no earning is reported either.
    EXPECT_EQ(game().score, 0);
    EXPECT_THAT(ads->interstitialChecks, ElementsAre(5));
    EXPECT_THAT(analytics->sentEvents(), Not(Contains(HasSubstr("earn_virtual"))));
}

}  // namespace
