#pragma once
// The two skin catalogues, built in code when the component is created: which skins the player
// owns, which are still locked, and which are worn. Saving them is the caller's job.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "skins/BoySkin.h"
#include "skins/ObstacleSkin.h"

class SkinManager : public Component {
public:
    std::map<int, BoySkin> boySkins;
    std::map<int, ObstacleSkin> obstacleSkins;
    const BoySkin* currentBoySkin = nullptr;
    const ObstacleSkin* currentObstacleSkin = nullptr;

    // "#rrggbb"; (0, 0, 0, 0) when it does not parse.
    static Color HexToColor(std::string_view hex);

    void InitBoySkins();
    void InitObstacleSkins();
    void SetCurrentBoySkin(int id);
    void SetCurrentObstacleSkin(int id);
    Color GetCurrentPalColor() const;
    int GetBoySkinPrice(int id) const;
    int GetObstacleSkinPrice(int id) const;

    // The stored lists only ever grant: they set acquired or clear locked, never the reverse.
    void SetAcquiredBoySkins(const std::vector<int>& skinList);
    void SetUnlockedBoySkins(const std::vector<int>& skinList);
    void SetAcquiredObstacleSkins(const std::vector<int>& skinList);
    void SetUnlockedObstacleSkins(const std::vector<int>& skinList);
    void AddAcquiredBoySkin(int id);
    void AddUnlockedBoySkin(int id);
    void AddAcquiredObstacleSkin(int id);
    void AddUnlockedObstacleSkin(int id);

    // The first skin in id order that is unlocked and not owned; -1 when there is none.
    int AnyUnacquiredBoySkin() const;
    int AnyUnacquiredObstacleSkin() const;
    // The skin that reaching `level` unlocks, staged on the unlock screen; -1 when none. No
    // level unlocks a skin until the unlock screen's stand is part of the scene.
    int AnyBoySkinToUnlock(int level);
    int AnyObstacleSkinToUnlock(int level);
    // Puts the skin on the unlock screen's stand, which comes with that screen.
    void StageSkin(int id);
    void StageObstacleSkin(int id);

protected:
    void OnCreate() override;

private:
    // Ids come from the settings store; one that is in no catalogue is reported once and the
    // lookup gives nullptr.
    template <class Map>
    auto* Find(Map& skins, std::string_view kind, int id) const;

    mutable std::set<std::string> reportedIds_;
};
