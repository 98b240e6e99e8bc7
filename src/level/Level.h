#pragma once
// The tuning values of a built level, on its root object; the loader fills them from the file.
#include "platform/Component.h"

class Level : public Component {
public:
    int version = 1;
    int number = 0;
    int skyBoxIndex = 0;
    float boySpeed = 6;
    float palSpawnTimeout = 0.1f;
};
