#pragma once
// A tween of one value (float, Vector2, Vector3) read and written through accessors.
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace engine {

template <class T>
struct Property {
    std::function<T()> get;
    std::function<void(T)> set;
};

template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(Property<T> property, T to, float duration)
        : TweenCore(duration), property_(std::move(property)), to_(to) {}

protected:
    void Begin() override {
        start_ = property_.get();
        change_ = to_ - start_;
    }
    void Render(int loop, float fraction) override {
        property_.set(start_ + change_ * Progress(loop, fraction));
    }

private:
    Property<T> property_;
    T to_;
    T start_{};
    T change_{};
};

}  // namespace engine
