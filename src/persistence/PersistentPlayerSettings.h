#pragma once
// The player's settings in the engine's preference store, one key each. Nothing is cached: every
// read goes to the store and every write is saved at once. Construction migrates older data.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/IPlayerSettingsInterface.h"

class PersistentPlayerSettings final : public IPlayerSettingsInterface {
public:
    // Needs the installed preference store; upgrades it when it holds an older version.
    PersistentPlayerSettings();

    bool GetMusicEnabled() const override;
    void SetMusicEnabled(bool e) override;
    bool GetHapticFeedbackEnabled() const override;
    void SetHapticFeedbackEnabled(bool e) override;
    int GetNextLevel() const override;
    void SetNextLevel(int level) override;
    int GetScore() const override;
    int GetBestScore() const override;
    void SetBestScore(int score) override;
    void SetScore(int score) override;
    int GetSkinId() const override;
    void SetSkinId(int skinId) override;
    void AddAcquiredSkin(int skinId) override;
    void AddUnlockedSkin(int skinId) override;
    std::vector<int> GetAcquiredSkins() const override;
    std::vector<int> GetUnlockedSkins() const override;
    int GetObstacleSkinId() const override;
    void SetObstacleSkinId(int skinId) override;
    void AddAcquiredObstacleSkin(int skinId) override;
    void AddUnlockedObstacleSkin(int skinId) override;
    std::vector<int> GetAcquiredObstacleSkins() const override;
    std::vector<int> GetUnlockedObstacleSkins() const override;
    bool GetRated() const override;
    void SetRated(bool rated) override;
    bool GetBoarded() const override;
    void SetBoarded(bool boarded) override;
    bool UserIdxesSet() const override;
    void SetUserIdxesSet() override;
    void SaveTogether(const std::function<void()>& writes) override;

    // Brings data stored by an older build up to `version`, then stores `version`.
    void Upgrade(int versionInStorage);

private:
    static bool GetFlag(std::string_view key, bool defaultValue);
    void SetIntAndSave(std::string_view key, int value);
    void AppendToIdList(std::string_view key, int id);
    void Save();
    std::vector<int> GetIdList(std::string_view key) const;
    void WarnOnceAboutPiece(std::string_view key, std::string_view piece) const;

    // The schema version this build writes.
    int version;
    // "<key>,<piece>" of the bad list pieces already reported, so each is logged once a run.
    mutable std::set<std::string, std::less<>> reportedPieces_;
    // Above zero inside SaveTogether: the writes wait for its one save.
    int heldSaves_ = 0;
};
