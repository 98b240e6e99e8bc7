/*
 * Builds tweens for transforms, UI components and plain accessors, and hands them to the current
 * TweenManager, which has to be installed first. A property shortcut pairs a getter and a setter,
 * wraps them in a ValueTween or RotationTween, binds that to an owner's Life() and adds it to the
 * manager. A ValueTween reads its start value in Begin, not when the shortcut is called.
 * DelayedCall and NewSequence bind no owner, so their callers name one with SetTarget.
 */
#include "platform/tween/Tweens.h"

#include <cassert>

#include "engine/tween/CallTween.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using engine::Property;

// The manager keeps the core by shared_ptr, so the tween plays on even if the caller drops the
// returned handle.
Tween Launch(const std::shared_ptr<engine::TweenCore>& tween) {
    engine::TweenManager::Current().Add(tween);
    return Tween(tween);
}

// Binds before adding, so the manager holds the tween with its owner already set. Kill looks
// tweens up by this same Life().
Tween Bound(const Object& owner, const std::shared_ptr<engine::TweenCore>& tween) {
    tween->Bind(owner.Life());
    return Launch(tween);
}

// T is deduced from both the property and `to`, so a target of another type than the property does
// not compile.
template <class T>
Tween Start(const Object& owner, Property<T> property, T to, float duration) {
    return Bound(owner, std::make_shared<engine::ValueTween<T>>(std::move(property), to, duration));
}

// One component of a vector property; the others keep following whatever else moves them.
template <class V>
Property<float> Axis(Property<V> whole, int axis) {
    return {[whole, axis] { return whole.get()[axis]; },
            [whole, axis](float value) {
                // Reads the vector afresh on each write: writing 5 to axis 0 of a current (1, 2,
                // 3) gives (5, 2, 3). A MoveX and a MoveY can therefore run on one transform
                // without undoing each other.
                V v = whole.get();
                v[axis] = value;
                whole.set(v);
            }};
}

// Capturing the reference `t` by reference reaches the Transform itself, not the parameter. The
// accessors stay valid after this returns, but only for as long as the Transform lives.
Property<Vector3> Position(Transform& t) {
    return {[&t] { return t.position(); }, [&t](Vector3 p) { t.SetPosition(p); }};
}

Property<Vector3> LocalPosition(Transform& t) {
    return {[&t] { return t.localPosition(); }, [&t](Vector3 p) { t.SetLocalPosition(p); }};
}

Property<Vector2> AnchoredPosition(RectTransform& r) {
    return {[&r] { return r.anchoredPosition; }, [&r](Vector2 p) { r.anchoredPosition = p; }};
}

// Text and Image share the alpha shortcut.
template <class C>
Property<float> Alpha(C& c) {
    return {[&c] { return c.alpha(); }, [&c](float a) { c.SetAlpha(a); }};
}

// The Euler angles and the mode go to RotationTween unconverted, because a quaternion cannot tell
// a full 360 degree turn from no turn.
Tween Turn(Transform& t, Property<Quaternion> rotation, Vector3 euler, float duration,
           RotateMode mode) {
    auto tween =
        std::make_shared<engine::RotationTween>(std::move(rotation), euler, mode, duration);
    return Bound(t.gameObject(), tween);
}

// Component indices passed to Axis.
constexpr int x = 0, y = 1, z = 2;

}  // namespace

