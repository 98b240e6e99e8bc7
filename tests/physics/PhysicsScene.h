#pragma once
// A scene with running physics and no engine loop: each Step runs the pending starts, the
// physics-step hooks and one physics step, as the engine does.
#include <string>
#include <vector>

#include "engine/physics/PhysicsSystem.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace physics_test {

inline constexpr float step = 0.02f;

// Remembers every trigger enter its object receives.
class TriggerRecorder : public Component {
public:
    std::vector<Collider*> entered;

protected:
    void OnTriggerEnter(Collider& other) override { entered.push_back(&other); }
};

class PhysicsScene {
public:
    void Step(float seconds = step) {
        for (int i = 0; i < static_cast<int>(seconds / step + 0.5f); ++i) {
            scene.RunPendingStarts();
            scene.RunPhysicsStepHooks();
            physics.Step(step);
        }
    }

    GameObject& Object(const std::string& name, Vector3 position, Transform* parent = nullptr) {
        GameObject& object = scene.CreateObject(name, parent);
        object.transform().SetPosition(position);
        return object;
    }
    BoxCollider& Box(const std::string& name, Vector3 position, Vector3 size = Math::One,
                     Transform* parent = nullptr) {
        BoxCollider& box = Object(name, position, parent).AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }
    // A unit cube that falls and moves.
    Rigidbody& Cube(const std::string& name, Vector3 position) {
        GameObject& object = Object(name, position);
        Rigidbody& body = object.AddComponent<Rigidbody>();
        object.AddComponent<BoxCollider>();
        return body;
    }

    // Declared first so it outlives the scene's objects.
    engine::PhysicsSystem physics;
    Scene scene;
};

}  // namespace physics_test
