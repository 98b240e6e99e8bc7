#pragma once
// Keeps an object's collider boxes at set distances in world units from the box it draws,
// however the object and its parents are scaled: a solid a few hundredths inside what is seen,
// a trigger standing a little proud of the front face and a set depth deep. Boxes laid out in
// local units would move their edges with the scale instead.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class BoxCollider;

class WorldInsets : public Component {
public:
    // World units. top and bottom move those faces inwards; front moves the front face (-z)
    // inwards, so a negative value stands proud of it; depth, when above 0, puts the back face
    // that far behind the drawn front, never past the drawn back.
    struct Inset {
        float top = 0;
        float bottom = 0;
        float front = 0;
        float depth = 0;
    };

    // The drawn box, in the object's local space.
    Vector3 drawnMin = -Math::One * 0.5f;
    Vector3 drawnMax = Math::One * 0.5f;

    void Keep(BoxCollider& box, Inset inset);
    // Lays the boxes out for the object's scale now.
    void Apply();

protected:
    void OnFrame() override;

private:
    struct Kept {
        BoxCollider* box;
        Inset inset;
    };

    std::vector<Kept> kept;
    Vector3 lastScale = Math::Zero;
};
