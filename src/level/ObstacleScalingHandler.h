#pragma once
// One part of an obstacle, its body or its cap, kept in proportion with the obstacle's height:
// the cap stays 0.4 tall in the world and the body fills the rest, or all of it without a cap.
// The part's boxes keep their places in world units through its WorldInsets, laid out again
// with each resize.
#include "level/Obstacle.h"
#include "platform/Component.h"
#include "platform/Object.h"

class ObstacleScalingHandler : public Component {
public:
    bool upperPart = true;  // the template sets false on the body

    // Sizes the part, and lays its boxes out, for the obstacle's height now.
    void Fit();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool Unchanged(float parentYScale) const;
    Vector3 CapScale(float s) const;
    Vector3 BodyScale(float s) const;

    Ref<Obstacle> parentObstacle;
    bool lastNoCap = false;
    bool lastUpperPart = true;
    float lastParentYScale = 100000;
};
