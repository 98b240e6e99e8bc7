#pragma once
// A small main scene for the game flow: the hub with every screen, camera and manager it refers
// to, a Boy on a floor, a level manager that builds nothing (its current level is set by the
// test), scripted ads and analytics, and a settings store in a temporary folder.
#include <memory>
#include <string>

#include "character/Boy.h"
#include "flow/ConfiguredAnalytics.h"
#include "flow/GameManager.h"
#include "flow/ReadyAppEvents.h"
#include "flow/ScriptedAdManager.h"
#include "level/LevelManager.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticsManager.h"
#include "services/NotificationsManager.h"
#include "skins/ObstacleSkinsGrid.h"
#include "skins/SkinManager.h"
#include "skins/SkinsGrid.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace engine {
class SqlitePreferenceStore;
}

class FlowFixture : public EngineFixture {
protected:
    FlowFixture();
    ~FlowFixture() override;

    // Builds the scene; the hub reads the store now, so seed it before.
    void Build();
    // Builds the scene and runs its first frame: the game is in its intro state.
    void Start();

    GameManager& game() { return *hub; }
    // The class name of the current game state, or "" without one.
    std::string StateName() const;
    bool Shown(const Ref<GameObject>& screen) const { return screen->activeSelf(); }
    // Reads as a later launch would.
    const IPlayerSettingsInterface& stored() const { return *hub->settings; }

    TempDir dataDir;
    std::unique_ptr<engine::SqlitePreferenceStore> store;

    GameManager* hub = nullptr;
    Boy* boy = nullptr;
    LevelManager* levels = nullptr;
    SkinManager* skins = nullptr;
    ScriptedAdManager* ads = nullptr;
    ConfiguredAnalytics* analytics = nullptr;
    ReadyAppEvents* appEvents = nullptr;
    AudioManager* audio = nullptr;
    HapticsManager* haptics = nullptr;
    NotificationsManager* notifications = nullptr;

private:
    void BuildBoy();
    void BuildFloor();
    void BuildCameras();
    void BuildScreens();
    void BuildManagers();
};
