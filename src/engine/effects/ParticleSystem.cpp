#include "platform/effects/ParticleSystem.h"

#include "engine/effects/ParticleBursts.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace {
// Debris takes the colour of what burst: the box of the object the system sits under.
Color BurstColor(const ParticleSystem& system) {
    if (system.startColor)
        return *system.startColor;
    for (const Transform* t = &system.transform(); t; t = t->parent())
        if (auto* box = t->gameObject().GetComponent<MeshRenderer>())
            return box->color;
    return Color{};
}
}  // namespace

void ParticleSystem::Play() {
    ++playCount_;
    lastPlayPosition_ = transform().position();
    engine::ParticleBursts::Add(lastPlayPosition_, BurstColor(*this));
}
