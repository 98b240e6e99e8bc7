/*
 * Snaps the trap's z to whole tiles behind the Boy on physics steps.
 */
#include "level/FloorTrap.h"

#include <algorithm>
#include <cmath>

#include "character/Boy.h"
#include "flow/GameManager.h"
#include "platform/Transform.h"

void FloorTrap::OnPhysicsStep() {
    const Boy* boy = GameManager::Current().boy.Get();
    if (!boy)
        return;
    float z = std::min(boy->transform().position().z, reach) - behind;
    // Boy at z 1010: 610 / 40 floors to 15, giving 600.
    float at = std::max(0.0f, std::floor(z / tileLength) * tileLength);
    Vector3 position = transform().position();
    if (position.z != at)
        transform().SetPosition({position.x, position.y, at});
}
