/*
 * Turns account.json into an AccountSettings, where a filled optional turns a service on and an
 * empty one leaves it off. Read loads and parses the file, then hands the JSON to the application
 * id reader and to the reader of the chosen network. Those readers fetch strings through Text and
 * Section, test them with the public predicates and log what failed. Bad JSON never throws, so
 * callers see it only as empty optionals.
 */
#include "account/AccountSettings.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/Log.h"
#include "platform/OutsideFile.h"

namespace {

constexpr char fileName[] = "account.json";

// True for an empty text too, so the predicates test length or emptiness before relying on it.
bool AllOf(std::string_view text, bool (*allowed)(char)) {
    return std::all_of(text.begin(), text.end(), allowed);
}

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

bool LowerHex(char c) {
    return Digit(c) || (c >= 'a' && c <= 'f');
}

bool KeyCharacter(char c) {
    // The cast matters: std::isalnum is undefined for negative values other than EOF, and a byte
    // above 127 is negative where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

bool Letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool NameCharacter(char c) {
    return Letter(c) || Digit(c) || c == '_';
}

// The text at `key`, or nothing when it is absent or not a text.
std::optional<std::string> Text(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    // A number or null counts as absent, so callers report it as missing.
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

// Reads the three ad unit ids of `section`; the name of the first one missing or malformed
// goes to `bad`.
bool ReadUnits(const nlohmann::json& section, bool (*valid)(std::string_view), std::string& bad,
               std::string* banner, std::string* interstitial, std::string* rewarded) {
    const std::pair<const char*, std::string*> units[] = {{"bannerAdUnitId", banner},
                                                          {"interstitialAdUnitId", interstitial},
                                                          {"rewardedAdUnitId", rewarded}};
    // The pairs hold pointers, so the loop's copies still write into the caller's strings. Ids
    // before the failing one are already stored by then, which is why callers drop the whole
    // struct on false.
    for (auto [key, out] : units) {
        std::optional<std::string> id = Text(section, key);
        if (!id || !valid(*id)) {
            bad = key;
            return false;
        }
        *out = *id;
    }
    return true;
}

// A missing or wrongly typed section becomes an empty object, so the lookups that follow report a
// missing setting and need no case of their own.
nlohmann::json Section(const nlohmann::json& account, const char* key) {
    auto found = account.find(key);
    return found != account.end() && found->is_object() ? *found : nlohmann::json::object();
}

std::optional<std::string> ReadApplicationId(const nlohmann::json& account,
                                             const std::string& source) {
    std::optional<std::string> id = Text(account, "applicationId");
    if (id && AccountSettings::IsApplicationId(*id))
        return id;
    Log::Error(source + ": applicationId is " +
               (id ? "not a package name like com.example.game" : "missing") +
               "; the store page will not be opened");
    return std::nullopt;
}

std::optional<DirectAdsAccount> ReadDirectAds(const nlohmann::json& account,
                                              const std::string& source) {
    DirectAdsAccount direct;
    std::string bad;
    if (ReadUnits(Section(account, "directAds"), AccountSettings::IsDirectAdUnitId, bad,
                  &direct.bannerAdUnitId, &direct.interstitialAdUnitId, &direct.rewardedAdUnitId))
        return direct;
    Log::Error(source + ": directAds." + bad +
               " is missing or not of the form ca-app-pub-<16 digits>/<10 digits>; "
               "direct ads are off");
    return std::nullopt;
}

// The key is checked but never shown: messages name the setting, not its value.
std::optional<MediationAccount> ReadMediation(const nlohmann::json& account,
                                              const std::string& source,
                                              const char* keyFromEnvironment) {
    const nlohmann::json section = Section(account, "mediation");
    MediationAccount mediation;
    // A non-null environment value wins even when it is empty or malformed: the file's sdkKey is
    // then not consulted, and an empty value fails the length test and turns mediation off.
    std::optional<std::string> key = keyFromEnvironment
                                         ? std::optional<std::string>(keyFromEnvironment)
                                         : Text(section, "sdkKey");
    const std::string keySource =
        keyFromEnvironment ? "TUMBLETOT_MEDIATION_SDK_KEY" : source + ": mediation.sdkKey";
    if (!key || !AccountSettings::IsMediationSdkKey(*key)) {
        Log::Error(keySource + (key ? " is not 86 letters, digits, - or _" : " is missing") +
                   "; mediation ads are off");
        return std::nullopt;
    }
    mediation.sdkKey = *key;
    std::string bad;
    if (ReadUnits(section, AccountSettings::IsMediationAdUnitId, bad, &mediation.bannerAdUnitId,
                  &mediation.interstitialAdUnitId, &mediation.rewardedAdUnitId))
        return mediation;
    Log::Error(source + ": mediation." + bad +
               " is missing or not 16 lower-case hexadecimal digits; mediation ads are off");
    return std::nullopt;
}

}  // namespace

DirectAdsAccount DirectAdsAccount::Development() {
    return {"ca-app-pub-3940256099942544/6300978111", "ca-app-pub-3940256099942544/1033173712",
            "ca-app-pub-3940256099942544/5224354917"};
}

AccountSettings AccountSettings::Read(const std::filesystem::path& dataDir, AdNetwork network,
                                      const char* sdkKeyFromEnvironment) {
    const std::filesystem::path path = dataDir / fileName;
    const std::string source = path.string();
    AccountSettings settings;
    const OutsideFile::Contents read = OutsideFile::Read(path);
    // Only an absent file leads to the development units; one that cannot be read or parsed leaves
    // every optional empty. A key from the environment does not help here, because the mediation
    // ad unit ids come only from the file.
    if (read.missing) {
        const bool direct = network == AdNetwork::Direct;
        Log::Error(source + " not found: the store page is off" +
                   (direct ? ", direct ads use development units" : ", mediation ads are off"));
        if (direct)
            settings.directAds = DirectAdsAccount::Development();
        return settings;
    }
    if (!read.text) {
        Log::Error(source + " " + read.reason + ": the store page and all ads are off");
        return settings;
    }
    // With the last argument false, a syntax error gives a discarded value instead of an
    // exception. Valid JSON of another kind, such as [1], is caught by the object test.
    const nlohmann::json account = nlohmann::json::parse(*read.text, nullptr, false);
    if (account.is_discarded() || !account.is_object()) {
        Log::Error(source + " is not a JSON object: the store page and all ads are off");
        return settings;
    }
    settings.applicationId = ReadApplicationId(account, source);
    if (network == AdNetwork::Direct)
        settings.directAds = ReadDirectAds(account, source);
    else
        settings.mediation = ReadMediation(account, source, sdkKeyFromEnvironment);
    return settings;
}

bool AccountSettings::IsApplicationId(std::string_view text) {
    // Two or more dot-separated names, each starting with a letter.
    if (text.empty() || text.size() > 255 || text.find('.') == std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The `<=` gives a trailing dot one more pass: for "com." start becomes 4, equal to the size,
    // so the name is empty and the text is refused. For "com.example.game" start goes 0, 4, 12 and
    // then 17, past the size of 16, which ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        const std::string_view name = text.substr(start, end - start);
        if (name.empty() || !Letter(name.front()) || !AllOf(name, NameCharacter))
            return false;
        start = end + 1;
    }
    return true;
}

bool AccountSettings::IsDirectAdUnitId(std::string_view text) {
    constexpr std::string_view prefix = "ca-app-pub-";
    // The prefix takes 11 characters and the first digits 16, which puts the slash at index 27 and
    // the last ten digits at 28 to 37. Testing the size first keeps the index and both substr
    // calls in range.
    if (text.size() != 38 || !text.starts_with(prefix) || text[27] != '/')
        return false;
    return AllOf(text.substr(prefix.size(), 16), Digit) && AllOf(text.substr(28), Digit);
}

bool AccountSettings::IsMediationSdkKey(std::string_view text) {
    return text.size() == 86 && AllOf(text, KeyCharacter);
}

bool AccountSettings::IsMediationAdUnitId(std::string_view text) {
    return text.size() == 16 && AllOf(text, LowerHex);
}
