#include "scene/PhysicsSettings.h"

#include "platform/physics/Physics.h"

void ApplyPhysicsSettings() {
    // Rays measure solid geometry only: the room above the Boy, the gap to an obstacle top.
    // Triggers stand proud of obstacle faces and must not be mistaken for them.
    Physics::SetQueriesHitTriggers(false);
}
