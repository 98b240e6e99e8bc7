#pragma once
// Makes its object a moving body: the simulation moves it, or, when kinematic, only game code
// does. Its box is the collider on its object (without one it touches nothing); colliders on
// children move with it. After each physics step the object's world pose is the body's; moving
// the transform between steps teleports the body, keeping its velocity. The values set here are
// kept while the object is inactive and used again when it is back.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace engine {
class PhysicsSystem;
}

class Rigidbody : public Component {
public:
    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic);
    float mass() const { return mass_; }
    void SetMass(float mass);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    // At the body's centre; ignored while the body is kinematic or not in the world.
    void AddForce(Vector3 force, ForceMode mode);
    void AddTorque(Vector3 torque, ForceMode mode);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class engine::PhysicsSystem;
    Vector3 velocity_{0, 0, 0};
    Vector3 angularVelocity_{0, 0, 0};
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float mass_ = 1;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    int physicsSlot_ = -1;  // in the running PhysicsSystem, while registered there
};
