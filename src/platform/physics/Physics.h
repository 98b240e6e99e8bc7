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
// first, triggers included. A collider the ray starts inside is not hit.
std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                   int layerMask = AllLayers);

// Colliders on layers `a` and `b` stop touching (or touch again): no contacts, no triggers.
void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool GetIgnoreLayerCollision(int a, int b);

}  // namespace Physics
