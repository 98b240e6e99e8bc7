// When an interstitial is due: the pacing rule over seconds since the last ad, the level step
// and a missed chance, with the device clock set by the test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ads/AbstractAdManager.h"
#include "engine/clock/LocalClockSource.h"
#include "flow/FlowFixture.h"

namespace {

using ::testing::Contains;

// Fixes the device clock at chosen instants and asks a minimal ad manager whether an interstitial
// is due. PacedAds replaces the showing of ads and PacingAnalytics supplies the thresholds, so the
// answers come from the rule in AbstractAdManager. The fixture sets the clock to this instant
// before it creates the manager, and elapsed time counts from here until a successful show
// restarts it. After() is measured from this instant too, not from the previous call, which is why
// later steps add up their seconds.
const DateTime launch{2026, 5, 1, 12, 0, 0};

// Thresholds as the remote configuration serves them.
class PacingAnalytics final : public AnalyticsManager {
public:
    int levelsToPass = 2;
    int minimumSeconds = 60;
    int maximumSeconds = 90;
    int GetLevelsToPassForIntersitital() const override { return levelsToPass; }
    int GetMinimumSecondsToPassBeforeInterstitial() const override { return minimumSeconds; }
    int GetMaximumSecondsToPassWithoutInterstitial() const override { return maximumSeconds; }
};

class PacedAds final : public AbstractAdManager {
public:
    bool interstitialLoaded = true;
    bool rewardedLoaded = true;
    bool AnyRewardedAdsLoaded() override { return rewardedLoaded; }
    bool AnyInterstitialAdsLoaded() override { return interstitialLoaded; }
    // Writes the base class's record directly, so a case can start from any last level and missed
    // chance without showing an ad, which would restart the clock as well.
    void SetRecord(int level, bool missed) {
        lastAdLevel = level;
        missedInterstitialOpportunity = missed;
    }

protected:
    // Showing succeeds whenever it is reached, so tests make a show fail through the loaded flags
    // above.
    bool InternalShowInterstitialAd() override { return true; }
    bool InternalShowRewardedAd() override { return true; }
};

class PacingRuleTest : public FlowFixture {
protected:
    PacingRuleTest() {
        SetClock(launch);
        Start();
        GameObject& object = scene().CreateObject("Pacing");
        pacing = &object.AddComponent<PacedAds>();
        remote = &object.AddComponent<PacingAnalytics>();
        // Done after Start, so that the rule reads its thresholds from this object, which tests
        // can change through remote.
        hub->analyticsManager = remote;
    }
    // The fixed clock is static and would otherwise carry over into tests that follow.
    ~PacingRuleTest() override { engine::LocalClockSource::Install({}); }

    void SetClock(DateTime at) { engine::LocalClockSource::SetFixed(at); }
    void After(int seconds) { SetClock(launch.AddSeconds(seconds)); }

