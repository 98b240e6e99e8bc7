// Analytics and remote configuration over the stand-in service: user properties once per
// installation, defaults until the fetched values are activated, events in analytics.jsonl, and
// remote values that cannot work.
#include "persistence/PersistentPlayerSettings.h"
#include "sdk/AnalyticsStandIn.h"
#include "services/ServicesFixture.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RemoteConfigTest : public ServicesFixture {
protected:
    // A launch: the game and an analytics manager over a service serving `remote` (JSON text;
    // empty: no remote file).
    AnalyticsManager& Launch(const std::string& remote = "") {
        const std::filesystem::path file = remote.empty() ? "" : WriteFile("remote.json", remote);
        service = std::make_unique<sdk::AnalyticsStandIn>(dataDir.path(), file);
        Start();
        manager = &scene().CreateObject("Analytics").AddComponent<AnalyticsManager>(service.get());
        hub->analyticsManager = manager;
        return *manager;
    }
    void FinishFetch() { RunSeconds(1); }
    // The file holds events as well, so lines without a user property are left out.
    std::vector<nlohmann::json> UserProperties() const {
        std::vector<nlohmann::json> properties;
        for (const nlohmann::json& line : JsonLines("analytics.jsonl"))
            if (line.contains("userProperty"))
                properties.push_back(line);
        return properties;
    }

    std::unique_ptr<sdk::AnalyticsStandIn> service;
    AnalyticsManager* manager = nullptr;
};

// Each property puts the player in a group from 1 to its size, so UserIdxAmong4 is 1, 2, 3 or 4.
// The draw is random, so the range is checked and not the value.
TEST_F(RemoteConfigTest, UserGroupsAreDrawnOnceAnInstallation) {
    Launch();
    FinishFetch();
    const std::vector<nlohmann::json> properties = UserProperties();
    ASSERT_EQ(properties.size(), 3u);
    const std::pair<const char*, int> groups[] = {
        {"UserIdxAmong2", 2}, {"UserIdxAmong4", 4}, {"UserIdxAmong10", 10}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(properties[i]["userProperty"], groups[i].first);
        // The value is written as text and has to be turned back into a number.
        const int value = std::stoi(properties[i]["value"].get<std::string>());
        EXPECT_GE(value, 1);
        EXPECT_LE(value, groups[i].second);
    }
    EXPECT_TRUE(stored().UserIdxesSet());

    // The next launch, on the same store.
    manager->InitializeUserProperties();
    // Still three lines: the stored flag checked above stops a second draw, which would move the
    // player to other groups.
    EXPECT_EQ(UserProperties().size(), 3u);
}

// Reads the same getter at three moments: before the fetch, after two frames, and after
// activation.
TEST_F(RemoteConfigTest, GettersGiveDefaultsUntilTheFetchIsActivated) {
    AnalyticsManager& analytics = Launch(R"({"boy_speed_multiplier": 1.25})");
    EXPECT_FLOAT_EQ(analytics.GetBoySpeedMultiplier(), 1);
    RunFrames(2);
    EXPECT_FLOAT_EQ(analytics.GetBoySpeedMultiplier(), 1) << "fetched but not yet activated";
    FinishFetch();
    EXPECT_THAT(logLines, Contains("info Fetch completed successfully!"));
    EXPECT_FLOAT_EQ(analytics.GetBoySpeedMultiplier(), 1.25f);
    // The remote file has one key, so the remaining getters must still give their defaults after
    // activation.
    EXPECT_FLOAT_EQ(analytics.GetPalSpawnTimeoutMultiplier(), 1);
    EXPECT_EQ(analytics.GetLevelsToPassForIntersitital(), 2);
    EXPECT_EQ(analytics.GetMinimumSecondsToPassBeforeInterstitial(), 60);
    EXPECT_EQ(analytics.GetMaximumSecondsToPassWithoutInterstitial(), 90);
    EXPECT_EQ(analytics.GetSkinAnimationIdx(), 0);
    EXPECT_EQ(analytics.GetCameraSchemeIdx(), 2);
    EXPECT_EQ(analytics.GetSkyboxSchemeIdx(), 2);
}

