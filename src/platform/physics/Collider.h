#pragma once
// A box on a scene object that bodies touch or, as a trigger, pass through and report. It moves
// with the Rigidbody on its object or nearest ancestor, and is static without one. It is in the
// physics world while active and enabled; its values, its object's layer and its placement are
// taken at each physics step. Before each ray cast its placement is taken too, and a collider
// new since the last step has its values taken as well.
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/render/Bounds.h"

namespace engine {
class PhysicsSystem;
}
class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger = false;
    // Every contact with this collider pushes straight up. For floor tiles: bodies sliding over a
    // row of them cannot catch on the seams (nor can they hit the tiles' sides).
    bool upwardContacts = false;
    // Frictionless when empty.
    std::shared_ptr<PhysicMaterial> sharedMaterial;

    // This collider's own material: the first call puts a copy of the shared one in its place,
    // so edits through it change this collider only.
    PhysicMaterial& material();
    // The rigid body this collider moves with; nullptr while it is static or not in the world.
    Rigidbody* attachedRigidbody() const;
    // The world box around the collider as the physics world has it; empty while not in it.
    Bounds bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The box in the object's local space, before the object's scale.
    virtual Vector3 shapeCenter() const = 0;
    virtual Vector3 shapeSize() const = 0;

private:
    friend class engine::PhysicsSystem;
    const PhysicMaterial* ownMaterial_ = nullptr;
    int physicsSlot_ = -1;  // in the running PhysicsSystem, while registered there
};
