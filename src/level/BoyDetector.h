#pragma once
// The villain's eye: the Boy entering it lifts the villain to the Boy's height, shows the warning
// and launches the body. It fires once, and only for the Boy (pals do not count).
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class Villain;
class VillainMesh;

class BoyDetector : public Component {
public:
    Ref<Villain> villain;
    Ref<VillainMesh> villainMesh;
    Ref<Transform> warningCanvas;  // the warning sign, hidden until the villain attacks

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    void ShowWarning(float boyY);

    bool boyHandled = false;
};
