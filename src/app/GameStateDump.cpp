/*
 * Copies the running game's values into the caller's JSON object, reaching them all through
 * GameManager::instance. Parts the hub does not hold leave their keys out instead of writing null,
 * so a reader must expect keys to be absent.
 */
#include "app/GameStateDump.h"

#include "ads/AbstractAdManager.h"
#include "character/Boy.h"
#include "character/BoyPal.h"
#include "flow/GameManager.h"
#include "level/LevelManager.h"
#include "platform/Time.h"

namespace {

nlohmann::json Vector(Vector3 v) {
    return {v.x, v.y, v.z};
}

std::string StateName(const StateMachine& machine) {
    // A machine that has not entered a state yet gives an empty name.
    return machine.currentState ? machine.currentState->Name() : "";
}

nlohmann::json BoyFields(const Boy& boy) {
    return {{"active", boy.gameObject().activeInHierarchy()},
            {"pos", Vector(boy.transform().position())},
            {"speed", boy.speed},
            {"palSpawnTimeout", boy.palSpawnTimeout},
            {"lastCheckPointPos", Vector(boy.lastCheckPointPos)}};
}

int ActivePals(const Boy& boy) {
    int active = 0;
    // The bool counts as 0 or 1, so the sum is the number of pals active in the hierarchy.
    for (const BoyPal* pal : boy.pals()) active += pal->gameObject().activeInHierarchy();
    return active;
}

}  // namespace

void AddGameState(nlohmann::json& state) {
    GameManager* hub = GameManager::instance;
    if (!hub)
        return;
    state["gameState"] = StateName(hub->gameStateMachine());
    state["score"] = hub->score;
    state["scoreInLevel"] = hub->scoreInLevel;
    state["multiplierInLevel"] = hub->multiplierInLevel;
    state["cameraSchemeIdx"] = hub->cameraSchemeIdx;
    if (hub->settings)
        state["nextLevelStored"] = hub->settings->GetNextLevel();
    if (hub->levelManager)
        state["level"] = hub->levelManager->currentLevel;
    if (hub->adManager)
        state["rewardedAdLoaded"] = hub->adManager->AnyRewardedAdsLoaded();
    // The Boy's four keys appear together or not at all; palPool counts the inactive pals too, so
    // palsActive never exceeds it.
    if (const Boy* boy = hub->boy.Get()) {
        state["boyState"] = StateName(boy->boyStateMachine());
        state["boy"] = BoyFields(*boy);
        state["palsActive"] = ActivePals(*boy);
        state["palPool"] = boy->pals().size();
    }
}
