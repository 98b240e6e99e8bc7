#pragma once
// Queries and settings of the running physics world.
#include <limits>
#include <vector>

#include "platform/Math.h"
#include "platform/physics/RaycastHit.h"

namespace Physics {

inline constexpr int AllLayers = ~0;
inline constexpr int IgnoreRaycastLayer = 2;
inline constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// Every collider on a layer of `layerMask` that the ray enters within `maxDistance`, nearest
// first, triggers included while QueriesHitTriggers(). A collider the ray starts inside is not hit.
std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                   int layerMask = AllLayers);

// Brings the physics to the colliders' placements as they are now, as a ray cast does. Colliders
// enabled since the last sync have their values taken too, and their bodies, which otherwise
// wait for the next step or ray cast, go into the world.
void SyncTransforms();

// Whether ray casts see trigger colliders (they do unless the game says otherwise). Kept by the
// running physics, so every engine starts with the default.
void SetQueriesHitTriggers(bool hit);
bool QueriesHitTriggers();
// Colliders on layers `a` and `b` stop touching (or touch again): no contacts, no triggers.
void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool GetIgnoreLayerCollision(int a, int b);

}  // namespace Physics
