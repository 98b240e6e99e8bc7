// What the analytics manager does with each answer of the service: dependencies missing, and a
// fetch cancelled, failed, throttled or still pending.
#include <algorithm>
#include <string>
#include <utility>

#include "flow/FlowFixture.h"

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

// A service that answers at once, as the test sets it.
class AnsweringService final : public Analytics::Service {
public:
    // Read when the answer is given, not when the check is asked for, so a test can set it at any
    // time before that.
    Analytics::DependencyStatus status = Analytics::DependencyStatus::Available;
    // Set: the check answers when the test calls Answer.
    bool answerLater = false;
    // The manager's callback, held from the check until Answer calls it.
    std::function<void(Analytics::DependencyStatus)> pendingCheck;
    Analytics::FetchTask task;
    Analytics::ConfigInfo info;
    // Counts the calls, which lets a test show that no property was set.
    int userProperties = 0;

    std::string Name() const override { return "Answering"; }
    void CheckAndFixDependencies(std::function<void(Analytics::DependencyStatus)> then) override {
        if (answerLater)
            pendingCheck = std::move(then);
        else
            then(status);
    }
    // Empties the stored callback before calling it, so one check is answered once. Needs a check
    // to be pending: calling an empty std::function throws.
    void Answer() { std::exchange(pendingCheck, {})(status); }
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetUserProperty(const std::string&, const std::string&) override { ++userProperties; }
    void SetDefaults(const std::vector<std::pair<std::string, Analytics::DefaultValue>>&) override {
    }
    // Calls back before returning, so the fetch has its outcome by the time the manager's call to
    // it ends.
    void Fetch(std::function<void(const Analytics::FetchTask&)> then) override { then(task); }
    Analytics::ConfigInfo Info() const override { return info; }
    void ActivateFetched() override {}
    // Gives 7 for any key. The default camera scheme is 2, so a getter that returns 7 proves that
    // the fetched values are in use.
    Analytics::ConfigValue GetValue(const std::string&) const override { return {7, 7.0}; }
    void LogEvent(const std::string&, const std::vector<Analytics::Parameter>&) override {}
    const Analytics::PredefinedNames& Names() const override { return names; }

    // A member because Names hands out a reference to it.
    Analytics::PredefinedNames names = Analytics::StandardNames();
};

// The name the manager gives a level's start event; level 1 gives "level1_start".
std::string LevelStartName(int level) {
    return "level" + std::to_string(level) + "_start";
}

class AnalyticsOutcomesTest : public FlowFixture {
protected:
    // Starts the game, then adds the manager over the answering service and runs one frame. Unless
    // answerLater is set, the check and the fetch are over when this returns, so a test must set
    // up the service first.
    AnalyticsManager& Launch() {
        Start();
        auto& manager = scene().CreateObject("Analytics").AddComponent<AnalyticsManager>(&service);
        hub->analyticsManager = &manager;
        RunFrames(1);
        return manager;
    }
    AnsweringService service;
};

// With the check failed the manager logs the status by name, sets no user property, and drops
// events raised afterwards instead of keeping them.
TEST_F(AnalyticsOutcomesTest, MissingDependenciesLeaveDefaultsAndDropEveryEvent) {
    service.status = Analytics::DependencyStatus::UnavailableMissing;
    AnalyticsManager& analytics = Launch();
    EXPECT_THAT(logLines,
                Contains("error Could not resolve all Answering dependencies: UnavailableMissing"));
    analytics.LevelUp(3);
    EXPECT_THAT(analytics.sentEvents(), IsEmpty());
    EXPECT_EQ(analytics.GetCameraSchemeIdx(), 2);
    EXPECT_EQ(service.userProperties, 0);
}