// 4294967297 is 2 to the power 32 plus 1, so its low 32 bits are 1. That differs from the default
// 2, which shows that the value was cut down and not refused.
TEST_F(RemoteConfigTest, IntegersKeepTheirLow32Bits) {
    AnalyticsManager& analytics = Launch(R"({"camera_scheme_idx": 4294967297})");
    FinishFetch();
    EXPECT_EQ(analytics.GetCameraSchemeIdx(), 1);
}

TEST_F(RemoteConfigTest, AnUnreadableRemoteFileLeavesTheDefaults) {
    AnalyticsManager& analytics = Launch("{not json");
    FinishFetch();
    EXPECT_THAT(logLines, Contains("info Fetch encountered an error."));
    EXPECT_EQ(analytics.GetCameraSchemeIdx(), 2);
}

// A remote file with one unusable value, and the part of the warning that names its key and value.
struct BadValue {
    const char* remote;
    const char* warning;
};

class BadRemoteValueTest : public RemoteConfigTest, public ::testing::WithParamInterface<BadValue> {
};

// A dance animation that does not exist, a multiplier that would stop or reverse the Boy.
TEST_P(BadRemoteValueTest, FallsBackToTheDefaultWithOneWarning) {
    AnalyticsManager& analytics = Launch(GetParam().remote);
    FinishFetch();
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(analytics.GetSkinAnimationIdx(), 0);
        EXPECT_FLOAT_EQ(analytics.GetBoySpeedMultiplier(), 1);
        EXPECT_FLOAT_EQ(analytics.GetPalSpawnTimeoutMultiplier(), 1);
    }
    // Matches the key and value within the line, so the rest of the warning's wording can change.
    const auto warnings = std::ranges::count_if(logLines, [](const std::string& line) {
        return line.starts_with("warning ") && line.find(GetParam().warning) != line.npos;
    });
    EXPECT_EQ(warnings, 1);
}

// Covers an index above and below what exists, and a multiplier of zero, below zero and too large.
// 1e300 fits a double but not a float, so it turns into infinity and the warning says inf.
INSTANTIATE_TEST_SUITE_P(
    RemoteValues, BadRemoteValueTest,
    ::testing::Values(BadValue{R"({"skin_animation_idx": 1})", "skin_animation_idx 1"},
                      BadValue{R"({"skin_animation_idx": -1})", "skin_animation_idx -1"},
                      BadValue{R"({"boy_speed_multiplier": 0})", "boy_speed_multiplier 0"},
                      BadValue{R"({"boy_speed_multiplier": -2})", "boy_speed_multiplier -2"},
                      BadValue{R"({"pal_spawn_timeout_multiplier": 1e300})",
                               "pal_spawn_timeout_multiplier inf"}));

// The engagement is raised before a single frame has run, so it has to wait; it must then come out
// ahead of the events raised after initialisation.
TEST_F(RemoteConfigTest, EventsBeforeInitialisationWaitAndAreWrittenFirst) {
    AnalyticsManager& analytics = Launch();
    analytics.LogNotificationEngagement();
    EXPECT_THAT(analytics.sentEvents(), IsEmpty()) << "the dependency check has not finished";
    FinishFetch();
    analytics.LevelUp(7);
    analytics.EarnVirtualCurrency(150);
    // One LevelUp gives two events, the general one with the level as a parameter and the one
    // named after the level.
    EXPECT_THAT(analytics.sentEvents(),
                ElementsAre("notif_engage", "level_up level=7", "level7_pass",
                            "earn_virtual_currency virtual_currency_name=coin value=150"));
    std::vector<nlohmann::json> events;
    // Leaves out user property lines and the engagement, so the list starts at level_up and the
    // indexes below hold.
    for (const nlohmann::json& line : JsonLines("analytics.jsonl"))
        if (line.contains("name") && line["name"] != "notif_engage")
            events.push_back(line);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["name"], "level_up");
    EXPECT_EQ(events[0]["parameters"], (nlohmann::json{{"level", 7}}));
    EXPECT_EQ(events[1]["name"], "level7_pass");
    EXPECT_EQ(events[2]["parameters"],
              (nlohmann::json{{"virtual_currency_name", "coin"}, {"value", 150}}));
    // The time depends on when the test runs, so it is enough that it reads back as an ISO time.
    EXPECT_TRUE(DateTime::ParseIso(events[0]["time"].get<std::string>()));
}

}  // namespace
