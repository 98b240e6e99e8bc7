/*
 * Ends the level through the current GameManager when a collider tagged Boy enters the trigger.
 */
#include "level/LevelEnder.h"

#include "flow/GameManager.h"
#include "level/Tags.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

void LevelEnder::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(Tags::Boy))
        return;
    GameManager::Current().DoLevelEnd();
}
