// Account settings from account.json and the environment: each value checked against its form,
// one error line for a service left off, and the mediation SDK key never shown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "account/AccountSettings.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// 86 characters is a length the settings accept; the broken cases below use 85 to fall one short.
const std::string key(86, 'Z');
// Also 86 characters long, but different from the first key, so a test can tell which of the two
// was used. It shows that dashes are accepted as well.
const std::string otherKey = std::string(43, 'a') + std::string(43, '-');

// The well-formed baseline. Tests write it as it is or spoil a single field, so a failure can be
// traced to that field. The unit ids differ within each section, which exposes a mix-up between ad
// kinds.
nlohmann::json Account() {
    return {{"applicationId", "com.example.tumbletot"},
            {"directAds",
             {{"bannerAdUnitId", "ca-app-pub-1234567890123456/1234567890"},
              {"interstitialAdUnitId", "ca-app-pub-1234567890123456/2234567890"},
              {"rewardedAdUnitId", "ca-app-pub-1234567890123456/3234567890"}}},
            {"mediation",
             {{"sdkKey", key},
              {"bannerAdUnitId", "0123456789abcdef"},
              {"interstitialAdUnitId", "0123456789abcdee"},
              {"rewardedAdUnitId", "0123456789abcded"}}}};
}

class AccountSettingsTest : public ::testing::Test {
protected:
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // Read opens it.
    void Write(const nlohmann::json& account) const {
        std::ofstream(dir.path() / "account.json") << account.dump();
    }
    // A null key stands for an environment that does not set one.
    AccountSettings Read(AdNetwork network, const char* keyFromEnvironment = nullptr) const {
        return AccountSettings::Read(dir.path(), network, keyFromEnvironment);
    }

    // Each test gets a fresh fixture, so files and captured log lines do not carry over to the
    // next.
    TempDir dir;
    LogCapture log;
};

TEST_F(AccountSettingsTest, AWellFormedFileConfiguresEverything) {
    Write(Account());
    AccountSettings direct = Read(AdNetwork::Direct);
    EXPECT_EQ(direct.applicationId, "com.example.tumbletot");
    ASSERT_TRUE(direct.directAds);
    EXPECT_EQ(direct.directAds->rewardedAdUnitId, "ca-app-pub-1234567890123456/3234567890");
    // The same file is read once per network, as each read is checked only for the service of its
    // own network.
    AccountSettings mediation = Read(AdNetwork::Mediation);
    ASSERT_TRUE(mediation.mediation);
    EXPECT_EQ(mediation.mediation->sdkKey, key);
    EXPECT_EQ(mediation.mediation->interstitialAdUnitId, "0123456789abcdee");
    // Covers both reads: a well-formed file must not log anything.
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(AccountSettingsTest, TheEnvironmentKeyReplacesTheFilesKey) {
    Write(Account());
    // The file holds a valid key too, so this proves precedence and not just a fallback.
    EXPECT_EQ(Read(AdNetwork::Mediation, otherKey.c_str()).mediation->sdkKey, otherKey);
}

TEST_F(AccountSettingsTest, WithoutAFileDirectAdsUseDevelopmentUnitsAndTheRestIsOff) {
    AccountSettings direct = Read(AdNetwork::Direct);
    EXPECT_FALSE(direct.applicationId);
    ASSERT_TRUE(direct.directAds);
    EXPECT_TRUE(AccountSettings::IsDirectAdUnitId(direct.directAds->bannerAdUnitId));
    EXPECT_FALSE(Read(AdNetwork::Mediation).mediation);
    // Two reads were made above, one per network, and each accounts for one line.
    EXPECT_EQ(log.lines.size(), 2u) << "one line a run";
}

// One way to spoil the baseline: the field to change, the value to put there, the network to read
// for, and the text the error line must contain. A null value removes the field.
struct Broken {
    const char* what;
    const char* section;  // "" for the top level
    const char* field;
    nlohmann::json value;
    AdNetwork network;
    const char* message;
};

class BrokenSettingTest : public AccountSettingsTest,
                          public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenSettingTest, LeavesItsServiceOffWithOneErrorLine) {
    const Broken& b = GetParam();
    nlohmann::json account = Account();
    // Must be a reference, so that the edit below lands in the account that is written out.
    nlohmann::json& where = *b.section ? account[b.section] : account;
    if (b.value.is_null())
        where.erase(b.field);
    else
        where[b.field] = b.value;
    Write(account);
    AccountSettings settings = Read(b.network);
    // The application id is checked on its own because it sits outside both ad sections; for other
    // fields the network tells which section must be left off.
    if (std::string(b.field) == "applicationId")
        EXPECT_FALSE(settings.applicationId);
    else if (b.network == AdNetwork::Direct)
        EXPECT_FALSE(settings.directAds);
    else
        EXPECT_FALSE(settings.mediation);
    ASSERT_EQ(log.lines.size(), 1u) << b.what;
    EXPECT_THAT(log.lines[0], StartsWith("error "));
    EXPECT_THAT(log.lines[0], HasSubstr(b.message));
    // Looking for only the first 20 characters also catches a message that shows a shortened key.
    // The spoiled keys begin with the same 20 characters, so the check covers them too.
    EXPECT_THAT(log.lines[0], Not(HasSubstr(key.substr(0, 20))));
}

