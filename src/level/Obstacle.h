#pragma once
// One obstacle of the level: a body and, unless `noCap`, a cap on top. Its parts size themselves
// from `noCap` and the obstacle's height.
#include "platform/Component.h"

class Obstacle : public Component {
public:
    bool noCap = false;

    // Called by the level builder once `noCap` is set. The obstacle keeps the placement and
    // scale it was built with.
    void HandleYPosition() {}
};
