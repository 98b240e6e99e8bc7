#include "platform/render/MeshRenderer.h"

#include <glm/mat3x3.hpp>

#include "engine/render/Visibility.h"
#include "platform/Transform.h"

Bounds MeshRenderer::worldBounds() const {
    // Most boxes stand still: the visibility pass asks for every one of them each frame.
    std::uint64_t version = transform().version();
    if (version != cachedVersion_ || size != cachedSize_ || center != cachedCenter_) {
        cachedBounds_ = ComputeWorldBounds();
        cachedVersion_ = version;
        cachedSize_ = size;
        cachedCenter_ = center;
    }
    return cachedBounds_;
}

Bounds MeshRenderer::ComputeWorldBounds() const {
    const Transform& t = transform();
    Vector3 scaledHalf = glm::abs(t.lossyScale() * size) * 0.5f;
    // Each world axis gathers the reach of every rotated box axis along it.
    glm::mat3 axes = glm::mat3_cast(t.rotation());
    Vector3 extents = glm::abs(axes[0]) * scaledHalf.x + glm::abs(axes[1]) * scaledHalf.y +
                      glm::abs(axes[2]) * scaledHalf.z;
    return Bounds{t.TransformPoint(center), extents};
}

bool MeshRenderer::isVisible() const {
    if (!quiet_)
        return visible_;
    const auto* visibility = engine::Visibility::Current();
    return visibility && !gameObject().IsDestroyed() && visibility->SeenByAnyCamera(*this);
}

void MeshRenderer::OnEnable() {
    if (auto* visibility = engine::Visibility::Current())
        visibility->Add(*this);
}

void MeshRenderer::OnDisable() {
    // A renderer shown again starts over: coming back out of view is not a departure.
    visible_ = false;
    if (auto* visibility = engine::Visibility::Current())
        visibility->Remove(*this);
}
