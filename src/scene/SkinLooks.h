#pragma once
// The skins' looks, supplied with the scene: a material for each Boy skin, cap and body materials
// for the obstacle skins, the locked looks of the gallery, and the dances of the skin models.
#include <vector>

#include "skins/DanceAnimation.h"
#include "skins/SkinMaterial.h"

class Scene;
class SkinManager;

// The skin manager with every look set, its catalogue built from them.
SkinManager& BuildSkinManager(Scene& scene);

std::vector<SkinMaterial> BoyMaterials();
std::vector<SkinMaterial> ObstacleCapMaterials();
std::vector<SkinMaterial> ObstacleBodyMaterials();
SkinMaterial BoyLockedMaterial();
SkinMaterial LockedCapMaterial();
SkinMaterial LockedBodyMaterial();
std::vector<DanceAnimation> BoyDances();
