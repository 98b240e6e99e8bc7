#pragma once
// Makes the camera on its object also render a depth texture, which phones leave off unless
// asked.
#include "platform/Component.h"

class FixMobileDepth : public Component {
protected:
    void OnCreate() override;
};
