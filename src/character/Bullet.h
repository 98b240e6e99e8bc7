#pragma once
// A frenzy shot. It only limits its own life; what it hits reacts to its tag "Bullet".
#include "platform/Component.h"

class Bullet : public Component, public OutOfViewListener {
public:
    static constexpr float lifeSeconds = 0.72f;

protected:
    void OnEnable() override;
    void OnOutOfView() override;
};
