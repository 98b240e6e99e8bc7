/*
 * Maps each setting to one key of the preference store: flags as 0 or 1, numbers as ints, skin
 * lists as comma-separated text. Getters ask the store with a default for an absent key; setters
 * write and then go through Save, which holds back while SaveTogether runs. The constructor
 * compares the stored version with this build's and runs Upgrade first when it is lower, so
 * getters meet migrated data. List pieces that don't parse are skipped on reading, but stay in the
 * store.
 */
#include "persistence/PersistentPlayerSettings.h"

#include <charconv>
#include <optional>
#include <string>

#include "platform/IPreferenceStore.h"
#include "platform/Log.h"
#include "platform/Math.h"

namespace {

// The key names are part of the saved data: with one renamed, a value already stored under the old
// name is no longer read.
constexpr std::string_view versionKey = "Version";
constexpr std::string_view musicEnabledKey = "MusicEnabled";
constexpr std::string_view hapticFeedbackEnabledKey = "HapticFeedbackEnabled";
constexpr std::string_view nextLevelKey = "NextLevel";
constexpr std::string_view scoreKey = "Score";
constexpr std::string_view bestScoreKey = "BestScore";
constexpr std::string_view skinKey = "Skin";
constexpr std::string_view obstacleSkinKey = "ObstacleSkin";
constexpr std::string_view acquiredSkinsKey = "AcquiredSkins";
constexpr std::string_view unlockedSkinsKey = "UnlockedSkins";
constexpr std::string_view acquiredObstacleSkinsKey = "AcquiredObstacleSkins";
constexpr std::string_view unlockedObstacleSkinsKey = "UnlockedObstacleSkins";
constexpr std::string_view ratedKey = "Rated";
constexpr std::string_view boardedKey = "Boarded";
constexpr std::string_view userIdxesSetKey = "UserIdxesSet";

// An absent list holds only the first skin, which every player owns.
constexpr std::string_view defaultIdList = "0";
constexpr char idSeparator = ',';

IPreferenceStore& Store() {
    return IPreferenceStore::Current();
}

// The result is a view into `text` and must not outlive its characters.
std::string_view TrimWhiteSpace(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

// Empty pieces are kept: "1,,2" is three pieces.
std::vector<std::string_view> SplitAtSeparators(std::string_view list) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    std::size_t end = list.find(idSeparator);
    while (end != std::string_view::npos) {
        pieces.push_back(list.substr(start, end - start));
        start = end + 1;
        end = list.find(idSeparator, start);
    }
    // What follows the last separator, or the whole list when it has none; "1," therefore ends
    // with an empty piece.
    pieces.push_back(list.substr(start));
    return pieces;
}

// A signed 32-bit decimal, with optional white space around it and an optional sign.
std::optional<int> ParseId(std::string_view piece) {
    std::string_view digits = TrimWhiteSpace(piece);
    // from_chars takes a minus but no plus.
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);
    // "+-5" still has its plus here, so from_chars refuses it instead of reading -5.
    int id = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The whole piece has to be used up: "12a" yields 12 but stops at the "a", so it is refused,
    // as are an empty piece and a number outside the range of int.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return id;
}

}  // namespace

PersistentPlayerSettings::PersistentPlayerSettings() {
    version = 2;
    // A store without a version counts as 0, so a first launch also goes through Upgrade and gets
    // its starting list of unlocked skins.
    int versionInStorage = Store().GetInt(versionKey, 0);
    if (versionInStorage < version)
        Upgrade(versionInStorage);
}

bool PersistentPlayerSettings::GetMusicEnabled() const {
    return GetFlag(musicEnabledKey, true);
}

void PersistentPlayerSettings::SetMusicEnabled(bool e) {
    SetIntAndSave(musicEnabledKey, e ? 1 : 0);
}

bool PersistentPlayerSettings::GetHapticFeedbackEnabled() const {
    return GetFlag(hapticFeedbackEnabledKey, true);
}

void PersistentPlayerSettings::SetHapticFeedbackEnabled(bool e) {
    SetIntAndSave(hapticFeedbackEnabledKey, e ? 1 : 0);
}

int PersistentPlayerSettings::GetNextLevel() const {
    return Store().GetInt(nextLevelKey, 1);
}

void PersistentPlayerSettings::SetNextLevel(int level) {
    SetIntAndSave(nextLevelKey, level);
}

int PersistentPlayerSettings::GetScore() const {
    return Store().GetInt(scoreKey, 0);
}

int PersistentPlayerSettings::GetBestScore() const {
    return Store().GetInt(bestScoreKey, 0);
}

void PersistentPlayerSettings::SetBestScore(int score) {
    SetIntAndSave(bestScoreKey, score);
}

void PersistentPlayerSettings::SetScore(int score) {
    SetIntAndSave(scoreKey, score);
}

int PersistentPlayerSettings::GetSkinId() const {
    return Store().GetInt(skinKey, 0);
}

void PersistentPlayerSettings::SetSkinId(int skinId) {
    SetIntAndSave(skinKey, skinId);
}

void PersistentPlayerSettings::AddAcquiredSkin(int skinId) {
    AppendToIdList(acquiredSkinsKey, skinId);
}

void PersistentPlayerSettings::AddUnlockedSkin(int skinId) {
    AppendToIdList(unlockedSkinsKey, skinId);
}

std::vector<int> PersistentPlayerSettings::GetAcquiredSkins() const {
    return GetIdList(acquiredSkinsKey);
}

