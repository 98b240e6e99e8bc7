// App events over the stand-in SDK: activations at start and at each resume, and the two events
// of a completed level, in app_events.jsonl.
#include "sdk/AppEventsStandIn.h"
#include "services/ServicesFixture.h"

namespace {

class AppEventsTest : public ServicesFixture {
protected:
    AppEventsManager& Add() {
        return scene().CreateObject("AppEvents").AddComponent<AppEventsManager>(&sdk);
    }
    // Reads the file afresh at each call, so it shows what has been written up to that moment.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const nlohmann::json& line : JsonLines("app_events.jsonl"))
            names.push_back(line["name"]);
        return names;
    }

    sdk::AppEventsStandIn sdk{dataDir.path()};
};

// Adding the manager does nothing yet; the SDK is initialised and the first activation written in
// the frame that follows.
TEST_F(AppEventsTest, TheFirstActivationWaitsForInitialisation) {
    Add();
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_THAT(Names(), ::testing::IsEmpty());
    RunFrames(1);
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_THAT(Names(), ::testing::ElementsAre("activate_app"));
}

// One activation comes from the start and two from the resumes. The second resume follows no pause
// and still counts; the pause itself adds nothing.
TEST_F(AppEventsTest, EachResumeActivatesAndAPauseDoesNot) {
    Add();
    RunFrames(1);
    scene().SendAppPause(true);
    scene().SendAppPause(false);
    scene().SendAppPause(false);
    EXPECT_THAT(Names(), ::testing::ElementsAre("activate_app", "activate_app", "activate_app"));
}

TEST_F(AppEventsTest, ACompletedLevelSendsTheLevelAchievedEventThenItsPassEvent) {
    AppEventsManager& appEvents = Add();
    RunFrames(1);
    appEvents.LogAchieveLevelEvent("12");
    const std::vector<nlohmann::json> lines = JsonLines("app_events.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["name"], "level_achieved");
    EXPECT_EQ(lines[1]["parameters"], (nlohmann::json{{"level", "12"}}));
    EXPECT_EQ(lines[2]["name"], "level12_pass");
    EXPECT_FALSE(lines[2].contains("parameters"));
}

}  // namespace
