#include "level/BoyDetector.h"

#include "level/Tags.h"
#include "level/VillainMesh.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float lineUpSeconds = 0.2f;
constexpr float warningX = -1.5f;
// Past the detector, on the villain's side.
constexpr float warningAhead = 2;

}  // namespace

void BoyDetector::OnTriggerEnter(Collider& other) {
    if (boyHandled || !other.gameObject().CompareTag(Tags::Boy))
        return;
    float boyY = other.transform().position().y;
    Tweens::MoveY(*transform().parent(), boyY, lineUpSeconds);
    ShowWarning(boyY);
    villainMesh->Attack();
    boyHandled = true;
}

void BoyDetector::ShowWarning(float boyY) {
    // Out of the villain, which is about to rise to the Boy: the sign stays where it is put, and
    // still leaves with the level.
    Transform& villainItem = *transform().parent();
    warningCanvas->SetParent(villainItem.parent());
    warningCanvas->gameObject().SetActive(true);
    warningCanvas->SetPosition({warningX, boyY, transform().position().z + warningAhead});
}
