// Remote configurations with hostile values, fetched through the stand-in service and read by the
// game: each tuning value is its default or a clear fallback, with one warning or error line that
// says why. The ASan/UBSan build runs this too.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "ads/AbstractAdManager.h"
#include "reliability/HostileText.h"
#include "sdk/AnalyticsStandIn.h"
#include "services/ServicesFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// What the game plays with: the getters' values, and the level step the ad pacing uses.
struct Tuning {
    // These initial values are the defaults the game must fall back to, so a case that names no
    // expected values checks all eight. The order of the fields matters: Read() and the
    // EveryKeySet case fill them by position, and two swapped ints would still compile.
    int maxSeconds = 90;
    int minSeconds = 60;
    int levelStep = 2;
    float palSpawn = 1;
    float boySpeed = 1;
    int dance = 0;
    int camera = 2;
    int skybox = 2;
    // Compares member by member, the floats exactly and with no tolerance, so a value held to a
    // bound must equal that bound.
    bool operator==(const Tuning&) const = default;
};

// Names every value, so a failed comparison shows at once which of the eight differs.
void PrintTo(const Tuning& t, std::ostream* out) {
    *out << "{max " << t.maxSeconds << ", min " << t.minSeconds << ", step " << t.levelStep
         << ", pal " << t.palSpawn << ", boy " << t.boySpeed << ", dance " << t.dance << ", camera "
         << t.camera << ", skybox " << t.skybox << "}";
}

// One case of the table. As the name becomes part of the test's name, it must be unique and made
// of letters, digits or underscores.
struct HostileRemote {
    std::string name;
    std::string text;
    // The one warning or error line holds this; empty when the file must be read without a word.
    std::string reported;
    // Left out, it means the plain defaults; a case names only the fields that differ, in the
    // order Tuning declares them.
    Tuning expected = {};
};

void PrintTo(const HostileRemote& remote, std::ostream* out) {
    *out << remote.name;
}

// Shared by the cases where the whole file is refused, be it text that does not parse or, as with
// [2, 1], sound JSON that is no object.
const std::string unreadable = "not a readable JSON object; the defaults stay in force";

