#pragma once
// Everything the game remembers between launches. Skin id lists come back in the order the ids
// were added, duplicates included; each call returns a new list.
#include <functional>
#include <vector>

class IPlayerSettingsInterface {
public:
    virtual ~IPlayerSettingsInterface() = default;

    virtual bool GetMusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool e) = 0;
    virtual bool GetHapticFeedbackEnabled() const = 0;
    virtual void SetHapticFeedbackEnabled(bool e) = 0;
    virtual int GetNextLevel() const = 0;
    virtual void SetNextLevel(int level) = 0;
    // The points balance, spent on skins.
    virtual int GetScore() const = 0;
    // The most points earned in a single level.
    virtual int GetBestScore() const = 0;
    virtual void SetBestScore(int score) = 0;
    virtual void SetScore(int score) = 0;
    virtual int GetSkinId() const = 0;
    virtual void SetSkinId(int skinId) = 0;
    virtual void AddAcquiredSkin(int skinId) = 0;
    virtual void AddUnlockedSkin(int skinId) = 0;
    virtual std::vector<int> GetAcquiredSkins() const = 0;
    virtual std::vector<int> GetUnlockedSkins() const = 0;
    virtual int GetObstacleSkinId() const = 0;
    virtual void SetObstacleSkinId(int skinId) = 0;
    virtual void AddAcquiredObstacleSkin(int skinId) = 0;
    virtual void AddUnlockedObstacleSkin(int skinId) = 0;
    virtual std::vector<int> GetAcquiredObstacleSkins() const = 0;
    virtual std::vector<int> GetUnlockedObstacleSkins() const = 0;
    virtual bool GetRated() const = 0;
    virtual void SetRated(bool rated) = 0;
    // The first-run tutorial has been started.
    virtual bool GetBoarded() const = 0;
    virtual void SetBoarded(bool boarded) = 0;
    // The analytics user-group indexes have been assigned; once set, it stays set.
    virtual bool UserIdxesSet() const = 0;
    virtual void SetUserIdxesSet() = 0;

    // Runs `writes` (calls of the setters above) as one commit: the store saves once, after the
    // last of them, so a closed app keeps all of them or none.
    virtual void SaveTogether(const std::function<void()>& writes) = 0;
};
