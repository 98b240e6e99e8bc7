#pragma once
// The deployment values of the ad accounts and the store listing: read from account.json in the
// data directory, the mediation SDK key also from TUMBLETOT_MEDIATION_SDK_KEY. Each value is
// checked against its form; a service whose values are missing or malformed is left off with one
// error line. The SDK key is a secret: it is never logged, dumped, shown or written.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct DirectAdsAccount {
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;

    // The direct ads SDK's public test units, which serve stand-in ads only.
    static DirectAdsAccount Development();
};

struct MediationAccount {
    std::string sdkKey;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
};

enum class AdNetwork { Direct, Mediation };

struct AccountSettings {
    std::optional<std::string> applicationId;
    std::optional<DirectAdsAccount> directAds;
    std::optional<MediationAccount> mediation;

    // Reads the application id and the settings of `network` from `dataDir`/account.json;
    // `sdkKeyFromEnvironment` (when set) replaces mediation.sdkKey. Logs one error line per
    // service left off. Without a file the direct ads run on the development units.
    static AccountSettings Read(const std::filesystem::path& dataDir, AdNetwork network,
                                const char* sdkKeyFromEnvironment);

    // The forms the values must have.
    static bool IsApplicationId(std::string_view text);
    static bool IsDirectAdUnitId(std::string_view text);
    static bool IsMediationSdkKey(std::string_view text);
    static bool IsMediationAdUnitId(std::string_view text);
};
