#include "platform/effects/ParticleSystem.h"

#include "platform/Transform.h"

void ParticleSystem::Play() {
    ++playCount_;
    lastPlayPosition_ = transform().position();
}
