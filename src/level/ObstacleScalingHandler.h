#pragma once
// One part of an obstacle, its body or its cap, kept in proportion with the obstacle's height:
// the cap stays 0.4 tall in the world and the body fills the rest, or all of it without a cap.
// The part's touched boxes keep their tops as far below the seen top, in world units, as the
// template laid them out at unit size, so the top that is run over stays just below what is seen.
#include <vector>

#include "level/Obstacle.h"
#include "platform/Component.h"
#include "platform/Object.h"

class BoxCollider;

class ObstacleScalingHandler : public Component {
public:
    bool upperPart = true;  // the template sets false on the body

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct InsetBox {
        BoxCollider* box;
        float bottom;  // local
        float inset;   // world units below the seen top
    };

    void RecordInsets();
    bool Unchanged(float parentYScale) const;
    Vector3 CapScale(float s) const;
    Vector3 BodyScale(float s) const;
    void KeepInsets();

    Ref<Obstacle> parentObstacle;
    bool lastNoCap = false;
    bool lastUpperPart = true;
    float lastParentYScale = 100000;
    float seenTop = 0;
    std::vector<InsetBox> insetBoxes;
};
