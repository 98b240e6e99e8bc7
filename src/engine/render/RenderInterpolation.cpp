/*
 * Turns the positions around each physics step into draw offsets. BeforeStep records where each
 * body starts, AfterStep pairs that with where it ended, and OffsetOf scales the difference, so
 * the two must bracket every step.
 */
#include "engine/render/RenderInterpolation.h"

#include "engine/physics/PhysicsSystem.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void RenderInterpolation::BeforeStep(const PhysicsSystem& physics) {
    // A body moved by game code since the last step starts its smoothing from where it is now.
    starts_.clear();
    physics.ForEachRigidbody([this](const Rigidbody& body) {
        const Transform& t = body.transform();
        auto found = tracks_.find(&t);
        // A changed transform version means something moved the body after the last step.
        bool moved = found == tracks_.end() || found->second.version != t.version();
        starts_[&t] = moved ? t.position() : found->second.current;
    });
}

void RenderInterpolation::AfterStep(const PhysicsSystem& physics) {
    tracks_.clear();
    physics.ForEachRigidbody([this](const Rigidbody& body) {
        const Transform& t = body.transform();
        Vector3 now = t.position();
        auto start = starts_.find(&t);
        // A body first seen after the step starts where it is, giving no offset.
        tracks_[&t] = {start == starts_.end() ? now : start->second, now, t.version()};
    });
}

Vector3 RenderInterpolation::OffsetOf(const Transform& t) const {
    for (const Transform* at = &t; at; at = at->parent()) {
        auto found = tracks_.find(at);
        if (found == tracks_.end())
            continue;
        const Track& track = found->second;
        if (track.version != at->version())
            return Math::Zero;
        // Moving from 0 to 1 at fraction 0.25 gives -0.75, so it is drawn at 0.25.
        return (track.previous - track.current) * (1 - fraction_);
    }
    return Math::Zero;
}

}  // namespace engine
