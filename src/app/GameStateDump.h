#pragma once
// The game's part of the `state` dump: game and Boy states, level, score, the Boy and its pals.
#include <nlohmann/json.hpp>

// Adds the game's fields to `state`; leaves it alone when the game's hub is not in the scene.
void AddGameState(nlohmann::json& state);
