/*
 * Stores placement relative to the parent and works out world placement on demand. A change takes
 * a new number from one shared counter and pushes it down to all descendants; World compares that
 * number with the one its cached result was made for. Transforms with colliders also enter a
 * shared list, which TakeMovedWithColliders hands over and empties. SetParent relinks the tree and
 * then lets the owner react to a change of activity.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <utility>

#include "platform/GameObject.h"

namespace {
// One counter for every transform, so a version pushed down a chain only ever grows.
std::uint64_t versionCounter = 0;

std::uint64_t NextVersion() {
    return ++versionCounter;
}

// Holds a transform exactly while its moved_ is set, hence at most once.
std::vector<Transform*> movedWithColliders;
}  // namespace

Transform::~Transform() {
    if (moved_)
        std::erase(movedWithColliders, this);
}

void Transform::TakeMovedWithColliders(std::vector<Transform*>& into) {
    for (Transform* t : movedWithColliders) t->moved_ = false;
    // The caller's emptied buffer becomes the next list, so its memory is reused. The destructor
    // does not reach pointers already handed over.
    into.clear();
    std::swap(into, movedWithColliders);
}

std::uint64_t Transform::LatestVersion() {
    return versionCounter;
}

std::weak_ptr<const void> Transform::Life() const {
    return owner_.Life();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Changed();
}

void Transform::SetLocalRotation(Quaternion r) {
    // Keeps rounding in repeated products from building up into a length other than 1.
    localRotation_ = glm::normalize(r);
    Changed();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Changed();
}

Vector3 Transform::position() const {
    return World().position;
}

Quaternion Transform::rotation() const {
    return World().rotation;
}

Vector3 Transform::lossyScale() const {
    return World().scale;
}

// Worked out again only when this transform or an ancestor has changed since: the placement
// of a deep part is asked for many times a step.
const Transform::Placement& Transform::World() const {
    std::uint64_t now = version();
    if (now == worldVersion_)
        return world_;
    if (parent_) {
        const Placement& above = parent_->World();
        // Scale, then turn, then shift. With a parent at (10, 0, 0), turned 90 degrees about y and
        // scaled by 2, local (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), and ends at (10, 0,
        // -2).
        world_.position = above.position + above.rotation * (above.scale * localPosition_);
        world_.rotation = above.rotation * localRotation_;
        // Multiplied axis by axis without regard to rotation, so it is only approximate under a
        // turned parent with uneven scale.
        world_.scale = above.scale * localScale_;
    } else {
        world_ = {localPosition_, localRotation_, localScale_};
    }
    worldVersion_ = now;
    return world_;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion r) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion r) {
    SetPosition(p);
    SetRotation(r);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Placement& world = World();
    return world.position + world.rotation * (world.scale * local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 scale = lossyScale();
    Vector3 unrotated = glm::inverse(rotation()) * (world - position());
    // An axis scaled to zero cannot be undone; it gives 0 instead of infinity or NaN.
    auto safeDivide = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {safeDivide(unrotated.x, scale.x), safeDivide(unrotated.y, scale.y),
            safeDivide(unrotated.z, scale.z)};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    assert(parent != this && (!parent || !parent->IsChildOf(*this)) &&
           "SetParent would make a cycle: a transform cannot be parented under itself");
    if (parent == parent_)
        return;
    // Read while the old parent still applies, since both are worked out through it.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // Asked before parent_ changes, because activity is read up the parent chain.
    bool wasActive = owner_.activeInHierarchy();
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    // World scale is not kept: moving from no parent to one scaled by 2 doubles the size.
    if (worldPositionStays)
        SetPositionAndRotation(worldPosition, worldRotation);
    else
        Changed();
    owner_.OnHierarchyActivityMaybeChanged(wasActive);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // The first child with the name is taken, with no return to a later namesake if the rest
        // of the path fails below it.
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject().name == name) {
                next = child;
                break;
            }
        current = next;
    }
    // An empty path never leaves this transform, which counts as not found.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other)
            return true;
    return false;
}

// Pushed down at once, so reading a version never walks up: versions are read far more often
// (every collider and renderer, every step) than transforms with children change.
void Transform::Changed() {
    TakeVersion(NextVersion());
}

void Transform::TakeVersion(std::uint64_t version) {
    // Larger than every number given before, so no cached world placement below can still match.
    version_ = version;
    MarkMoved();
    for (Transform* child : children_) child->TakeVersion(version);
}

void Transform::MarkMoved() {
    if (!colliders_.empty() && !moved_) {
        moved_ = true;
        movedWithColliders.push_back(this);
    }
}
