#include "level/LevelEnder.h"

#include <cassert>

#include "flow/GameManager.h"
#include "level/Tags.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

void LevelEnder::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(Tags::Boy))
        return;
    assert(GameManager::instance && "a level ender needs the GameManager in the scene");
    GameManager::instance->DoLevelEnd();
}
