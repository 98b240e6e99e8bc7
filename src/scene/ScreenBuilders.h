#pragma once
// The builders of the main scene's screens, one per screen, each setting the hub's references to
// what it builds. BuildScreens (Screens.h) calls them in drawing order.
class GameManager;
class GameObject;
class LevelManager;

void BuildHud(GameObject& canvas, GameManager& hub, LevelManager& levelManager);
void BuildIntro(GameObject& canvas, GameManager& hub);
void BuildGameOver(GameObject& canvas, GameManager& hub);
void BuildLevelComplete(GameObject& canvas, GameManager& hub);
void BuildRateUs(GameObject& canvas, GameManager& hub);
void BuildBoarding(GameObject& canvas, GameManager& hub);
void BuildSkinUnlock(GameObject& canvas, GameManager& hub);
void BuildPauseControl(GameObject& canvas, GameManager& hub);
void BuildSplash(GameObject& canvas);
