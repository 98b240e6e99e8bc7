#include "character/Follow.h"

void Follow::SetFollowEnabled(bool enabled) {
    if (enabled == _followEnabled)
        return;
    _followEnabled = enabled;
    if (enabled)
        offset = transform().position() - target->position();
}

void Follow::OnAfterFrame() {
    if (!_followEnabled)
        return;
    Vector3 targetPosition = target->position();
    // Below the floor the target has fallen off the level: the camera stays where it is.
    if (targetPosition.y <= 0)
        return;
    transform().SetPosition(Vector3{targetPosition.x, 0, targetPosition.z} + offset);
}