// A value of the wrong type keeps its default. A multiplier of the right type is held to 0.25 to
// 4, so 12.5 gives 4, but one that is not positive and finite gives 1: 1e300 is infinite as a
// float and so does not become 4. Integers are read as 64 bits and then cut to 32: 4294967297 is
// 2^32 + 1 and silently gives camera 1, whereas 18446744073709551615 is past the signed 64-bit
// range and is refused. Numbers written as text, such as "120", are accepted.
const HostileRemote hostileRemotes[] = {
    {"EmptyText", "", unreadable},
    {"NotJson", "camera_scheme_idx = 1", unreadable},
    {"NotAnObject", "[2, 1]", unreadable},
    {"BareNaN", R"({"boy_speed_multiplier": NaN})", unreadable},
    {"PastADoublesRange", R"({"boy_speed_multiplier": 1e999})", unreadable},
    {"DeepNestingForTheWhole", Nested(100000), unreadable},
    {"TextForAnInt", R"({"camera_scheme_idx": "left"})",
     "remote config camera_scheme_idx: expected a 64-bit integer, found \"left\"; the default is "
     "kept"},
    {"ObjectForAnInt", R"({"levels_to_pass_for_intersitital": {"levels": 3}})",
     "levels_to_pass_for_intersitital: expected a 64-bit integer, found an object"},
    {"BoolForAnInt", R"({"max_secs_to_pass_wout_interstitial": true})",
     "max_secs_to_pass_wout_interstitial: expected a 64-bit integer, found true"},
    {"NullForAnInt", R"({"min_secs_to_pass_before_interstitial": null})",
     "min_secs_to_pass_before_interstitial: expected a 64-bit integer, found null"},
    {"ArrayForAFloat", R"({"boy_speed_multiplier": [1.5]})",
     "boy_speed_multiplier: expected a number, found an array"},
    {"TextForAFloat", R"({"pal_spawn_timeout_multiplier": "fast"})",
     "pal_spawn_timeout_multiplier: expected a number, found \"fast\""},
    {"FractionForAnInt", R"({"skybox_scheme_idx": 3.9})",
     "skybox_scheme_idx: expected a 64-bit integer, found 3.9"},
    {"WholeFractionForAnInt", R"({"skybox_scheme_idx": 1.0})", "", {.skybox = 1}},
    {"HugeForAnInt", R"({"camera_scheme_idx": 1e300})",
     "camera_scheme_idx: expected a 64-bit integer, found 1e+300"},
    {"PastA64BitInt", R"({"max_secs_to_pass_wout_interstitial": 18446744073709551615})",
     "max_secs_to_pass_wout_interstitial: expected a 64-bit integer, found 18446744073709551615"},
    {"HugeForAFloat", R"({"boy_speed_multiplier": 1e300})",
     "boy_speed_multiplier inf is not a positive finite number; using 1"},
    {"NegativeZeroForAFloat", R"({"boy_speed_multiplier": -0.0})",
     "boy_speed_multiplier -0 is not a positive finite number; using 1"},
    {"NegativeZeroForAnInt", R"({"camera_scheme_idx": -0})", "", {.camera = 0}},
    // A Boy a thousand times slower stands still; one four times faster is as fast as it gets.
    {"TinyForAFloat",
     R"({"boy_speed_multiplier": 1e-30})",
     "boy_speed_multiplier 1e-30 is outside 0.25 to 4; using 0.25",
     {.boySpeed = 0.25f}},
    {"LargeForAFloat",
     R"({"pal_spawn_timeout_multiplier": 12.5})",
     "pal_spawn_timeout_multiplier 12.5 is outside 0.25 to 4; using 4",
     {.palSpawn = 4}},
    {"TheBoundsThemselves",
     R"({"boy_speed_multiplier": 4, "pal_spawn_timeout_multiplier": 0.25})",
     "",
     {.palSpawn = 0.25f, .boySpeed = 4}},
    {"NanText", R"({"pal_spawn_timeout_multiplier": "NaN"})",
     "pal_spawn_timeout_multiplier: expected a number, found \"NaN\""},
    {"InfinityText", R"({"boy_speed_multiplier": "-Infinity"})",
     "boy_speed_multiplier: expected a number, found \"-Infinity\""},
    {"TextHoldingJson", R"({"camera_scheme_idx": "{\"camera_scheme_idx\": 1}"})",
     R"(camera_scheme_idx: expected a 64-bit integer, found "{\"camera_scheme_idx\": 1}")"},
    {"LongText", R"({"skybox_scheme_idx": ")" + std::string(100000, '7') + "x\"}",
     "skybox_scheme_idx: expected a 64-bit integer, found a long text"},
    {"NumericTexts",
     R"({"max_secs_to_pass_wout_interstitial": "120", "boy_speed_multiplier": "1.5"})",
     "",
     {.maxSeconds = 120, .boySpeed = 1.5f}},
    {"HugeArrayForAFloat",
     R"({"pal_spawn_timeout_multiplier": [)" + Repeated("0", 200000, ",") + "]}",
     "pal_spawn_timeout_multiplier: expected a number, found an array"},
    {"HugeArrayInAnUnknownKey", R"({"notes": [)" + Repeated("0", 200000, ",") + "]}", ""},
    {"DeepNestingForAnInt", R"({"skin_animation_idx": )" + Nested(100000) + "}",
     "skin_animation_idx: expected a 64-bit integer, found an array"},
    {"DeepNestingInAnUnknownKey", R"({"notes": )" + Nested(100000) + "}", ""},
    {"DuplicateKeys",
     R"({"camera_scheme_idx": 2, "skybox_scheme_idx": 0, "camera_scheme_idx": 1})",
     "",
     {.camera = 1, .skybox = 0}},
    {"LevelStepOfZero", R"({"levels_to_pass_for_intersitital": 0})",
     "levels_to_pass_for_intersitital must be at least 1, not 0; using 2"},
    // Its low 32 bits are the most negative int.
    {"LevelStepPastTheIntRange", R"({"levels_to_pass_for_intersitital": 2147483648})",
     "levels_to_pass_for_intersitital must be at least 1, not -2147483648; using 2"},
    {"NoSuchDance", R"({"skin_animation_idx": 7})",
     "skin_animation_idx 7 names no dance animation; using 0"},
    {"LowBitsOfALongInt", R"({"camera_scheme_idx": 4294967297})", "", {.camera = 1}},
    {"EveryKeySet",
     R"({"max_secs_to_pass_wout_interstitial": 240,
        "min_secs_to_pass_before_interstitial": 30, "levels_to_pass_for_intersitital": 3,
        "pal_spawn_timeout_multiplier": 0.85, "boy_speed_multiplier": 1.25,
        "skin_animation_idx": 2, "camera_scheme_idx": 1, "skybox_scheme_idx": 0})",
     "",
     {240, 30, 3, 0.85f, 1.25f, 2, 1, 0}},
};

