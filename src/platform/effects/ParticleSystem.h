#pragma once
// A burst of particles played where its object stands. Headless runs draw nothing and only keep
// count of the plays and where the last one happened.
#include "platform/Component.h"
#include "platform/Math.h"

class ParticleSystem : public Component {
public:
    // Starts one burst at the object's current world position.
    void Play();

    int playCount() const { return playCount_; }
    Vector3 lastPlayPosition() const { return lastPlayPosition_; }

private:
    int playCount_ = 0;
    Vector3 lastPlayPosition_{0, 0, 0};
};