// Each case breaks one rule. The key with a blank is 85 + 1 = 86 characters long, so only its last
// character can be the reason for refusal, while the short key has valid characters and only the
// wrong length. Likewise the upper-case unit keeps the 16 characters of a valid one.
INSTANTIATE_TEST_SUITE_P(
    Settings, BrokenSettingTest,
    ::testing::Values(Broken{"no id", "", "applicationId", nullptr, AdNetwork::Direct,
                             "applicationId"},
                      Broken{"id with a query", "", "applicationId", "com.example.x&y=1",
                             AdNetwork::Direct, "applicationId"},
                      Broken{"short unit", "directAds", "rewardedAdUnitId", "ca-app-pub-123/45",
                             AdNetwork::Direct, "directAds.rewardedAdUnitId"},
                      Broken{"unit of the wrong type", "directAds", "bannerAdUnitId", 42,
                             AdNetwork::Direct, "directAds.bannerAdUnitId"},
                      Broken{"short key", "mediation", "sdkKey", std::string(85, 'Z'),
                             AdNetwork::Mediation, "mediation.sdkKey"},
                      Broken{"key with a blank", "mediation", "sdkKey", std::string(85, 'Z') + " ",
                             AdNetwork::Mediation, "mediation.sdkKey"},
                      Broken{"no key", "mediation", "sdkKey", nullptr, AdNetwork::Mediation,
                             "mediation.sdkKey is missing"},
                      Broken{"upper-case unit", "mediation", "bannerAdUnitId", "0123456789ABCDEF",
                             AdNetwork::Mediation, "mediation.bannerAdUnitId"}));

TEST_F(AccountSettingsTest, AMalformedEnvironmentKeyIsNamedButNotShown) {
    Write(Account());
    // 80 + 6 gives the accepted length of 86, so the exclamation marks alone make it malformed.
    const std::string bad = key.substr(0, 80) + "!!!!!!";
    // The file still holds a valid key, yet mediation stays off: a malformed environment key does
    // not fall back to the file.
    EXPECT_FALSE(Read(AdNetwork::Mediation, bad.c_str()).mediation);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("TUMBLETOT_MEDIATION_SDK_KEY"));
    EXPECT_THAT(log.lines[0], Not(HasSubstr(bad.substr(0, 20))));
}

TEST_F(AccountSettingsTest, AFileThatIsNotJsonTurnsEverythingOff) {
    // The text breaks off before the value, so parsing fails as a whole.
    std::ofstream(dir.path() / "account.json") << "{\"applicationId\": ";
    AccountSettings settings = Read(AdNetwork::Direct);
    EXPECT_FALSE(settings.applicationId);
    // Unlike a missing file, an unreadable one does not bring in the development units.
    EXPECT_FALSE(settings.directAds);
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
