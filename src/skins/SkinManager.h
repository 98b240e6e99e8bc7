#pragma once
// The two skin catalogues, built in code when the component is created: which skins the player
// owns, which are still locked, and which are worn. Saving them is the caller's job.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "skins/BoySkin.h"
#include "skins/DanceAnimation.h"
#include "skins/ObstacleSkin.h"
#include "skins/SharedMaterial.h"
#include "skins/SkinLook.h"
#include "skins/SkinMaterial.h"

class SkinManager : public Component {
public:
    // Set by the scene before the component is created: the catalogue takes its materials from
    // them. Entry n of the Boy materials is Boy skin n's; a catalogue row names its obstacle
    // materials' index. A missing entry leaves that skin plain.
    std::vector<SkinMaterial> boyMaterials;
    std::map<int, BoySkin> boySkins;
    // Indexed by the remote skin-animation index.
    std::vector<DanceAnimation> boyDanceAnimatorControllers;
    std::vector<SkinMaterial> obstacleCapMaterials;
    std::vector<SkinMaterial> obstacleBodyMaterials;
    std::map<int, ObstacleSkin> obstacleSkins;
    // What every obstacle of the levels shows; the scene binds the obstacles to them.
    std::shared_ptr<SharedMaterial> obstacleCapMaterialRef;
    std::shared_ptr<SharedMaterial> obstacleBodyMaterialRef;
    const BoySkin* currentBoySkin = nullptr;
    const ObstacleSkin* currentObstacleSkin = nullptr;
    // The models of the skin-unlock screen (the Boy's carries a SkinAnimator) and the playing
    // Boy, set by the scene.
    Ref<SkinLook> skinUnlockBoy;
    Ref<SkinLook> boy;
    // The Boy standing on the intro screen, in the worn skin as the playing Boy is.
    Ref<SkinLook> introBoy;
    Ref<SkinLook> skinUnlockObstacleCap;
    Ref<SkinLook> skinUnlockObstacleBody;

    // "#rrggbb"; (0, 0, 0, 0) when it does not parse.
    static Color HexToColor(std::string_view hex);

    void InitBoySkins();
    void InitObstacleSkins();
    // The dance the remote skin-animation index picks, read anew each call; nullptr without any.
    const DanceAnimation* GetSkinAnimatorController() const;
    // An id in no catalogue wears skin 0 instead.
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
    // The locked, unowned skin that reaching `level` unlocks, staged on the unlock screen; -1
    // when there is none (nothing staged).
    int AnyBoySkinToUnlock(int level);
    int AnyObstacleSkinToUnlock(int level);
    // Puts the skin on the unlock screen's stand.
    void StageSkin(int id);
    void StageObstacleSkin(int id);

protected:
    void OnCreate() override;

private:
    // Ids come from the settings store, which can be altered: one in no catalogue is reported
    // once, with what is done instead, and the lookup gives nullptr.
    template <class Map>
    auto* Find(Map& skins, std::string_view kind, int id, std::string_view instead) const;

    mutable std::set<std::string> reportedIds_;
};
