#pragma once
// An animation controller for the skin models of the gallery and the unlock stand: a named dance
// that, started on a model, loops until it is killed. Dances move the model about its rest pose
// (its local placement when the dance starts) and come back to it at the end of each loop.
#include <functional>
#include <string>

#include "platform/Transform.h"
#include "platform/tween/Tween.h"

struct DanceAnimation {
    std::string name;
    std::function<Tween(Transform& model)> play;
};
