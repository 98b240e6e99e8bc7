#pragma once
// A plain show/hide target for controls and other scene events.
#include "platform/Component.h"

class Activatable : public Component {
public:
    void Activate();
    void Deactivate();
};
