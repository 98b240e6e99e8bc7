#pragma once
// Two bodies that began to overlap during the last step, at least one of them a trigger.
#include "engine/physics/BodyId.h"

namespace engine {

struct TriggerPair {
    BodyId a;
    BodyId b;
};

}  // namespace engine
