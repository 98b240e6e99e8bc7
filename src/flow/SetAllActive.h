#pragma once
// Shows or hides several screens at once, as the game states do on entry.
#include <initializer_list>

#include "platform/GameObject.h"

inline void SetAllActive(std::initializer_list<Ref<GameObject>> objects, bool active) {
    for (const Ref<GameObject>& object : objects) object->SetActive(active);
}
