/*
 * Each frame passes speed and detector distance on, writing only what differs.
 */
#include "level/Villain.h"

#include "level/VillainMesh.h"

void Villain::OnFrame() {
    if (boyDetector->localPosition().z != boyDistance)
        boyDetector->SetLocalPosition({0, 0, boyDistance});
    if (villainMesh->speed != speed)
        villainMesh->speed = speed;
}
