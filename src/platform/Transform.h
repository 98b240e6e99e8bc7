#pragma once
// Placement of a scene object: local position, rotation and scale relative to its parent.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Math.h"

class Collider;
class GameObject;
namespace engine {
class PhysicsSystem;
}

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    // A transform lives and dies with its object, so Ref<Transform> reads empty with it.
    std::weak_ptr<const void> Life() const;

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion r);
    void SetLocalScale(Vector3 s);
    Vector3 localEulerAngles() const { return Math::ToEuler(localRotation_); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Math::Euler(degrees)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion r);
    void SetPositionAndRotation(Vector3 p, Quaternion r);
    Vector3 eulerAngles() const { return Math::ToEuler(rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Math::Euler(degrees)); }

    Vector3 forward() const { return rotation() * Math::Forward; }
    Vector3 up() const { return rotation() * Math::Up; }
    Vector3 right() const { return rotation() * Math::Right; }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const { return parent_; }
    // Re-parents this transform (nullptr: to the scene root). With worldPositionStays the world
    // placement is kept; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'; nullptr when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;

    // Grows whenever this transform or one of its ancestors is changed; lets caches (physics
    // bodies, bounds) notice a move without comparing placements.
    std::uint64_t version() const { return version_; }
    // The newest version of any transform: unchanged means no transform has moved since.
    static std::uint64_t LatestVersion();

private:
    friend class engine::PhysicsSystem;
    // The transforms with colliders in the physics world that changed since the last call: the
    // world then re-places only those. `into`'s room is kept for the next ones.
    static void TakeMovedWithColliders(std::vector<Transform*>& into);
    // Puts this transform in that list as it is: a collider new on it is then synced as if it
    // had moved.
    void MarkMoved();

    struct Placement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    const Placement& World() const;
    void Changed();
    void TakeVersion(std::uint64_t version);

    GameObject& owner_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The newest change of this transform or an ancestor.
    std::uint64_t version_ = 0;
    std::vector<Collider*> colliders_;  // on this object, in the physics world
    bool moved_ = false;                // in the moved list
    mutable Placement world_{};
    mutable std::uint64_t worldVersion_ = UINT64_MAX;  // of world_; none yet
};
