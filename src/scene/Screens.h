#pragma once
// The screens of the main scene: every full-screen panel with its labels and controls, the
// controls wired to the hub's actions, and the hub's references to them set.
#include <string_view>

class GameManager;
class LevelManager;
class Scene;

void BuildScreens(Scene& scene, GameManager& hub, LevelManager& levelManager);

// The HUD's full-screen overlay that speed portals flash, transparent until then.
inline constexpr std::string_view flashCanvasName = "flashCanvas";
