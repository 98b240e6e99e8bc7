/*
 * Supplies the building blocks for assembling game objects: each helper but Burst returns the
 * child or component it made, so calls can nest and the caller can adjust the result. A trigger is
 * made as a solid box first, and touched boxes and drawn boxes derive centre and size the same
 * way, so equal corners give boxes that coincide.
 */
#include "scene/templates/TemplateParts.h"

#include "platform/Scene.h"
#include "platform/effects/ParticleSystem.h"

namespace TemplateParts {
namespace {

void Place(BoxCollider& collider, Box box) {
    // Corners become a centre and a full size: {-0.5, 0, -0.5} to {0.5, 1, 0.5} gives centre {0,
    // 0.5, 0} and size {1, 1, 1}. Each min must not exceed its max, or the size turns negative.
    collider.center = (box.min + box.max) * 0.5f;
    collider.size = box.max - box.min;
}

}  // namespace

GameObject& Child(GameObject& parent, std::string name, int layer, Vector3 localPosition) {
    GameObject& child = parent.scene().CreateObject(std::move(name), &parent.transform());
    child.layer = layer;
    child.transform().SetLocalPosition(localPosition);
    return child;
}

MeshRenderer& Look(GameObject& object, Box box, Color color) {
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.center = (box.min + box.max) * 0.5f;
    renderer.size = box.max - box.min;
    renderer.color = color;
    return renderer;
}

BoxCollider& Solid(GameObject& object, Box box) {
    BoxCollider& collider = object.AddComponent<BoxCollider>();
    Place(collider, box);
    return collider;
}

BoxCollider& Trigger(GameObject& object, Box box) {
    BoxCollider& collider = Solid(object, box);
    collider.isTrigger = true;
    return collider;
}

Text& WorldLabel(GameObject& parent, std::string name, Vector3 localPosition, std::string text,
                 float fontSize, Color color) {
    Text& label = Child(parent, std::move(name), 0, localPosition).AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

void Burst(GameObject& object) {
    Child(object, "BoyBang", 0).AddComponent<ParticleSystem>();
}

}  // namespace TemplateParts
