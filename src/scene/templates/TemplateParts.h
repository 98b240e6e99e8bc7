#pragma once
// What templates are made of: child objects, boxes that are seen, boxes that are touched and
// boxes that are passed through. Boxes are given by their corners in the object's local space,
// which reads like the geometry tables of resources/levels/README.md.
#include <string>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

namespace TemplateParts {

struct Box {
    Vector3 min;
    Vector3 max;
};

GameObject& Child(GameObject& parent, std::string name, int layer,
                  Vector3 localPosition = Math::Zero);
MeshRenderer& Look(GameObject& object, Box box, Color color);
BoxCollider& Solid(GameObject& object, Box box);
BoxCollider& Trigger(GameObject& object, Box box);
// A label in the world, facing the camera; fontSize/100 world units high.
Text& WorldLabel(GameObject& parent, std::string name, Vector3 localPosition, std::string text,
                 float fontSize, Color color);
// The burst a piece plays where it disappears: a child "BoyBang" with a particle system.
void Burst(GameObject& object);

}  // namespace TemplateParts
