#pragma once
// The start-up splash: up when the game starts, gone a few seconds later.
#include "platform/Component.h"

class SplashCanvas : public Component {
protected:
    void OnStart() override;
};
