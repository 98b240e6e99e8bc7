#pragma once
// The game's settings of the physics world, shared by the main scene and anything that builds
// parts of it (test worlds, tools).
void ApplyPhysicsSettings();
