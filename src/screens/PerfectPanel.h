#pragma once
// The perfect banner's show trigger: starts its animation unless it is already playing.
#include "platform/Component.h"

class PerfectPanel : public Component {
public:
    // Needs an Animator on the same object.
    void FadeIn();
};
