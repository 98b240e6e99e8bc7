#pragma once
// Draws a box on its object. Headless runs only track whether some enabled camera sees it.
#include <cstdint>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Bounds.h"

namespace engine {
class Visibility;
}

class MeshRenderer : public Component {
public:
    // The box, in the object's local space.
    Vector3 size = Math::One;
    Vector3 center = Math::Zero;
    Color color;

    // The axis-aligned world box around the transformed mesh.
    Bounds worldBounds() const;
    // Seen by at least one enabled camera at the last visibility check of the loop. The box of
    // an object without an out-of-view listener is met with those views when asked.
    bool isVisible() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class engine::Visibility;
    Bounds ComputeWorldBounds() const;

    bool visible_ = false;
    bool quiet_ = false;  // not judged each frame: nothing on its object hears OnOutOfView
    // The last box worked out, and what it was worked out from.
    mutable Bounds cachedBounds_{};
    mutable std::uint64_t cachedVersion_ = UINT64_MAX;  // none yet
    mutable Vector3 cachedSize_{}, cachedCenter_{};
};