    PacedAds* pacing = nullptr;
    PacingAnalytics* remote = nullptr;
};

struct PacingCase {
    const char* what;
    int seconds;  // since the last ad
    int level;
    // The level step is measured from here in either direction: with a step of 3 and a last ad at
    // level 4, level 7 is due and so is level 1.
    int lastAdLevel;
    bool missed;
    int levelsToPass;
    bool due;
};

class PacingTable : public PacingRuleTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(PacingTable, DecidesAsTheRuleSays) {
    const PacingCase& c = GetParam();
    pacing->SetRecord(c.lastAdLevel, c.missed);
    remote->levelsToPass = c.levelsToPass;
    After(c.seconds);
    EXPECT_EQ(pacing->ShouldShowInterstitial(c.level), c.due) << c.what;
    // The elapsed time is logged whatever the decision, even as a negative number when the clock
    // was set back.
    EXPECT_THAT(logLines, Contains("info Time passed since last ad:" + std::to_string(c.seconds)));
}

// The rows trace the order of the rule. Up to 60 s nothing is due, not even a missed chance. After
// that, a missed chance or more than 90 s makes any level due. In between, the distance from the
// last ad's level must be a multiple of the step: 10 - 4 = 6 fits a step of 3, 8 - 4 = 4 does not.
// The last row tells a fallback to 2 from the use of 3 without its sign, since 4 is a multiple of
// 2 but not of 3.
INSTANTIATE_TEST_SUITE_P(
    Pacing, PacingTable,
    ::testing::Values(
        PacingCase{"the minimum is a strict bound", 60, 2, 0, false, 2, false},
        PacingCase{"past the minimum the level test decides", 61, 2, 0, false, 2, true},
        PacingCase{"an odd level step is not due", 61, 3, 0, false, 2, false},
        PacingCase{"level 2 at 75 s", 75, 2, 0, false, 2, true},
        PacingCase{"level 4 at 75 s", 75, 4, 0, false, 2, true},
        PacingCase{"level 3 at 75 s", 75, 3, 0, false, 2, false},
        PacingCase{"the maximum is a strict bound", 90, 3, 0, false, 2, false},
        PacingCase{"past the maximum any level is due", 91, 3, 0, false, 2, true},
        PacingCase{"a missed chance is due at any level", 61, 3, 0, true, 2, true},
        PacingCase{"a missed chance still waits for the minimum", 60, 3, 0, true, 2, false},
        PacingCase{"a clock set back is never due", -30, 2, 0, false, 2, false},
        PacingCase{"remote step 3: level 7", 75, 7, 4, false, 3, true},
        PacingCase{"remote step 3: level 10", 75, 10, 4, false, 3, true},
        PacingCase{"remote step 3: level 8", 75, 8, 4, false, 3, false},
        PacingCase{"remote step 3: level 9", 75, 9, 4, false, 3, false},
        PacingCase{"remote step 3: a level 3 below", 75, 1, 4, false, 3, true},
        PacingCase{"remote step 3: a level 2 below", 75, 2, 4, false, 3, false},
        PacingCase{"a step of 0 counts as 2: level 2", 75, 2, 0, false, 0, true},
        PacingCase{"a step of 0 counts as 2: level 3", 75, 3, 0, false, 0, false},
        PacingCase{"a negative step counts as 2", 75, 4, 0, false, -3, true}));

// An ad that started late in a second: whole-second fields would count 61 s where 60.1 s passed.
TEST_F(PacingRuleTest, ElapsedTimeIsMeasuredToTheMillisecondAndOnlyThenCut) {
    struct Case {
        int milliseconds;  // from the last ad, which started at 0.9 s past a whole second
        bool due;
        const char* logged;
    };
    const Case cases[] = {
        {60100, false, "60"},
        {60999, false, "60"},
        {61000, true, "61"},
    };
    DateTime shown = launch;
    // The ad starts at 12:00:00.9, so 60.1 s later it is 12:01:01.0. Subtracting whole-second
    // fields would give 61 and pass the minimum, while the true 60.1 s is cut to 60 and does not.
    shown.millisecond = 900;
    SetClock(shown);
    // Records level 4 and restarts the clock. The checks at level 6 then meet the step of 2,
    // leaving the time to decide.
    ASSERT_TRUE(pacing->ShowInterstitialAd(4));
    for (const Case& c : cases) {
        SetClock(shown.AddMilliseconds(c.milliseconds));
        // The first two cases log the same text, so a line left from one could satisfy the next.
        logLines.clear();
        EXPECT_EQ(pacing->ShouldShowInterstitial(6), c.due) << c.milliseconds << " ms";
        EXPECT_THAT(logLines, Contains(std::string("info Time passed since last ad:") + c.logged))
            << c.milliseconds << " ms";
    }
}

TEST_F(PacingRuleTest, ABadLevelStepIsReportedOnce) {
    remote->levelsToPass = 0;
    // Lies between the two bounds, where the level step decides, so both checks depend on the bad
    // value.
    After(75);
    pacing->ShouldShowInterstitial(3);
    pacing->ShouldShowInterstitial(4);
    const auto warnings = std::ranges::count_if(logLines, [](const std::string& line) {
        return line.find("levels_to_pass_for_intersitital must be at least 1") != line.npos;
    });
    EXPECT_EQ(warnings, 1);
}

TEST_F(PacingRuleTest, TheFirstCheckAfterLaunchWaitsForTheMinimum) {
    // Level 2 meets the step, so the 45 s are what holds the ad back.
    After(45);
    EXPECT_FALSE(pacing->ShouldShowInterstitial(2)) << "an interstitial is loaded, yet too early";
}

TEST_F(PacingRuleTest, AMissedInterstitialMakesTheNextCheckDueAtAnyLevel) {
    pacing->interstitialLoaded = false;
    After(30);
    // Notes the missed chance but leaves the clock alone: the check at 61 s is due although 31 s
    // have passed since this call.
    EXPECT_FALSE(pacing->ShowInterstitialAd(2));
    After(61);
    // Level 3 is odd and 61 s is under the maximum, so the missed chance alone makes this due.
    EXPECT_TRUE(pacing->ShouldShowInterstitial(3));
    pacing->interstitialLoaded = true;
    EXPECT_TRUE(pacing->ShowInterstitialAd(3));
    // The show at 61 s restarted the clock, so this is 75 s after it, between the bounds.
    After(61 + 75);
    EXPECT_FALSE(pacing->ShouldShowInterstitial(4)) << "shown at 3: cleared, and 4 - 3 is odd";
}

TEST_F(PacingRuleTest, ARewardedAdRestartsTheClockAndTheLevelCount) {
    After(10);
    ASSERT_TRUE(pacing->ShowRewardedAd(5));
    After(10 + 75);
    // The count now runs from level 5: 6 is one level on and not due, 7 is two levels on and due.
    EXPECT_FALSE(pacing->ShouldShowInterstitial(6));
    EXPECT_TRUE(pacing->ShouldShowInterstitial(7));
    // At 91 s after the rewarded ad the maximum is passed and the level no longer matters.
    After(10 + 91);
    EXPECT_TRUE(pacing->ShouldShowInterstitial(6));
}

TEST_F(PacingRuleTest, AFailedRewardedShowChangesNothing) {
    // Starts with a missed chance on record, so that a failed show which cleared it would be
    // noticed.
    pacing->SetRecord(0, true);
    pacing->rewardedLoaded = false;
    After(20);
    EXPECT_FALSE(pacing->ShowRewardedAd(5));
    // Had the failed show restarted the clock, just 41 s would have passed here; had it cleared
    // the missed chance, level 3 would not be due.
    After(61);
    EXPECT_TRUE(pacing->ShouldShowInterstitial(3)) << "still a missed chance, clock from launch";
}

}  // namespace