// The pacing rule's level step, as the ad manager takes it from the remote configuration.
class PacingStep final : public AbstractAdManager {
public:
    // The call is made for its effect on levelsToPassForIntersitital, and its answer is dropped;
    // without it the field could still hold what it had before the configuration was looked at.
    int Read() {
        ShouldShowInterstitial(1);
        return levelsToPassForIntersitital;
    }
    // This and the overrides below answer false throughout: no ad is loaded or shown, since only
    // the level step is of interest.
    bool AnyRewardedAdsLoaded() override { return false; }
    bool AnyInterstitialAdsLoaded() override { return false; }

protected:
    bool InternalShowInterstitialAd() override { return false; }
    bool InternalShowRewardedAd() override { return false; }
};

class HostileRemoteValuesTest : public ServicesFixture,
                                public ::testing::WithParamInterface<HostileRemote> {
protected:
    HostileRemoteValuesTest() {
        // The remote file is written while the arguments are evaluated, so it is there before the
        // service is constructed.
        service = std::make_unique<sdk::AnalyticsStandIn>(
            dataDir.path(), WriteFile("remote.json", GetParam().text));
        Start();
        GameObject& object = scene().CreateObject("Remote");
        remote = &object.AddComponent<AnalyticsManager>(service.get());
        // Makes 0 to 2 the valid dances: EveryKeySet uses the highest, 2, and NoSuchDance asks for
        // 7 and gets 0.
        remote->skinAnimationCount = 3;
        pacing = &object.AddComponent<PacingStep>();
        // PacingStep is handed no manager of its own; the hub is where this one is made known, and
        // that has to be done before the first Read().
        hub->analyticsManager = remote;
        // Without this time the getters would be read before the fetch, and the cases that expect
        // plain defaults would prove nothing about the file.
        RunSeconds(1);  // the dependency check and the fetch
    }

    // The values must stand in the order of Tuning's fields. Braces evaluate them from left to
    // right, so complaints made while reading are logged in that order too. The method can be
    // const although pacing->Read() changes the component, because only the pointer is const here.
    Tuning Read() const {
        return {remote->GetMaximumSecondsToPassWithoutInterstitial(),
                remote->GetMinimumSecondsToPassBeforeInterstitial(),
                pacing->Read(),
                remote->GetPalSpawnTimeoutMultiplier(),
                remote->GetBoySpeedMultiplier(),
                remote->GetSkinAnimationIdx(),
                remote->GetCameraSchemeIdx(),
                remote->GetSkyboxSchemeIdx()};
    }

    // Covers the log since the fixture was set up, so an error from the fetch in the constructor
    // counts as well as warnings from later reads.
    std::vector<std::string> Complaints() const {
        std::vector<std::string> found;
        for (const std::string& line : logLines)
            if (line.starts_with("warning ") || line.starts_with("error "))
                found.push_back(line);
        return found;
    }

    // Owned by the fixture; the AnalyticsManager is given only the bare pointer.
    std::unique_ptr<sdk::AnalyticsStandIn> service;
    // This and `pacing` point at components that AddComponent created on the scene's object; the
    // fixture does not own them and must not delete them.
    AnalyticsManager* remote = nullptr;
    PacingStep* pacing = nullptr;
};

TEST_P(HostileRemoteValuesTest, DefaultsOrAClearFallbackSaidOnce) {
    // Read as the game does, again and again: a bad value is reported the first time only.
    for (int read = 0; read < 3; ++read) EXPECT_EQ(Read(), GetParam().expected) << "read " << read;

    if (GetParam().reported.empty()) {
        EXPECT_THAT(Complaints(), IsEmpty());
    } else {
        // ElementsAre with a single matcher demands exactly one line in all: a repeat in the
        // second or third round fails the test, and so does a complaint about another key.
        EXPECT_THAT(Complaints(), ElementsAre(HasSubstr(GetParam().reported)));
    }
}

// The suite's test names take the case name in place of an index, so a single case can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(Remotes, HostileRemoteValuesTest, ::testing::ValuesIn(hostileRemotes),
                         [](const auto& info) { return info.param.name; });

}  // namespace