TEST_F(AnalyticsOutcomesTest, EventsWhileTheCheckRunsWaitWithinABoundAndGoOnceItIsAvailable) {
    service.answerLater = true;
    AnalyticsManager& analytics = Launch();
    // Six more than the queue holds, so the queue fills and several events are turned away.
    const int raised = static_cast<int>(AnalyticsManager::maxWaitingEvents) + 6;
    for (int level = 1; level <= raised; ++level) analytics.LevelStart(level);
    EXPECT_THAT(analytics.sentEvents(), IsEmpty());
    service.Answer();
    // The events that waited are sent inside the answer. The first one kept is level 1, so a full
    // queue turns away new events and does not push out old ones.
    ASSERT_EQ(analytics.sentEvents().size(), AnalyticsManager::maxWaitingEvents);
    EXPECT_EQ(analytics.sentEvents().front(), "level1_start") << "in the order raised";
    // raised is the bound plus 6, so raised - 5 is the bound plus 1: the first event that found no
    // room. The count of 1 shows that the five after it add no warning of their own.
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(),
                         "warning Analytics is not ready yet: dropping " +
                             LevelStartName(raised - 5) + " and later events"),
              1);
}

// An event that waited during the check is thrown away when the check fails, and one raised after
// the failure is not kept either.
TEST_F(AnalyticsOutcomesTest, EventsWhileTheCheckRunsAreDroppedWhenItFindsNoService) {
    service.answerLater = true;
    service.status = Analytics::DependencyStatus::UnavailableMissing;
    AnalyticsManager& analytics = Launch();
    analytics.LogNotificationEngagement();
    service.Answer();
    analytics.LevelUp(3);
    EXPECT_THAT(analytics.sentEvents(), IsEmpty());
}

// What the service answers to a fetch and what the manager should make of it.
struct FetchOutcome {
    Analytics::FetchTask::Outcome outcome;
    Analytics::LastFetchStatus status;
    Analytics::FetchFailureReason reason;
    const char* line;  // the last line logged
    bool activated;
};

class FetchOutcomeTest : public AnalyticsOutcomesTest,
                         public ::testing::WithParamInterface<FetchOutcome> {};

// Relies on the service answering at once: after Launch the fetch has been handled and its line is
// the last in the log.
TEST_P(FetchOutcomeTest, LogsItsLineAndActivatesOnlyOnSuccess) {
    const FetchOutcome& f = GetParam();
    service.task.outcome = f.outcome;
    service.info.lastFetchStatus = f.status;
    service.info.lastFetchFailureReason = f.reason;
    // Two different fixed times, so a line that printed the wrong one would not match.
    service.info.fetchTime = {2026, 1, 2, 3, 4, 5};
    service.info.throttledEndTime = {2026, 1, 2, 4, 0, 0};
    AnalyticsManager& analytics = Launch();
    EXPECT_EQ(logLines.back(), f.line);
    // 7 comes from the service and 2 from the code, so this tells whether the fetched values were
    // activated.
    EXPECT_EQ(analytics.GetCameraSchemeIdx(), f.activated ? 7 : 2);
}

using Outcome = Analytics::FetchTask::Outcome;
using Status = Analytics::LastFetchStatus;
using Reason = Analytics::FetchFailureReason;

// The cancelled and faulted fetches carry a Success status on purpose: the task's outcome has to
// be looked at before the status, or they would activate values.
INSTANTIATE_TEST_SUITE_P(
    Fetches, FetchOutcomeTest,
    ::testing::Values(
        FetchOutcome{Outcome::Canceled, Status::Success, Reason::Invalid, "info Fetch canceled.",
                     false},
        FetchOutcome{Outcome::Faulted, Status::Success, Reason::Invalid,
                     "info Fetch encountered an error.", false},
        FetchOutcome{Outcome::Completed, Status::Success, Reason::Invalid,
                     "info Remote data loaded and ready (last fetch time 2026-01-02T03:04:05).",
                     true},
        FetchOutcome{Outcome::Completed, Status::Failure, Reason::Throttled,
                     "info Fetch throttled until 2026-01-02T04:00:00", false},
        FetchOutcome{Outcome::Completed, Status::Failure, Reason::Error,
                     "info Fetch failed for unknown reason", false},
        FetchOutcome{Outcome::Completed, Status::Failure, Reason::Invalid,
                     "info Fetch completed successfully!", false},
        FetchOutcome{Outcome::Completed, Status::Pending, Reason::Invalid,
                     "info Latest Fetch call still pending.", false}));

}  // namespace
