#pragma once
// Starting tweens. Each tween on a transform or component is bound to its object: once the object
// is freed the tween is dropped and none of its callbacks run. Tweens start on the next update
// and capture their start values when they actually start (after their delay).
#include <functional>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;

namespace Tweens {

Tween Move(Transform& target, Vector3 to, float duration);
Tween MoveX(Transform& target, float to, float duration);
Tween MoveY(Transform& target, float to, float duration);
Tween MoveZ(Transform& target, float to, float duration);
Tween LocalMove(Transform& target, Vector3 to, float duration);
Tween LocalMoveX(Transform& target, float to, float duration);
Tween LocalMoveY(Transform& target, float to, float duration);
Tween LocalMoveZ(Transform& target, float to, float duration);

// World rotation, in Euler degrees read as `mode` says.
Tween Rotate(Transform& target, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
// Rotation relative to the parent; WorldAxisAdd turns about the parent's axes.
Tween LocalRotate(Transform& target, Vector3 euler, float duration,
                  RotateMode mode = RotateMode::Fast);

Tween Scale(Transform& target, Vector3 to, float duration);
Tween Scale(Transform& target, float uniform, float duration);

Tween AnchorPos(RectTransform& target, Vector2 to, float duration);
Tween AnchorPosX(RectTransform& target, float to, float duration);
Tween AnchorPosY(RectTransform& target, float to, float duration);

Tween Fade(CanvasGroup& target, float alpha, float duration);
Tween Fade(Text& target, float alpha, float duration);
Tween Fade(Image& target, float alpha, float duration);

Tween Value(Slider& target, float to, float duration);

// Any float, read and written through `get` and `set`, bound to `owner`.
Tween To(const Object& owner, std::function<float()> get, std::function<void(float)> set, float to,
         float duration);

// Runs `callback` after `delay` seconds (real seconds when `realTime`). Unbound: give it a target
// with SetTarget when the callback touches an object.
Tween DelayedCall(float delay, std::function<void()> callback, bool realTime = false);

Sequence NewSequence();

// Kills every tween bound to `target`; returns how many.
int Kill(const Object& target, bool complete = false);

}  // namespace Tweens