std::vector<int> PersistentPlayerSettings::GetUnlockedSkins() const {
    return GetIdList(unlockedSkinsKey);
}

int PersistentPlayerSettings::GetObstacleSkinId() const {
    return Store().GetInt(obstacleSkinKey, 0);
}

void PersistentPlayerSettings::SetObstacleSkinId(int skinId) {
    SetIntAndSave(obstacleSkinKey, skinId);
}

void PersistentPlayerSettings::AddAcquiredObstacleSkin(int skinId) {
    AppendToIdList(acquiredObstacleSkinsKey, skinId);
}

void PersistentPlayerSettings::AddUnlockedObstacleSkin(int skinId) {
    AppendToIdList(unlockedObstacleSkinsKey, skinId);
}

std::vector<int> PersistentPlayerSettings::GetAcquiredObstacleSkins() const {
    return GetIdList(acquiredObstacleSkinsKey);
}

std::vector<int> PersistentPlayerSettings::GetUnlockedObstacleSkins() const {
    return GetIdList(unlockedObstacleSkinsKey);
}

bool PersistentPlayerSettings::GetRated() const {
    return GetFlag(ratedKey, false);
}

void PersistentPlayerSettings::SetRated(bool rated) {
    SetIntAndSave(ratedKey, rated ? 1 : 0);
}

bool PersistentPlayerSettings::GetBoarded() const {
    return GetFlag(boardedKey, false);
}

void PersistentPlayerSettings::SetBoarded(bool boarded) {
    SetIntAndSave(boardedKey, boarded ? 1 : 0);
}

bool PersistentPlayerSettings::UserIdxesSet() const {
    return GetFlag(userIdxesSetKey, false);
}

void PersistentPlayerSettings::SetUserIdxesSet() {
    SetIntAndSave(userIdxesSetKey, 1);
}

// Setters called by `writes` still hand their values to the store at once; only the save waits. A
// count rather than a flag lets a nested SaveTogether leave the save to the outermost one.
void PersistentPlayerSettings::SaveTogether(const std::function<void()>& writes) {
    ++heldSaves_;
    writes();
    --heldSaves_;
    Save();
}

// From version 1, a next level of 2 or more moves up by 5, so 3 becomes 8, while level 1 stays.
// The addition saturates, so a huge stored level can't overflow. The unlocked list is replaced
// whole, not merged.
void PersistentPlayerSettings::Upgrade(int versionInStorage) {
    if (versionInStorage == 1) {
        int nextLevel = Store().GetInt(nextLevelKey, 1);
        if (nextLevel >= 2)
            Store().SetInt(nextLevelKey, Math::SaturatingAdd(nextLevel, 5));
        Store().SetString(unlockedSkinsKey, "0,1,2,3,4,5,6,7,8");
    } else if (versionInStorage == 0) {
        Store().SetString(unlockedSkinsKey, "0,1,2,3,4,5");
    }
    // Stored along with the migrated values under one save. Without the new version, the next
    // launch would move the level up by 5 again.
    Store().SetInt(versionKey, version);
    Store().Save();
}

// The default passes the same test as a stored value: an absent key gives `defaultValue`, a stored
// 2 gives false.
bool PersistentPlayerSettings::GetFlag(std::string_view key, bool defaultValue) {
    // Only an exact 1 is on, so a damaged value reads as off.
    return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PersistentPlayerSettings::SetIntAndSave(std::string_view key, int value) {
    Store().SetInt(key, value);
    Save();
}

// Works on the text without parsing it, so duplicates and unreadable pieces stay as they are. With
// the key absent, adding 4 stores "0,4", which keeps the first skin; with an empty text stored, it
// stores "4" without a leading comma.
void PersistentPlayerSettings::AppendToIdList(std::string_view key, int id) {
    std::string list = Store().GetString(key, defaultIdList);
    if (!list.empty())
        list += idSeparator;
    list += std::to_string(id);
    Store().SetString(key, list);
    Save();
}

// Does nothing while SaveTogether is running its writes; SaveTogether calls it again once the
// count is back down.
void PersistentPlayerSettings::Save() {
    if (heldSaves_ == 0)
        Store().Save();
}

// Absent and empty differ: an absent key gives the single id 0 through the default, a stored empty
// text gives no ids. From "1,x,3" the result is 1 and 3, in stored order.
std::vector<int> PersistentPlayerSettings::GetIdList(std::string_view key) const {
    std::vector<int> ids;
    // Keeps the text alive for the loop below, whose pieces are views into it.
    std::string list = Store().GetString(key, defaultIdList);
    if (list.empty())
        return ids;
    for (std::string_view piece : SplitAtSeparators(list)) {
        if (std::optional<int> id = ParseId(piece))
            ids.push_back(*id);
        else
            WarnOnceAboutPiece(key, piece);
    }
    return ids;
}

void PersistentPlayerSettings::WarnOnceAboutPiece(std::string_view key,
                                                  std::string_view piece) const {
    // The key is part of the entry, so the same bad piece in two lists is reported once for each.
    // No key contains a comma, so two different pairs can't form the same entry.
    std::string reported = std::string(key) + idSeparator + std::string(piece);
    if (!reportedPieces_.insert(reported).second)
        return;
    Log::Warning("Skipping \"" + std::string(piece) + "\" in " + std::string(key) +
                 ": not a 32-bit skin id");
}
