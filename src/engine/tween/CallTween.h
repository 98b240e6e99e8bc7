#pragma once
// A tween of nothing: its delay, then its completion callback (delayed calls, sequence callbacks).
#include "engine/tween/TweenCore.h"

namespace engine {

class CallTween final : public TweenCore {
public:
    CallTween() : TweenCore(0) {}

protected:
    void Render(int, float) override {}
};

}  // namespace engine
