#include "level/WorldInsets.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"

void WorldInsets::Keep(BoxCollider& box, Inset inset) {
    kept.push_back({&box, inset});
    Apply();
}

void WorldInsets::OnFrame() {
    if (transform().lossyScale() != lastScale)
        Apply();
}

void WorldInsets::Apply() {
    lastScale = transform().lossyScale();
    Vector3 s = glm::abs(lastScale);
    if (s.x == 0 || s.y == 0 || s.z == 0)
        return;  // hidden: its boxes touch nothing
    for (const Kept& k : kept) {
        Vector3 min = drawnMin, max = drawnMax;
        min.y += k.inset.bottom / s.y;
        max.y -= k.inset.top / s.y;
        min.z += k.inset.front / s.z;
        if (k.inset.depth > 0)
            max.z = std::min(max.z, drawnMin.z + k.inset.depth / s.z);
        // A part too small for its insets keeps an empty box rather than one turned inside out.
        max = glm::max(max, min);
        k.box->center = (min + max) * 0.5f;
        k.box->size = max - min;
    }
}
