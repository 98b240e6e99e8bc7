#pragma once
// A short track for the Boy in a running engine with real physics: a floor of tiles, the hub with
// the parts of the scene the Boy's rules talk to, and the Boy with the scene's pal and bullet
// templates. Every frame is one physics step, so holding the pointer for n frames tries n tower
// steps when the pal interval is 0.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/Boy.h"
#include "character/BoyPal.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "flow/GameManager.h"
#include "platform/effects/ParticleSystem.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticsManager.h"
#include "skins/SkinManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace boy_test {

inline constexpr double step = 0.02;
inline constexpr float startZ = 0.5f;

class BoyWorld : public EngineFixture {
protected:
    BoyWorld();
    ~BoyWorld() override;
    // The first frame: the Boy fills its pool and goes into its intro state.
    void SetUp() override;

    void Steps(int count) { RunFrames(count, step); }
    void Seconds(double seconds) { RunSeconds(seconds, step); }
    void Press();
    void Release();
    // Holds the pointer for `count` steps, then lets go.
    void HoldFor(int count);
    // Into the playing state with no pal interval, one step on.
    void StartRun();

    // An obstacle of the scene's template: its front face at `frontZ`, across the track.
    GameObject& Obstacle(float frontZ, float height, float depth = 1);
    // A box of floor or obstacle over the track whose underside is `bottom` high.
    GameObject& Ceiling(float z, float bottom, int layer);
    // A trigger across the whole track at `z`, up to 13 high.
    GameObject& Gate(float z, const std::string& tag, int layer = 0);
    GameObject& Spawn(const Template& t, Vector3 position, Vector3 scale = Math::One);
    // Steps until `done` holds, at most for a minute of play.
    void RunUntil(const std::function<bool()>& done);
    void RunUntilBoyZ(float z);
    std::vector<GameObject*> Bullets();

    std::vector<BoyPal*> ActivePals() const;
    std::string BoyState() const;
    std::string GameState() const;
    Vector3 BoyPosition() const { return boy->transform().position(); }
    GameObject& Star(int i) const;

    TempDir dataDir;
    std::unique_ptr<engine::SqlitePreferenceStore> store;
    GameManager* game = nullptr;
    AudioManager* audio = nullptr;
    HapticsManager* haptics = nullptr;
    SkinManager* skins = nullptr;
    Boy* boy = nullptr;
    ParticleSystem* bang = nullptr;
    ParticleSystem* perfectBurst = nullptr;

private:
    void BuildHub();
    void BuildBoy();
    void BuildFloor();
};

}  // namespace boy_test
