#pragma once
// An enemy that charges at the Boy once the Boy reaches its detector.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class VillainMesh;

class Villain : public Component {
public:
    // Charging speed, units per second; the level builder overwrites it from the item.
    float speed = 12;
    // From the villain to its detector along the villain's local +z; overwritten likewise.
    float boyDistance = 6;
    Ref<Transform> boyDetector;  // set in the template; a child of this object
    Ref<VillainMesh> villainMesh;

protected:
    // Values written after the copy was made reach the detector and the body before the Boy.
    void OnFrame() override;
};
