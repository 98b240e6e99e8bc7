#pragma once
// The skin screens' content: the gallery with its two grids of cells (a 3D model of the skin in
// each, before the gallery camera, and the cell's controls wired to the hub's store actions), and
// the stands of the skin-unlock screen and of the intro.
class GameManager;
class GameObject;
class IntroHandler;

void BuildSkinGallery(GameObject& canvas, GameManager& hub);
// Fills the unlock screen's two containers; the hub's references to them must be set.
// The worn Boy skin and obstacle skin on the intro's stands.
void BuildIntroModels(GameManager& hub, IntroHandler& intro);
void BuildUnlockStands(GameManager& hub);
