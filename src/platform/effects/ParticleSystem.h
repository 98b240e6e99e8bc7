#pragma once
// A burst of small cubes played where its object stands, flying out and fading. Headless runs
// draw nothing; they keep count of the plays and where the last one happened.
#include <optional>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Math.h"

class ParticleSystem : public Component {
public:
    // Unset: the colour of the box on this object or the nearest one above it (white if none).
    std::optional<Color> startColor;

    // Starts one burst at the object's current world position.
    void Play();

    int playCount() const { return playCount_; }
    Vector3 lastPlayPosition() const { return lastPlayPosition_; }

private:
    int playCount_ = 0;
    Vector3 lastPlayPosition_{0, 0, 0};
};
