#pragma once
// An endless glint sweep across a button or picture: a pause, then a sweep to `offset`, then
// back to -`offset` at once for the next one.
#include "platform/Component.h"
#include "platform/ui/RectTransform.h"

class ShineAnim : public Component {
public:
    float speed = 0.6f;  // seconds one sweep takes
    float offset = 300;  // local X at the end of a sweep
    float minDelay = 1.5f;
    float maxDelay = 3;

    void Animate();

protected:
    void OnStart() override;

private:
    Ref<RectTransform> rt;
};
