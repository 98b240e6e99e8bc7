#include "engine/shake/CameraShakeRecorder.h"

#include <cmath>

#include "engine/time/TimeState.h"
#include "platform/CameraShake.h"

namespace engine {
namespace {

// A magnitude of 1 moves the view this far and turns it this many degrees at its peak.
constexpr float unitsPerMagnitude = 0.12f;
constexpr float degreesPerMagnitude = 0.8f;

std::vector<CameraShakeRecorder::Shake>& Recorded() {
    static std::vector<CameraShakeRecorder::Shake> recorded;
    return recorded;
}

// Smooth noise in [-1, 1]: a few incommensurate sines, different for each axis.
float Wobble(float phase, int axis) {
    float a = static_cast<float>(axis) * 1.7f;
    return 0.5f * std::sin(phase * 6.2831853f + a) + 0.3f * std::sin(phase * 11.97f + 2.1f * a) +
           0.2f * std::sin(phase * 23.13f + 3.7f * a);
}

// Rises over the fade-in, then dies out over the fade-out; 0 once over.
float Envelope(const CameraShakeRecorder::Shake& s, float t) {
    if (t < 0 || t > s.fadeInTime + s.fadeOutTime)
        return 0;
    if (t < s.fadeInTime)
        return t / s.fadeInTime;
    return s.fadeOutTime > 0 ? 1 - (t - s.fadeInTime) / s.fadeOutTime : 0;
}

}  // namespace

void CameraShakeRecorder::Add(const Shake& shake) {
    Recorded().push_back(shake);
}

const std::vector<CameraShakeRecorder::Shake>& CameraShakeRecorder::shakes() {
    return Recorded();
}

void CameraShakeRecorder::Clear() {
    Recorded().clear();
}

CameraShakeRecorder::Offset CameraShakeRecorder::OffsetAt(double now) {
    Offset sum;
    for (const Shake& s : Recorded()) {
        float t = static_cast<float>(now - s.startTime);
        float strength = s.magnitude * Envelope(s, t);
        if (strength <= 0)
            continue;
        float phase = t * s.roughness;
        Vector3 noise{Wobble(phase, 0), Wobble(phase, 1), Wobble(phase, 2)};
        sum.position += noise * (strength * unitsPerMagnitude);
        sum.eulerDegrees += Vector3{Wobble(phase, 3), Wobble(phase, 4), Wobble(phase, 5)} *
                            (strength * degreesPerMagnitude);
    }
    return sum;
}

}  // namespace engine

namespace CameraShake {
void ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
    engine::CameraShakeRecorder::Add(
        {magnitude, roughness, fadeInTime, fadeOutTime, engine::TimeState::Current().unscaledTime});
}
}  // namespace CameraShake