namespace Tweens {

// The transform shortcuts bind to the game object, while the UI shortcuts further down bind to the
// component they are given.
Tween Move(Transform& target, Vector3 to, float duration) {
    return Start(target.gameObject(), Position(target), to, duration);
}
Tween MoveX(Transform& target, float to, float duration) {
    return Start(target.gameObject(), Axis(Position(target), x), to, duration);
}
Tween MoveY(Transform& target, float to, float duration) {
    return Start(target.gameObject(), Axis(Position(target), y), to, duration);
}
Tween MoveZ(Transform& target, float to, float duration) {
    return Start(target.gameObject(), Axis(Position(target), z), to, duration);
}
Tween LocalMove(Transform& target, Vector3 to, float duration) {
    return Start(target.gameObject(), LocalPosition(target), to, duration);
}
Tween LocalMoveX(Transform& target, float to, float duration) {
    return Start(target.gameObject(), Axis(LocalPosition(target), x), to, duration);
}
Tween LocalMoveY(Transform& target, float to, float duration) {
    return Start(target.gameObject(), Axis(LocalPosition(target), y), to, duration);
}
Tween LocalMoveZ(Transform& target, float to, float duration) {
    return Start(target.gameObject(), Axis(LocalPosition(target), z), to, duration);
}

Tween Rotate(Transform& target, Vector3 euler, float duration, RotateMode mode) {
    Property<Quaternion> rotation{[&target] { return target.rotation(); },
                                  [&target](Quaternion r) { target.SetRotation(r); }};
    return Turn(target, std::move(rotation), euler, duration, mode);
}
Tween LocalRotate(Transform& target, Vector3 euler, float duration, RotateMode mode) {
    Property<Quaternion> rotation{[&target] { return target.localRotation(); },
                                  [&target](Quaternion r) { target.SetLocalRotation(r); }};
    return Turn(target, std::move(rotation), euler, duration, mode);
}

Tween Scale(Transform& target, Vector3 to, float duration) {
    Property<Vector3> scale{[&target] { return target.localScale(); },
                            [&target](Vector3 s) { target.SetLocalScale(s); }};
    return Start(target.gameObject(), std::move(scale), to, duration);
}
Tween Scale(Transform& target, float uniform, float duration) {
    return Scale(target, Vector3{uniform, uniform, uniform}, duration);
}

Tween AnchorPos(RectTransform& target, Vector2 to, float duration) {
    return Start(target, AnchoredPosition(target), to, duration);
}
Tween AnchorPosX(RectTransform& target, float to, float duration) {
    return Start(target, Axis(AnchoredPosition(target), x), to, duration);
}
Tween AnchorPosY(RectTransform& target, float to, float duration) {
    return Start(target, Axis(AnchoredPosition(target), y), to, duration);
}

Tween Fade(CanvasGroup& target, float alpha, float duration) {
    Property<float> groupAlpha{[&target] { return target.alpha; },
                               [&target](float a) { target.alpha = a; }};
    return Start(target, std::move(groupAlpha), alpha, duration);
}
Tween Fade(Text& target, float alpha, float duration) {
    return Start(target, Alpha(target), alpha, duration);
}
Tween Fade(Image& target, float alpha, float duration) {
    return Start(target, Alpha(target), alpha, duration);
}

// Slider::SetValue clamps each step. On a 0 to 1 slider, a linear tween from 0 to 2 reaches 1 at
// half its duration and stays there for the rest.
Tween Value(Slider& target, float to, float duration) {
    Property<float> value{[&target] { return target.value(); },
                          [&target](float v) { target.SetValue(v); }};
    return Start(target, std::move(value), to, duration);
}

Tween To(const Object& owner, std::function<float()> get, std::function<void(float)> set, float to,
         float duration) {
    // Calling an empty std::function throws, and that would happen only later, inside an update;
    // the assert reports it at the call that caused it.
    assert(get && set && "Tweens::To needs both a getter and a setter");
    return Start(owner, Property<float>{std::move(get), std::move(set)}, to, duration);
}

Tween DelayedCall(float delay, std::function<void()> callback, bool realTime) {
    assert(delay >= 0 && callback && "DelayedCall needs a delay in seconds (>= 0) and a callback");
    auto call = std::make_shared<engine::CallTween>();
    call->delay = delay;
    // The callback is the tween's completion, so killing the call with `complete` false drops the
    // callback.
    call->onComplete = std::move(callback);
    call->realTime = realTime;
    return Launch(call);
}

Sequence NewSequence() {
    auto sequence = std::make_shared<engine::SequenceCore>();
    // Added while still empty. It plays from the next Update on, which leaves the caller time to
    // append steps and set loops first.
    engine::TweenManager::Current().Add(sequence);
    return Sequence(sequence);
}

// Ends the tweens bound to the target's Life() and returns how many there were.
int Kill(const Object& target, bool complete) {
    return engine::TweenManager::Current().Kill(target.Life(), complete);
}

}  // namespace Tweens
